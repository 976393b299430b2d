// PointerEventData: what a control learns about the pointer while it owns a press.
#pragma once

#include "engine/math/Math.h"

namespace engine::ui {

struct PointerEventData {
  Vec2 position{0.0f};       // current screen position, pixels
  Vec2 pressPosition{0.0f};  // where the press started
  Vec2 delta{0.0f};          // movement since the previous frame
  bool inside = false;       // the pointer is over the control that owns the press
};

}  // namespace engine::ui
