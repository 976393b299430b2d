// Screen: the size of the surface the game draws on, set by the host (window, headless
// framebuffer or browser canvas) and read by cameras and the UI. Installed on the scene as a
// service: scene.Get<Screen>().
#pragma once

#include "engine/math/Math.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // origin at the bottom-left, pixels
};

class Screen {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
  // The part of the screen not covered by notches or rounded corners.
  Rect safeArea() const {
    return safeArea_.width > 0 ? safeArea_ : Rect{0, 0, float(width_), float(height_)};
  }
  float dpi() const { return dpi_; }

  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  void SetSafeArea(Rect area) { safeArea_ = area; }
  void SetDpi(float dpi) { dpi_ = dpi; }

 private:
  int width_ = 540;     // pixels
  int height_ = 960;    // pixels
  Rect safeArea_{};     // empty means the whole screen
  float dpi_ = 160.0f;  // dots per inch
};

}  // namespace engine
