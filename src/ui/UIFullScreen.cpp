/*
 * Computes the screen's size in canvas units from the scaler's reference height and writes it to
 * the rectangle. Awake finds the rectangle, enabling fits it, and Update compares the screen with
 * the remembered size to decide on another fit.
 */
#include "ui/UIFullScreen.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace UI {

using engine::ui::CanvasScaler;

void UIFullScreen::Awake() {
  _rectTransform = &engine::ui::RectTransform::Of(gameObject());
}

void UIFullScreen::FitToScreen() {
  // Remembered first, so that a refused canvas is reported once per size, not every frame.
  const engine::Screen& screen = engine::ui::Canvas::ScreenOf(scene());
  _fittedWidth = screen.width();
  _fittedHeight = screen.height();
  const CanvasScaler* scaler = GetComponentInParent<CanvasScaler>();
  // The width below is derived from the reference height, which is only right when the canvas
  // scales purely by height; a missing scaler is refused as well.
  if (!scaler || scaler->uiScaleMode() != CanvasScaler::ScaleMode::ScaleWithScreenSize ||
      scaler->screenMatchMode() != CanvasScaler::ScreenMatchMode::MatchWidthOrHeight ||
      scaler->matchWidthOrHeight() != 1.0f)
    throw engine::NotImplementedException(
        "UIFullScreen: set the CanvasScaler so that the device's vertical size is fixed "
        "(Scale With Screen Size, matching the height: Match = 1).");
  engine::ui::RectTransform* rect = _rectTransform.Get();
  if (!rect) return;
  // The zero size has already been remembered, so restoring the window counts as a change and fits
  // again.
  if (screen.width() <= 0 || screen.height() <= 0) return;  // a minimised window
  const float referenceHeight = scaler->referenceResolution().y;
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  // With a reference height of 1920, a 1080 × 2400 screen gives 1920 × 1080 / 2400 = 864 wide and
  // 1920 tall.
  rect->SetSizeDelta(
      {referenceHeight * float(screen.width()) / float(screen.height()), referenceHeight});
}

void UIFullScreen::Update() {
  const engine::Screen& screen = engine::ui::Canvas::ScreenOf(scene());
  if (screen.width() != _fittedWidth || screen.height() != _fittedHeight) FitToScreen();
}

}  // namespace UI
