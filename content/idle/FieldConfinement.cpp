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
  const float pitch = transform().eulerAngles().x;
  const float height = camera->cameraDistance() * std::sin(pitch * engine::math::Deg2Rad);
  const float fov = camera->fieldOfView();
  // Beyond the hedges by the authored strips, or further where the character stands near one.
  const engine::Transform* follow = camera->follow();
  const float at = follow ? follow->position().z : 0.5f * (fieldMin.y + fieldMax.y);
  // The HUD hangs from the safe area's top and the corner buttons sit on its bottom: the feet's
  // bounds move in by the notch and the home bar.
  float lowest = lowestFeet, highest = highestFeet;
  if (const engine::Screen* screen = scene().Get<engine::Screen>();
      screen && screen->height() > 0) {
    const engine::Rect safe = screen->safeArea();
    const float h = float(screen->height());
    lowest += safe.y / h;
    highest -= (h - safe.y - safe.height) / h;
  }
  const engine::Vec2 edges{
      std::min(fieldMin.y - frontMargin, at - MarginFor(pitch, fov, height, lowest, false)),
      std::max(fieldMax.y + backMargin, at + MarginFor(pitch, fov, height, highest, true))};
  if (glm::all(glm::lessThan(glm::abs(edges - _edges), engine::Vec2(1e-3f)))) return;
  const bool first = _edges.x > _edges.y;
  _edges = edges;
  camera->SetGroundConfinement({fieldMin.x - sideMargin, edges.x},
                               {fieldMax.x + sideMargin, edges.y}, 0.0f, /*keepDamping=*/!first);
}

}  // namespace content
