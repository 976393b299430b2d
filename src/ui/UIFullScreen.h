// UI::UIFullScreen: sizes its rectangle to exactly the whole screen, in canvas units, centred on
// its parent (which should be centred on the screen: the canvas itself or a rectangle filling
// it). Works only on a canvas that scales with the screen size and matches its height, where the
// screen is always the reference height tall. Fitted when enabled and again whenever the screen's
// size changes (a resized window).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class RectTransform;
}

namespace UI {

class UIFullScreen : public engine::Behaviour {
 public:
  // Anchors the rectangle at its parent's centre and sizes it to the screen. Throws
  // engine::NotImplementedException when the canvas scaler above does not match the height.
  void FitToScreen();

 protected:
  void Awake() override;
  void OnEnable() override { FitToScreen(); }
  void Update() override;

 private:
  engine::Ref<engine::ui::RectTransform> _rectTransform;  // the rectangle stretched
  int _fittedWidth = -1;                                  // screen width last fitted to, pixels
  int _fittedHeight = -1;                                 // screen height last fitted to, pixels
};

}  // namespace UI
