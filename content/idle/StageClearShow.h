// StageClearShow: what the player sees of a stage clear. It sits on the stage-clear effect (the
// confetti the idle controller shows when it clears the stage), so it wakes with it and costs
// nothing before. It then shows the "STAGE CLEAR!" banner and hands the view to the stage-clear
// camera, which frames the character and the jetpack on display together while the oil flies into
// it, then follows the character (from behind, so the jetpack on its back shows) along the walk to
// the gate. Once that camera is live the next change of camera, the one to the run field far away,
// is a cut, so no frame of the empty ground between the two fields shows; the camera system's blend
// is given back right after it, and the banner goes with the idle field.
#pragma once

#include "engine/camera/CameraBrain.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
class VirtualCamera;
}  // namespace engine
class IdleGameController;

namespace content {

class StageClearShow : public engine::Behaviour {
 public:
  engine::Ref<IdleGameController> idle;            // whose clear it shows
  engine::Ref<engine::VirtualCamera> clearCamera;  // frames view
  engine::Ref<engine::Transform> view;             // the point the clear camera follows
  engine::Ref<engine::GameObject> banner;          // "STAGE CLEAR!", hidden until the clear
  float jetpackShare = 0.5f;  // how far towards the jetpack on display the view sits, 0 .. 1

  // Whether the clear is being shown (from the clear to the run field's first frame).
  bool Showing() const { return _started && !_done; }

 protected:
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  // Starts the show once the stage is cleared.
  void Begin();
  void Place();

  bool _started = false;                      // the clear began
  bool _cutArmed = false;                     // the next change of camera is a cut
  bool _done = false;                         // the run field is shown
  engine::CameraBlendDefinition _givenBlend;  // the blend to give back after the cut
};

}  // namespace content
