/*
 * Shows a timed message when the failure text given to Update goes from empty to not empty. Update
 * drives it all: Show fills in the text, turns the canvas on and sets hideAt_, and a later Update
 * turns it off again. The objects are built once, at the first failure, and after that only
 * switched on and off.
 */
#include "engine/platform/SaveNotice.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::platform {

namespace {

constexpr int kSortingOrder = 32000;  // above every canvas of the game

}  // namespace

void SaveNotice::Update(std::string_view failure) {
  const bool failing = !failure.empty();
  // Only the change into failing shows the notice. A failure first seen at 10.0 s hides at 16.0 s
  // and stays hidden while saving keeps failing, until an empty text resets failing_. Show runs
  // before the check below, so that check already sees the new hideAt_.
  if (failing && !failing_) Show(failure);
  failing_ = failing;
  GameObject* root = root_.Get();
  if (root && root->activeSelf() && scene_.time().unscaledTime() >= hideAt_) root->SetActive(false);
}

std::string SaveNotice::shownText() const {
  const GameObject* root = root_.Get();
  const ui::Text* text = text_.Get();
  if (!root || !text || !root->activeSelf()) return {};
  return text->text();
}

void SaveNotice::Show(std::string_view failure) {
  // Both references are tested because the next lines use both.
  if (!root_ || !text_) Build();
  text_->SetText(fmt::format("Progress can't be saved: {}", failure));
  root_->SetActive(true);
  hideAt_ = scene_.time().unscaledTime() + kShownSeconds;
}

void SaveNotice::Build() {
  GameObject& root = scene_.CreateGameObject("SaveNotice");
  auto& canvas = root.AddComponent<ui::Canvas>();
  canvas.SetSortingOrder(kSortingOrder);
  auto& scaler = root.AddComponent<ui::CanvasScaler>();
  scaler.SetUiScaleMode(ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution({1080.0f, 1920.0f});
  scaler.SetMatchWidthOrHeight(0.0f);
  ui::RectTransform::Of(root);

  GameObject& box = scene_.CreateGameObject("Box", &root.transform());
  ui::RectTransform& boxRect = ui::RectTransform::Of(box);
  // Anchored to both top corners, so the width is the parent's plus the size delta: at the
  // reference width 1080 - 64 = 1016, leaving 32 free on each side.
  boxRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
  boxRect.SetPivot({0.5f, 1.0f});
  boxRect.SetAnchoredPosition({0.0f, -48.0f});
  boxRect.SetSizeDelta({-64.0f, 240.0f});
  auto& background = box.AddComponent<ui::Image>(ui::Sprite::Rounded(24.0f));
  background.SetColor({0.08f, 0.08f, 0.1f, 0.88f});
  background.SetRaycastTarget(false);

  GameObject& label = scene_.CreateGameObject("Text", &box.transform());
  ui::RectTransform& labelRect = ui::RectTransform::Of(label);
  labelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  labelRect.SetSizeDelta({-64.0f, -40.0f});
  auto& text = label.AddComponent<ui::Text>(std::string(), 40.0f);
  text.SetAlignment(ui::TextAnchor::MiddleCenter);
  text.SetRichText(false);  // a path or an OS message is shown as it is
  text.SetRaycastTarget(false);

  root_ = &root;
  text_ = &text;
  // Starts hidden; Show turns it on once the text is set.
  root.SetActive(false);
}

}  // namespace engine::platform
