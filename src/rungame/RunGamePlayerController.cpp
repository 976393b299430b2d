/*
 * Drives the runner from the run-up through the hop and the jet flight to the landing, split
 * between fixed steps and frames. A fixed step reads the body, handles landing, jet and hop, then
 * places the model; a frame reads the press, advances the state from the model's Z and hands it to
 * the animation. The halves meet in shared fields: the fixed step opens the window and sets the
 * judgement, Update records the tap, and TakeOff starts the flight. StartRunning has to come
 * first, since it gives the body its speed.
 */
#include "rungame/RunGamePlayerController.h"

#include <algorithm>

#include "data/MasterData.h"
#include "data/TableLookup.h"
#include "data/store/PermanentStore.h"
#include "engine/audio/AudioChannel.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "rungame/FloorMarker.h"
#include "rungame/FuelGauge.h"
#include "rungame/RunGamePlayerModel.h"
#include "sound/Sound.h"

namespace RunGame {

namespace {

using State = RunGamePlayerState;

bool InFirstJump(State state) {
  return state == State::Jumping || state == State::Landing1;
}

// The share of the jetpack grade's distance that a judgement flies.
float DistanceFactor(TapTimingJudge judge) {
  switch (judge) {
    case TapTimingJudge::Perfect:
      return 1.0f;
    case TapTimingJudge::Great:
      return 0.9166666f;
    case TapTimingJudge::Good:
      return 0.8333333f;
  }
  throw engine::ArgumentOutOfRangeException("judge");
}

}  // namespace

void RunGamePlayerController::Awake() {
  _playerState = State::Idling;
  if (playerModel) playerModel->gameObject().SetActive(false);
}

void RunGamePlayerController::ShowPlayerModel() {
  if (playerModel) playerModel->gameObject().SetActive(true);
}

void RunGamePlayerController::SetAnimatorState(const engine::AnimatorStateInfo& state) {
  if (playerModel) playerModel->SetAnimatorState(state);
}

void RunGamePlayerController::StartRunning() {
  _playerState = State::Running;
  Sound::PlaySE(SE::Footfalls, true);
  // Without gravity the body stays level through the run-up and the hop; TakeOff turns it back on,
  // and until then only the model is lifted.
  if (engine::Rigidbody* body = playerRigidbody.Get()) {
    body->SetUseGravity(false);
    body->SetVelocity(transform().forward() * speed);
  }
}

double RunGamePlayerController::GetMaxFliedDistance() const {
  if (_playerState < State::Flying) return 0.0;
  MergeFrontEdge();
  return std::max(0.0, static_cast<double>(_maxFliedPosition.z - _takeOffPosition.z));
}

float RunGamePlayerController::HopSeconds() const {
  if (!playerRigidbody || speed <= 0.0f) return 0.0f;
  return (playerRigidbody->position().z - FirstJumpZ) / speed;
}

float RunGamePlayerController::GetFlyingDistance(TapTimingJudge judge) {
  const float factor = DistanceFactor(judge);
  const JetpackGrade* grade = TableLookup::ClampedRow(
      MasterData::JetpackGrades(), Store::PermanentStore::Instance().player.jetpackGrade);
  if (!grade) throw engine::InvalidOperationException("No jetpack grades are loaded.");
  const float distance = factor * grade->flyingDistance;
  // The offset is kept in metres and added to every later answer, so GetJetDuration and
  // CalculateJetVelocity plan the same flight. If the first call is for 100 m, it lies within 0.5
  // m either way, and a later Good call answers 83.33 m plus that same offset.
  if (!_jetDistanceOffset) _jetDistanceOffset = distance * scene().random().Range(-0.005f, 0.005f);
  return distance + *_jetDistanceOffset;
}

float RunGamePlayerController::GetJetDuration(TapTimingJudge judge) {
  return JetDurationFor(GetFlyingDistance(judge));
}

RunGamePlayerController::JetVelocity RunGamePlayerController::CalculateJetVelocity(
    TapTimingJudge judge) {
  // The body's real speed, not the nominal one: a late tap comes after some braking, and the
  // solution has to start from what is left.
  const float runningSpeed = playerRigidbody ? playerRigidbody->velocity().z : 0.0f;
  const float distance = GetFlyingDistance(judge);
  const FlyingDistanceCalculator::Result r = FlyingDistanceCalculator::Calculate(
      jetAngle, runningSpeed, jetPower, distance, JetDurationFor(distance), maxModelPositionY);
  return {r.initialVelocityY, r.initialVelocityZ, r.accelerationRateY};
}

// ---- each frame ----

void RunGamePlayerController::Update() {
  if (!playerModel || !playerRigidbody) return;
  MergeFrontEdge();  // the pose of this frame's steps is still on the model
  const engine::Input& input = engine::Input::Of(scene());

  // The tap counts only while the window is open during the hop; game time plays no part, so a
  // tap while the game is paused counts too.
  if (input.GetMouseButtonDown(0)) {
    if (_canTakeOff && InFirstJump(_playerState))
      _tapped = true;
    else if (!_canTakeOff && (_playerState == State::Running || InFirstJump(_playerState)))
      OnTooEarlyTapEvent.Invoke();
  }

  const float modelZ = playerModel->transform().position().z;
  // _jumped lets this happen once, as the Z test stays true for the rest of the run. At speed 10
  // the jump pose starts at 10 - 0.146 * 10 = Z 8.54.
  if (!_jumped && modelZ >= FirstJumpZ - JumpLeadTime * speed) {
    _playerState = State::Jumping;
    _jumped = true;
    scene().scheduler().Invoke(*this, JumpSoundDelay, [] {
      Sound::StopSE(SE::Footfalls);
      Sound::PlaySE(SE::Jump);
    });
  }
  const float hopEndZ = FirstJumpZ + firstJumpDistance;
  if (_playerState == State::Jumping && modelZ >= hopEndZ - LandingPoseLeadTime * speed)
    _playerState = State::Landing1;
  // A tap in the first half of the Perfect window is held here until the hop's end, so the flight
  // starts from the ground; a later tap takes off in the same frame. With no tap the state stays
  // Landing1.
  if (_tapped && modelZ >= hopEndZ && InFirstJump(_playerState)) TakeOff();

  playerModel->SetPlayerState(_playerState);
  UpdateBoostingSoundLevels();
}

void RunGamePlayerController::TakeOff() {
  _playerState = State::Flying;
  // Listeners run before the take-off position and the body's new velocity are set, so they still
  // read the old values.
  OnFliedEvent.Invoke(_tapTimingJudge);
  const engine::Vec3 modelPosition = playerModel->transform().position();
  _takeOffPosition = {modelPosition.x, 0.0f, modelPosition.z};
  engine::Rigidbody& body = *playerRigidbody;
  body.SetUseGravity(true);
  body.SetPosition(modelPosition);
  const JetVelocity jet = CalculateJetVelocity(_tapTimingJudge);
  _jetAccelerationRateY = jet.accelerationRateY;
  body.AddForce(engine::math::Up * jet.velocityY + engine::math::Forward * jet.velocityZ,
                engine::ForceMode::VelocityChange);
}

void RunGamePlayerController::UpdateBoostingSoundLevels() {
  if (_isPlayingBoostingSound) {
    for (const auto& channel : _boostingSoundAudioSources)
      if (channel) channel->SetVolume(1.0f);
    const double now = scene().time().time();
    if (_vibratedLastTime <= now - VibrationInterval) {
      Sound::PlayVibration(VibrationMilliseconds);
      _vibratedLastTime = now;
    }
    return;
  }
  const float fade = BoostFadeOutPerSecond * scene().time().deltaTime();
  for (const auto& channel : _boostingSoundAudioSources)
    if (channel) channel->SetVolume(std::max(0.0f, channel->volume() - fade));
}

// ---- each fixed step ----

void RunGamePlayerController::FixedUpdate() {
  if (!playerModel || !playerRigidbody) return;
  const engine::Vec3 p = playerRigidbody->position();

  // Landing comes first, so the step that lands neither fires the jet nor lifts the model.
  if (_playerState == State::Flying && p.y < 0.0f) Land(p);
  // After Land the state is no longer Flying and the sound flag is already clear, so this call
  // only puts the flames out and does not bring the wind back.
  UpdateJet();
  float modelHeight = 0.0f;
  if (InFirstJump(_playerState))
    modelHeight = UpdateFirstJump(p);
  else if (_playerState == State::Flying)
    modelHeight = p.y;

  // The front edge is merged once a frame (in Update, before the new pose is written) rather
  // than every step: in between the pose stays and the model only moves on, so the last step's
  // front is the furthest. A step that takes the model back merges the front where it stood.
  auto& model = playerModel->transform();
  if (_frontPending && p.z < model.position().z) MergeFrontEdge();
  model.SetPosition({p.x, modelHeight, p.z});
  _frontPending = true;

  if (FloorMarker* marker = floorCircle.Get()) {
    const bool onGround = _playerState == State::Running || InFirstJump(_playerState);
    marker->gameObject().SetActive(onGround);
    if (onGround) marker->SetPlayerPosition(model.position());
  }
}

// The flag limits the measuring to once per placement of the model. The distance getters call this
// too, so a reading between a fixed step and the next Update includes the newest pose.
void RunGamePlayerController::MergeFrontEdge() const {
  if (!_frontPending) return;
  _frontPending = false;
  if (playerModel)
    _maxFliedPosition.z = std::max(_maxFliedPosition.z, playerModel->GetMostForwardZ());
}

void RunGamePlayerController::Land(const engine::Vec3& bodyPosition) {
  _playerState = State::Landed;
  OnLandedEvent.Invoke();
  StopBoostingSound();
  Sound::StopSE(SE::Wind);
  Sound::PlaySE(SE::Landing);
  engine::Rigidbody& body = *playerRigidbody;
  body.SetUseGravity(false);
  body.SetIsKinematic(true);
  body.SetVelocity(engine::Vec3(0.0f));
  body.SetPosition({bodyPosition.x, 0.0f, bodyPosition.z});
}

engine::Vec3 RunGamePlayerController::JetDirection() const {
  // right() and up() from one lookup of the world rotation.
  const engine::Quat rotation = transform().rotation();
  return engine::math::AngleAxis(jetAngle, rotation * engine::math::Right) *
         -(rotation * engine::math::Up);
}

void RunGamePlayerController::UpdateJet() {
  FuelGauge* fuel = fuelCounter.Get();
  const bool pushing = engine::Input::Of(scene()).GetMouseButton(0) || autoBoost;
  if (pushing && _playerState == State::Flying && fuel && fuel->Remainder() > 0.0f) {
    engine::Rigidbody& body = *playerRigidbody;
    body.SetUseGravity(true);
    engine::Vec3 thrust = -JetDirection() * jetPower;
    // Only the vertical part is scaled, so the climb can be fitted without changing the forward
    // push.
    thrust.y *= _jetAccelerationRateY;
    body.AddForce(thrust, engine::ForceMode::Acceleration);
    playerModel->SetJetEmission(true);
    fuel->Use(scene().time().fixedDeltaTime());
    if (!_isPlayingBoostingSound) {
      StartBoostingSound();
      Sound::StopSE(SE::Wind);
    }
    return;
  }
  playerModel->SetJetEmission(false);
  if (_isPlayingBoostingSound) {
    StopBoostingSound();
    Sound::PlaySE(SE::Wind);
  }
}

float RunGamePlayerController::UpdateFirstJump(const engine::Vec3& bodyPosition) {
  const float g = engine::PhysicsWorld::Of(scene()).gravity().y;
  const float c = (bodyPosition.z - FirstJumpZ) / speed;  // seconds into the hop, nominally
  const float hopTime = firstJumpDistance / speed;        // the hop's nominal length
  // A parabola that is zero at both ends of the hop and highest halfway: with g -9.81 and a hop of
  // 0.6 s, c = 0.3 gives 0.44 m. The floor at 0 keeps the model on the ground before and after it.
  const float height = std::max(0.0f, 0.5f * g * c * (c - hopTime));

  if (!_tapped) {
    // With a 0.6 s hop, a Perfect width of 0.1 and a Great width of 0.15, the window opens at
    // 0.55, is Perfect to 0.65, Great to 0.8 and Good from there. c comes from position, so it
    // advances more slowly while the runner brakes.
    const float d = perfectTimingDuration * 0.5f;
    if (c < hopTime - d) {
      _canTakeOff = false;
    } else {
      TapTimingJudge judge = TapTimingJudge::Good;  // the window never closes again
      if (c <= hopTime + d)
        judge = TapTimingJudge::Perfect;
      else if (c <= hopTime + d + greatTimingDuration)
        judge = TapTimingJudge::Great;
      const bool opens = !_canTakeOff;
      _canTakeOff = true;
      _tapTimingJudge = judge;
      if (opens) OnAllowedTapEvent.Invoke();
    }
  }

  // Past the Perfect window the runner brakes, to a stop within 1 / BrakingPerSecond seconds.
  if (_canTakeOff && _tapTimingJudge != TapTimingJudge::Perfect) {
    engine::Vec3 v = playerRigidbody->velocity();
    // At speed 10 and 0.02 s steps this takes off 0.4 m/s a step, so the runner stands after 25
    // steps; the floor at 0 keeps it from running backwards.
    v.z = std::max(0.0f, v.z - BrakingPerSecond * speed * scene().time().fixedDeltaTime());
    playerRigidbody->SetVelocity(v);
  }
  return height;
}

// ---- the jet sound ----

void RunGamePlayerController::StartBoostingSound() {
  _isPlayingBoostingSound = true;
  _boostingSoundRoutine = scene().scheduler().StartRoutine(*this, BoostingSoundLoop());
}

// Only the restarts end here. The channels stay collected, because UpdateBoostingSoundLevels still
// has to fade them out.
void RunGamePlayerController::StopBoostingSound() {
  _isPlayingBoostingSound = false;
  scene().scheduler().Cancel(_boostingSoundRoutine);
  _boostingSoundRoutine = 0;
}

// Stopping both sounds first ends what is still fading from an earlier burst. The loop has no exit
// of its own and runs until StopBoostingSound cancels it.
engine::Routine RunGamePlayerController::BoostingSoundLoop() {
  Sound::StopSE(SE::Boost);
  Sound::StopSE(SE::BoostFadeIn);
  CollectBoostingChannel(Sound::PlaySE(SE::Boost));
  co_await engine::WaitForSeconds{BoostSoundInterval};
  for (;;) {
    CollectBoostingChannel(Sound::PlaySE(SE::BoostFadeIn));
    co_await engine::WaitForSeconds{BoostSoundInterval};
  }
}

void RunGamePlayerController::CollectBoostingChannel(
    const engine::Ref<engine::AudioChannel>& channel) {
  if (!channel) return;  // sound is off
  // Each channel is kept once; a second entry would make it lose the fade twice a frame.
  if (std::find(_boostingSoundAudioSources.begin(), _boostingSoundAudioSources.end(), channel) ==
      _boostingSoundAudioSources.end())
    _boostingSoundAudioSources.push_back(channel);
}

}  // namespace RunGame
