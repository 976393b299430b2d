// RunGame::RunGamePlayerController: the run-phase character. It runs straight ahead, makes a
// short automatic hop, judges the tap at the end of the hop as Perfect, Great or Good, takes off
// on the flight the FlyingDistanceCalculator works out, fires the jet while the finger is held
// and fuel lasts, lands on the first physics step below the ground and measures the distance
// flown. The run controller listens to its three events (the tap window opening, the take-off
// with its judgement, the landing).
//
// The physics body and the visible model are separate objects: the body carries position,
// velocity and gravity; the model is placed each fixed step at the body's X and Z, at a height
// that depends on the state (the first hop lifts only the model). Input is the primary pointer:
// a press in this frame taps, holding fires the jet. A press in the run-up before the tap window
// opens still does nothing, but is told (OnTooEarlyTapEvent) so the screen can say so.
#pragma once

#include <optional>
#include <vector>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"
#include "engine/math/Math.h"
#include "rungame/FlyingDistanceCalculator.h"
#include "rungame/RunGamePlayerState.h"
#include "rungame/TapTimingJudge.h"

namespace engine {
class AudioChannel;
class Rigidbody;
}  // namespace engine

namespace RunGame {

class FloorMarker;
class FuelGauge;
class RunGamePlayerModel;

class RunGamePlayerController : public engine::Behaviour {
 public:
  static constexpr float FirstJumpZ = 10.0f;  // the Z at which the first hop leaves the ground
  static constexpr float VibrationInterval = 0.05f;   // seconds between vibrations during the jet
  static constexpr int VibrationMilliseconds = 6;     // one vibration during the jet
  static constexpr float JumpLeadTime = 0.146f;       // the hop starts this long before FirstJumpZ
  static constexpr float LandingPoseLeadTime = 0.2f;  // the landing pose, before the hop's end
  static constexpr float JumpSoundDelay = 0.15f;      // from the hop's start to its sound
  static constexpr float BoostSoundInterval = 0.9f;   // between the jet sound's restarts
  static constexpr float BoostFadeOutPerSecond = 2.0f;  // jet volume lost per second when off
  static constexpr float BrakingPerSecond = 2.0f;       // running speeds lost per second braking

  // The take-off: what CalculateJetVelocity answers.
  struct JetVelocity {
    float velocityY;          // vertical speed given at take-off
    float velocityZ;          // forward speed added to the running speed at take-off
    float accelerationRateY;  // factor on the jet's vertical push
  };

  // ---- authored (set by the scene builder) ----
  float speed = 0.0f;              // running speed, m/s
  float firstJumpDistance = 0.0f;  // forward length of the automatic first hop, m
  float jetPower = 0.0f;           // the jet's acceleration, m/s^2
  float jetAngle = 0.0f;           // degrees from the vertical towards the front
  // Highest apex the flight computation allows, m.
  float maxModelPositionY = FlyingDistanceCalculator::DefaultHeightUpperLimit;
  float jetDurationRatio = 0.0f;                   // seconds of jet (fuel) per metre of flight
  engine::Ref<engine::Rigidbody> playerRigidbody;  // the physics body
  engine::Ref<RunGamePlayerModel> playerModel;     // the visible character
  engine::Ref<FloorMarker> floorCircle;            // the ground marker under the runner
  engine::Ref<FuelGauge> fuelCounter;              // the run controller's fuel counter
  float perfectTimingDuration = 0.0f;  // width of the Perfect window, centred on the hop's end, s
  float greatTimingDuration = 0.0f;    // width of the Great window that follows it, s
  bool autoBoost = false;              // the jet fires without the finger held

  // ---- events ----
  engine::Event<> OnAllowedTapEvent;           // the tap window opened
  engine::Event<TapTimingJudge> OnFliedEvent;  // took off, with the judgement
  engine::Event<> OnLandedEvent;               // landed
  engine::Event<> OnTooEarlyTapEvent;          // a press in the run-up before the window opened

  void ShowPlayerModel();
  // Hands an animation state to the model, so the run starts in the idle character's pose.
  void SetAnimatorState(const engine::AnimatorStateInfo& state);
  // Footfalls, gravity off, running forward at speed.
  void StartRunning();

