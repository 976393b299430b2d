/*
 * Derives one uniform scale from the screen's aspect and applies it again when the polled size
 * differs from the one last applied.
 */
#include "ui/ShrinkIfTallerThan_9_16.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace UI {

float ShrinkIfTallerThan_9_16::ShrinkFactor(int width, int height) {
  if (width <= 0 || height <= 0) return 1.0f;  // a minimised window: nothing to fit
  // A 1080 × 2400 screen gives 0.45 / 0.5625 = 0.8, while 1080 × 1920 gives exactly 1 and anything
  // wider is capped there.
  return std::min(1.0f, (float(width) / float(height)) / AspectRatio);
}

void ShrinkIfTallerThan_9_16::Apply() {
  const engine::Screen& screen = engine::ui::Canvas::ScreenOf(scene());
  _appliedWidth = screen.width();
  _appliedHeight = screen.height();
  transform().SetLocalScale(engine::Vec3(ShrinkFactor(screen.width(), screen.height())));
}

void ShrinkIfTallerThan_9_16::Update() {
  const engine::Screen& screen = engine::ui::Canvas::ScreenOf(scene());
  if (screen.width() != _appliedWidth || screen.height() != _appliedHeight) Apply();
}

}  // namespace UI
