// CanvasScaler: decides how many screen pixels one canvas unit covers on a screen-space canvas —
// a constant factor, or a factor that fits a reference resolution by matching the screen's width,
// its height or a blend of both.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine::ui {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode() const { return mode_; }
  void SetUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    ++version_;
  }
  const Vec2& referenceResolution() const { return reference_; }
  void SetReferenceResolution(const Vec2& resolution) {
    reference_ = resolution;
    ++version_;
  }
  ScreenMatchMode screenMatchMode() const { return matchMode_; }
  void SetScreenMatchMode(ScreenMatchMode mode) {
    matchMode_ = mode;
    ++version_;
  }
  // 0 matches the width, 1 the height; values between blend the two logarithmically.
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match) {
    match_ = math::Clamp01(match);
    ++version_;
  }
  // The factor used in constant pixel size mode.
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor) {
    scaleFactor_ = factor > 0.0f ? factor : 1.0f;
    ++version_;
  }

  // Screen pixels per canvas unit on a screen of the given size.
  float ComputeScaleFactor(Vec2 screenSize) const;
  // Changes whenever a setting changes (lets canvases keep their factor between changes).
  unsigned version() const { return version_; }

 protected:
  // Tells the canvas on this object that it has a scaler.
  void Awake() override;

 private:
  ScaleMode mode_ = ScaleMode::ConstantPixelSize;  // how the factor is chosen
  Vec2 reference_{800.0f, 600.0f};                 // design resolution, canvas units
  ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;  // fitting rule
  float match_ = 0.0f;                                               // width (0) to height (1)
  float scaleFactor_ = 1.0f;                                         // constant pixel size factor
  unsigned version_ = 0;                                             // bumped by every setter
};

}  // namespace engine::ui
