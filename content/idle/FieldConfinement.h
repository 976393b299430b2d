// FieldConfinement: the ground the idle main camera keeps to, fitted to the screen. The camera
// slides no further than shows a strip of ground beyond the hedges; on a tall phone its wider view
// would stop it early, so that a character by the far hedge walked up under the money pill and
// the gear. Each frame this widens the strip beyond the far or the near hedge as far as needed
// for the character where it stands to keep its feet at most highestFeet and at least lowestFeet
// up the screen, and gives the camera a new rectangle (keeping its follow lag) when that changed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/math/Math.h"

namespace engine {
class VirtualCamera;
}

namespace content {

class FieldConfinement : public engine::Behaviour {
 public:
  engine::Vec2 fieldMin{0.0f};  // the walkable field's corner (x, z), hedges included
  engine::Vec2 fieldMax{0.0f};  // the opposite corner
  float sideMargin = 0.0f;      // ground shown beyond the side hedges, metres
  float frontMargin = 0.0f;     // at least this much beyond the near hedge
  float backMargin = 0.0f;      // at least this much beyond the far hedge
  float highestFeet = 0.7f;     // share of the screen's height, from the bottom, less the notch
  float lowestFeet = 0.16f;     // likewise, more the home bar

  // The ground beyond a hedge the camera must show for feet at the hedge to stand at viewport
  // height feet (0 bottom .. 1 top) and not beyond: at the far side (towards +z) when far is true.
  // pitch below the horizon and the vertical field of view in degrees, the camera's height above
  // the ground in metres.
  static float MarginFor(float pitch, float fieldOfView, float height, float feet, bool far);

  // After KeepViewWidth has set the field of view for the screen, before the camera brain.
  int ExecutionOrder() const override { return 10; }

 protected:
  void Awake() override;
  void LateUpdate() override { Apply(); }

 private:
  void Apply();

  engine::Ref<engine::VirtualCamera> _camera;  // the camera on this object
  float _fov = -1.0f;                          // the field of view the strips were worked out for
  float _screenHeight = -1.0f;                 // and the screen's height
  engine::Rect _safe{};                        // and its safe area
  float _nearStrip = 0.0f;                     // ground before the feet that the view must show
  float _farStrip = 0.0f;                      // ground beyond the feet that it must show
  engine::Vec2 _edges{1.0f, -1.0f};            // the near and far edges last given (z); none yet
};

}  // namespace content
