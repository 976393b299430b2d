// UI::ShrinkIfTallerThan_9_16: shrinks its object's content on screens narrower than 9:16, so
// that a layout drawn for 9:16 on a canvas that matches the screen's height still fits across.
// On 9:16 and wider screens the scale stays 1. Applied when enabled and again whenever the
// screen's size changes (a resized window).
#pragma once

#include "engine/core/Component.h"

namespace UI {

class ShrinkIfTallerThan_9_16 : public engine::Behaviour {
 public:
  static constexpr float AspectRatio = 9.0f / 16.0f;  // width over height the layout is drawn for

  // The uniform scale on a screen of the given size: its aspect over 9:16, at most 1.
  static float ShrinkFactor(int width, int height);

 protected:
  void OnEnable() override { Apply(); }
  void Update() override;

 private:
  // Sets the local scale for the screen's current size.
  void Apply();

  int _appliedWidth = -1;   // screen width last applied, pixels
  int _appliedHeight = -1;  // screen height last applied, pixels
};

}  // namespace UI
