/*
 * Builds on PanelKit's rectangle builders by attaching one layout component to an object.
 * SafeArea, FullScreen and Layout9x16 create a child rectangle first; ShrinkOnNarrowScreens and
 * Breathe add to the object the caller passes in.
 */
#include "content/ui/LayoutKit.h"

#include "content/ui/PanelKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/ScalingButton.h"
#include "ui/ShrinkIfTallerThan_9_16.h"
#include "ui/UIFullScreen.h"
#include "ui/UISafeArea.h"

namespace content::panels {

engine::GameObject& SafeArea(engine::GameObject& parent) {
  engine::GameObject& area = Fill(parent, "SafeArea").gameObject();
  area.AddComponent<UI::UISafeArea>();
  return area;
}

engine::ui::RectTransform& FullScreen(engine::GameObject& parent, std::string name) {
  engine::ui::RectTransform& rect = Fill(parent, std::move(name));
  rect.gameObject().AddComponent<UI::UIFullScreen>();
  return rect;
}

void ShrinkOnNarrowScreens(engine::ui::RectTransform& rect) {
  rect.gameObject().AddComponent<UI::ShrinkIfTallerThan_9_16>();
}

engine::GameObject& Layout9x16(engine::GameObject& parent) {
  // Both anchors sit at x 0.5, so the size's 1080 is the actual width; in y they span 0 to 1, so
  // the size's 0 adds nothing to the parent's height.
  engine::ui::RectTransform& rect = Rect(parent, "Layout9x16", {0.5f, 0.0f}, {0.5f, 1.0f},
                                         {0.5f, 0.5f}, {0, 0}, {ReferenceResolution.x, 0});
  rect.gameObject().AddComponent<UI::ShrinkIfTallerThan_9_16>();
  return rect.gameObject();
}

void Breathe(engine::ui::Button& button) {
  button.gameObject().AddComponent<UI::ScalingButton>();
}

}  // namespace content::panels
