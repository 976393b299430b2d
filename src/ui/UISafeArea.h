// UI::UISafeArea: keeps its rectangle inside the screen's safe area (clear of notches, rounded
// corners and home bars) and above the banner ad. Checked when enabled and every frame; the
// anchors change only when the safe area or the banner's height changed.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"

namespace engine::ui {
class RectTransform;
}

namespace UI {

class UISafeArea : public engine::Behaviour {
 public:
  // Where the banner's height comes from, in pixels: the publishing facade. Tests may set a
  // source of their own.
  std::function<float()> bannerAdHeightSource;

  UISafeArea();

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  // Reads the safe area and the banner's height and moves the anchors when either changed.
  void Refresh();

  engine::Ref<engine::ui::RectTransform> _rectTransform;  // the rectangle kept inside
  engine::Rect _safeArea{};                               // last applied safe area, pixels
  float _bannerAdHeight = 0.0f;                           // last applied banner height, pixels
};

}  // namespace UI
