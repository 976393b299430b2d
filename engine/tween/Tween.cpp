/*
 * Forwards calls to a TweenCore held weakly, so a handle never keeps its tween alive. Setters go
 * through Live and do nothing on a dead tween; control calls go through LiveRoot, which also
 * refuses nested tweens and, unless allowed, busy ones. The locked pointer stays in a local during
 * a call, so callbacks cannot destroy the core underneath it. Progress queries such as Elapsed
 * lock the weak pointer directly and still answer for a killed tween while its state exists.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {
namespace {

// A completed finite tween reports its loop count directly, so rounding in the division cannot
// lose the last loop. Otherwise whole loops are counted from the position: 2.5 s into 1 s loops
// gives 2. A zero-length tween gives 0 until it completes.
int CompletedLoopsOf(const detail::TweenCore& c) {
  if (c.complete && c.EffectiveLoops() > 0) return static_cast<int>(c.EffectiveLoops());
  if (c.duration <= 0.0f) return 0;
  return static_cast<int>(std::floor(c.fullPosition / c.duration));
}

}  // namespace

// The killed flag is tested as well as the lock because a killed core stays in the manager's list
// until the next sweep.
std::shared_ptr<detail::TweenCore> Tween::Live() const {
  auto core = core_.lock();
  return core && !core->killed ? core : nullptr;
}

std::shared_ptr<detail::TweenCore> Tween::LiveRoot(const char* action, bool allowBusy) const {
  auto core = Live();
  if (!core) return nullptr;
  if (core->parent) {
    Log::Warning("{} ignored: the tween is driven by its sequence.", action);
    return nullptr;
  }
  if (core->busy && !allowBusy) {
    Log::Warning("{} ignored: the tween is being updated.", action);
    return nullptr;
  }
  return core;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto c = Live()) c->ease = ease;
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) {
  if (auto c = Live()) {
    c->ease = ease;
    c->overshoot = overshootOrAmplitude;
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
  if (auto c = Live()) {
    c->ease = ease;
    c->overshoot = amplitude;
    c->period = period;
  }
  return *this;
}

Tween& Tween::SetEase(EaseFunction curve) {
  if (auto c = Live()) {
    // The curve must be tested before the move below empties it; an empty function falls back to
    // Linear.
    c->ease = curve ? Ease::Custom : Ease::Linear;
    c->customEase = std::move(curve);
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Ignored once the delay has run out. Shortening it midway turns the excess into playing time:
  // with 1.5 s spent and the delay cut to 1 s, the next 0.1 s step enters the loops at 0.6 s.
  if (auto c = Live(); c && !c->parent && !c->delayDone) c->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
  if (auto c = Live(); c && !c->parent) {
    // Any negative count becomes the endless marker -1, and 0 becomes 1.
    c->loops = loops < 0 ? -1 : std::max(loops, 1);
    c->loopType = loopType;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (auto c = Live()) c->relative = relative;
  return *this;
}

Tween& Tween::SetLink(const GameObject& owner) {
  if (auto c = Live()) {
    c->linkLife = owner.Life();
    c->hasLink = true;
  }
  return *this;
}

Tween& Tween::SetTarget(const Object& target) {
  if (auto c = Live()) c->SetTarget(target);
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (auto c = Live()) c->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (auto c = Live(); c && !c->parent) c->autoKill = autoKill;
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  if (auto c = Live()) c->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (auto c = Live()) c->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
  if (auto c = Live()) c->onStepComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto c = Live()) c->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (auto c = Live()) c->onKill = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  // Killing is only a mark, so a tween may kill itself from its own callbacks; jumping to the end
  // from there is not possible and is skipped.
  auto c = LiveRoot("Kill", true);
  if (!c) return;
  // A tween whose objects are gone skips the jump but still gets OnKill below. If a callback in
  // Finish kills the tween, the second Kill returns at once, so OnKill is not sent twice.
  if (complete && c->Alive() && !c->busy) c->Finish();
  c->Kill(true);
}

void Tween::Complete() {
  auto c = LiveRoot("Complete");
  if (!c || !c->Alive()) return;
  c->Finish();
  if (c->complete && c->autoKill) c->Kill(true);
}

void Tween::Pause() {
  // Allowed while busy because this flag is read by the manager between steps, not by the render
  // in progress.
  if (auto c = LiveRoot("Pause", true)) c->playing = false;
}

void Tween::Play() {
  if (auto c = LiveRoot("Play", true)) c->playing = true;
}

void Tween::Restart() {
  if (auto c = LiveRoot("Restart")) c->Restart();
}

void Tween::Goto(float time, bool play) {
  auto c = LiveRoot("Goto");
  if (!c || !c->Alive()) return;
  c->delayDone = true;
  // The from-values must be captured before the first render, here without OnStart.
  c->EnsureStarted(false);
  c->GotoFull(std::max(0.0f, time), false);
  c->playing = play;
  if (c->complete && c->autoKill) c->Kill(true);
}

void Tween::ManualUpdate(float deltaTime) {
  auto c = LiveRoot("ManualUpdate");
  if (!c) return;
  if (!c->LinksAlive()) {
    c->Kill(false);  // its object is gone: dropped without callbacks
    return;
  }
  // Advance does not look at the playing flag, which is why a paused tween moves too. A negative
  // step counts as zero.
  c->Advance(std::max(0.0f, deltaTime));
}

bool Tween::IsActive() const {
  auto c = Live();
  return c && c->LinksAlive();
}

bool Tween::IsPlaying() const {
  auto c = Live();
  return c && c->LinksAlive() && c->playing && !c->complete;
}

bool Tween::IsComplete() const {
  auto c = core_.lock();
  // Live is not used here: a tween killed on completion still reports true until its state is
  // dropped, then false.
  return c && c->complete;
}

float Tween::Duration(bool includeLoops) const {
  auto c = core_.lock();
  if (!c) return 0.0f;
  return includeLoops ? static_cast<float>(c->TotalDuration()) : c->duration;
}

float Tween::Elapsed(bool includeLoops) const {
  auto c = core_.lock();
  if (!c) return 0.0f;
  if (includeLoops || c->duration <= 0.0f) return static_cast<float>(c->fullPosition);
  const double d = c->duration;
  // Position within the current loop: 2.5 s into 1 s loops gives 0.5. A completed tween sits on a
  // loop boundary, where this would give 0, so the full loop length is returned instead.
  const double within = c->fullPosition - std::floor(c->fullPosition / d) * d;
  return static_cast<float>(c->complete ? d : within);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
  auto c = core_.lock();
  if (!c) return 0.0f;
  const double total = includeLoops ? c->TotalDuration() : c->duration;
  // A share of an endless length has no meaning, so the share of the current loop is returned.
  if (std::isinf(total)) return ElapsedPercentage(false);
  if (total <= 0.0) return c->complete ? 1.0f : 0.0f;
  return static_cast<float>(std::clamp(Elapsed(includeLoops) / total, 0.0, 1.0));
}

int Tween::CompletedLoops() const {
  auto c = core_.lock();
  return c ? CompletedLoopsOf(*c) : 0;
}

}  // namespace engine::tween
