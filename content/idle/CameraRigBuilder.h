// CameraRigBuilder: the idle phase's cameras — the real camera with the brain's blends, the idle
// main camera (a three-quarter view that follows the character closely and holds to the field so
// that little beyond the hedges shows), the jetpack shop camera (the jetpack on display and its
// pad, above the shop panel), the stage-clear camera, and the camera controller with its two focus
// cameras.
#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
class Scene;
class Transform;
class VirtualCamera;
}  // namespace engine
class CameraController;

namespace content {

// The cameras' framing. Angles in degrees; distances in metres along the view.
struct CameraRigTuning {
  // The idle main camera: the character (4.4 tall) stands about 13 % of the frame high, and the
  // view keeps to the field: a little ground shows beyond the side and front hedges, a strip
  // beyond the back one (the far rows are foreshortened, so it stays a thin band at the top).
  float pitch = 56.0f;        // below the horizon
  float distance = 29.0f;     // from the character
  float fieldOfView = 42.0f;  // vertical
  float screenY = 0.45f;      // the character's height on the screen, 0 bottom .. 1 top
  float damping = 0.25f;      // seconds of follow lag
  float sideMargin = 2.5f;    // ground shown beyond the side hedges, metres, so that a
                              // character by a side hedge stays well inside the frame
  float frontMargin = 1.0f;   // ground shown beyond the front hedge, metres
  float backMargin = 2.0f;    // ground shown beyond the back hedge, metres
  float highestFeet = 0.70f;  // a character at the back hedge stands at most this high up the
                              // screen (its head then clears the money pill and the gear)
  float lowestFeet = 0.16f;   // and one at the front hedge at least this high
  // The jetpack shop camera: from the front right, so the character on the pad stands beside
  // the jetpack rather than in front of it, both above the shop panel.
  engine::Vec3 shopEuler{44.0f, -32.0f, 0.0f};  // pitch, yaw
  float shopDistance = 16.0f;                   // from the framed point
  float shopFieldOfView = 45.0f;                // vertical
  float shopScreenY = 0.62f;                    // the framed point sits above the panel
  // The focus cameras: the target in the middle of a slightly wider view.
  float focusPitch = 52.0f;        // below the horizon
  float focusDistance = 24.0f;     // from the target
  float focusFieldOfView = 45.0f;  // vertical
  float focusScreenY = 0.5f;       // the target's height on the screen
  float focusDamping = 0.2f;       // seconds of follow lag
  // The stage-clear camera: a little wider and lower than the main camera, so the character,
  // the goal tank and the jetpack on display share the picture, and the back of the walking
  // character (the jetpack on it) faces the view.
  float clearPitch = 46.0f;        // below the horizon
  float clearDistance = 30.0f;     // from the framed point
  float clearFieldOfView = 42.0f;  // vertical
  float clearScreenY = 0.42f;      // the framed point's height on the screen
  float clearDamping = 0.15f;      // seconds of follow lag
  float farClipPlane = 300.0f;     // the real camera's reach
  engine::CameraBlendDefinition blend{engine::CameraBlendDefinition::Style::EaseInOut,
                                      0.9f};  // every change of camera
};

// The ground the idle main camera keeps to (x and z), and what its shop camera frames.
struct CameraRigPlaces {
  engine::Vec2 fieldMin{0.0f};            // the field's corner inside the hedges
  engine::Vec2 fieldMax{0.0f};            // the opposite corner
  float hedgeThickness = 0.0f;            // the hedges stand just outside the field
  engine::Transform* shopView = nullptr;  // the point the shop camera frames
};

// What was built.
struct CameraRig {
  engine::Camera* camera = nullptr;                    // the real camera (tag "MainCamera")
  engine::VirtualCamera* idleMainCamera = nullptr;     // follows the character
  engine::VirtualCamera* jetpackShopCamera = nullptr;  // frames the jetpack shop
  engine::VirtualCamera* stageClearCamera = nullptr;   // frames the stage clear; follows nothing
                                                       // until the clear show gives it a point
  CameraController* controller = nullptr;              // with its two focus cameras
};

// Builds the rig into scene; the idle main camera follows player and starts live.
CameraRig BuildCameraRig(engine::Scene& scene, engine::Transform& player,
                         const CameraRigPlaces& places, const CameraRigTuning& tuning = {});

}  // namespace content
