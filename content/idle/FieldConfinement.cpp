#include "content/idle/FieldConfinement.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"

namespace content {

float FieldConfinement::MarginFor(float pitch, float fieldOfView, float height, float feet,
                                  bool far) {
  // Ground distance ahead of the camera where the view ray at viewport height v meets the ground.
  const float halfFov = fieldOfView * 0.5f * engine::math::Deg2Rad;
  auto ahead = [&](float v) {
    const float below =
        pitch * engine::math::Deg2Rad - std::atan((2.0f * v - 1.0f) * std::tan(halfFov));
    return below > 1e-3f ? height / std::tan(below) : 1e6f;
  };
  return far ? ahead(1.0f) - ahead(feet) : ahead(feet) - ahead(0.0f);
}

void FieldConfinement::Awake() {
  _camera = GetComponent<engine::VirtualCamera>();
}

void FieldConfinement::Apply() {
  engine::VirtualCamera* camera = _camera.Get();
  if (!camera) return;
  // The strips depend on the view and the screen only: worked out again when either changed.
  const float fov = camera->fieldOfView();
  const engine::Screen* screen = scene().Get<engine::Screen>();
  const engine::Rect safe = screen ? screen->safeArea() : engine::Rect{};
  const float h = screen ? float(screen->height()) : 0.0f;
  if (fov != _fov || h != _screenHeight || safe.y != _safe.y || safe.height != _safe.height) {
    _fov = fov;
    _screenHeight = h;
    _safe = safe;
    // The HUD hangs from the safe area's top and the corner buttons sit on its bottom: the
    // feet's bounds move in by the notch and the home bar.
    float lowest = lowestFeet, highest = highestFeet;
    if (h > 0.0f) {
      lowest += safe.y / h;
      highest -= (h - safe.y - safe.height) / h;
    }
    const float pitch = transform().eulerAngles().x;
    const float height = camera->cameraDistance() * std::sin(pitch * engine::math::Deg2Rad);
    _nearStrip = MarginFor(pitch, fov, height, lowest, false);
    _farStrip = MarginFor(pitch, fov, height, highest, true);
  }
  // Beyond the hedges by the authored strips, or further where the character stands near one.
  const engine::Transform* follow = camera->follow();
  const float at = follow ? follow->position().z : 0.5f * (fieldMin.y + fieldMax.y);
  const engine::Vec2 edges{std::min(fieldMin.y - frontMargin, at - _nearStrip),
                           std::max(fieldMax.y + backMargin, at + _farStrip)};
  if (std::abs(edges.x - _edges.x) < 1e-3f && std::abs(edges.y - _edges.y) < 1e-3f) return;
  const bool first = _edges.x > _edges.y;
  _edges = edges;
  camera->SetGroundConfinement({fieldMin.x - sideMargin, edges.x},
                               {fieldMax.x + sideMargin, edges.y}, 0.0f, /*keepDamping=*/!first);
}

}  // namespace content