  engine::Vec3 GetMaxFliedPosition() const {
    MergeFrontEdge();
    return _maxFliedPosition;
  }
  engine::Vec3 GetTakeOffPosition() const { return _takeOffPosition; }
  // Metres from the take-off to the furthest front of the character; 0 before take-off.
  double GetMaxFliedDistance() const;
  // Seconds of jet the flight for the judgement is planned with (its fuel).
  float GetJetDuration(TapTimingJudge judge);
  // Seconds of jet (the fuel) for a flight of the distance: the one place the ratio is applied.
  float JetDurationFor(float distance) const { return distance * jetDurationRatio; }
  // The take-off solution for the judgement from the body's current forward speed.
  JetVelocity CalculateJetVelocity(TapTimingJudge judge);
  // The jetpack grade's distance scaled by the judgement, with a ±0.5 % offset drawn on the
  // first call and kept. ArgumentOutOfRangeException "judge" for a value outside the three.
  float GetFlyingDistance(TapTimingJudge judge);

  // ---- state, for the run controller and tests ----
  RunGamePlayerState PlayerState() const { return _playerState; }
  // The judgement a tap now would get (frozen once tapped).
  TapTimingJudge TapTiming() const { return _tapTimingJudge; }
  bool CanTakeOff() const { return _canTakeOff; }
  bool Tapped() const { return _tapped; }
  // The judge's clock: seconds into the first hop at the running speed, from the body's Z
  // (negative before the hop); the Perfect window is centred on HopLength.
  float HopSeconds() const;
  // The first hop's nominal seconds.
  float HopLength() const { return speed > 0.0f ? firstJumpDistance / speed : 0.0f; }
  float JetAccelerationRateY() const { return _jetAccelerationRateY; }
  bool IsPlayingBoostingSound() const { return _isPlayingBoostingSound; }
  // Every jet sound channel collected so far (some may be gone).
  const std::vector<engine::Ref<engine::AudioChannel>>& BoostingSoundChannels() const {
    return _boostingSoundAudioSources;
  }

 protected:
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void TakeOff();
  void Land(const engine::Vec3& bodyPosition);
  // The jet for one fixed step, or its end.
  void UpdateJet();
  // The first hop's model height, the tap window and braking; returns the model height.
  float UpdateFirstJump(const engine::Vec3& bodyPosition);
  void UpdateBoostingSoundLevels();
  void StartBoostingSound();
  void StopBoostingSound();
  engine::Routine BoostingSoundLoop();
  void CollectBoostingChannel(const engine::Ref<engine::AudioChannel>& channel);
  // The thrust's direction reversed: down, turned jetAngle about the controller's right axis.
  engine::Vec3 JetDirection() const;
  // Takes the drawn body's front into the furthest position if the model moved since.
  void MergeFrontEdge() const;

  RunGamePlayerState _playerState = RunGamePlayerState::Idling;  // the state
  mutable engine::Vec3 _maxFliedPosition{0.0f};  // only Z: the furthest front of the drawn body
  mutable bool _frontPending = false;            // the model moved since its front was last merged
  engine::Vec3 _takeOffPosition{0.0f};           // the model's X and Z at take-off, Y 0
  bool _canTakeOff = false;                      // the tap window is open
  TapTimingJudge _tapTimingJudge = TapTimingJudge::Perfect;  // what a tap now gets
  float _jetAccelerationRateY = 1.0f;                        // scale of the jet's vertical push
  bool _isPlayingBoostingSound = false;                      // the jet sound loop runs
  std::vector<engine::Ref<engine::AudioChannel>> _boostingSoundAudioSources;  // its channels
  engine::ScheduleId _boostingSoundRoutine = 0;  // the running jet sound loop
  double _vibratedLastTime = 0.0;                // game time of the last jet vibration
  bool _jumped = false;                          // the first hop has started
  bool _tapped = false;                          // tapped inside the window
  std::optional<float> _jetDistanceOffset;       // the flight distance's offset, drawn once
};

}  // namespace RunGame
