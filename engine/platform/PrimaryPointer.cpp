/*
 * Keeps the calls to Input in matched pairs: held_ gates every method, set by the first press and
 * cleared by whatever ends it, so later events of that id do nothing until it presses again.
 */
#include "engine/platform/PrimaryPointer.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine::platform {

void PrimaryPointer::Press(int id, Vec2 position) {
  if (held_) return;
  held_ = id;
  last_ = position;
  input_.PointerDown(position);
}

void PrimaryPointer::Move(int id, Vec2 position, Vec2 screenSize) {
  // An empty held_ differs from every id, so a mouse hovering with no button down sends no moves.
  if (held_ != id) return;
  const bool inside = position.x >= 0.0f && position.y >= 0.0f && position.x <= screenSize.x &&
                      position.y <= screenSize.y;
  if (!inside) {
    // Released at the edge it crossed, so the game never sees a position off the screen.
    const Vec2 edge{std::clamp(position.x, 0.0f, screenSize.x),
                    std::clamp(position.y, 0.0f, screenSize.y)};
    held_.reset();
    input_.PointerUp(edge);
    return;
  }
  last_ = position;
  input_.PointerMove(position);
}

void PrimaryPointer::Release(int id, Vec2 position) {
  if (held_ != id) return;
  held_.reset();
  input_.PointerUp(position);
}

void PrimaryPointer::Cancel() {
  if (!held_) return;
  held_.reset();
  input_.PointerUp(last_);
}

}  // namespace engine::platform
