// Tween: a cheap, copyable handle to a running tween or sequence. It only refers to the tween's
// state, which the TweenManager (or the owning sequence) keeps: once the tween is killed or
// finished, IsActive() is false and every further call is a harmless no-op. Setters chain:
//   DOMove(t, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([] { ... });
// Control calls (Kill, Complete, Pause, ManualUpdate ...) on a tween nested in a sequence are
// ignored: the sequence drives it. From inside its own callbacks a tween may be killed, paused or
// played; Complete, Restart, Goto and ManualUpdate are refused there (with a warning).
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenEnums.h"

namespace engine {
class Object;
class GameObject;
}  // namespace engine

namespace engine::tween {

namespace detail {
class TweenCore;
}

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  // ---- settings (before the tween starts; from-values are read when it starts) ----
  Tween& SetEase(Ease ease);
  Tween& SetEase(Ease ease, float overshootOrAmplitude);
  Tween& SetEase(Ease ease, float amplitude, float period);
  Tween& SetEase(EaseFunction curve);
  // Seconds before the first loop (placed in a sequence, it moves the tween later there).
  Tween& SetDelay(float seconds);
  // Number of loops (-1 endless) and how they repeat.
  Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
  // The end value is an offset from the value the tween starts from.
  Tween& SetRelative(bool relative = true);
  // The tween dies, silently, when this object is freed.
  Tween& SetLink(const GameObject& owner);
  // The object this tween belongs to (for TweenManager::Kill(target)); dies with it silently.
  Tween& SetTarget(const Object& target);
  // Advance by unscaled frame time (keeps running at time scale 0).
  Tween& SetUpdate(bool unscaledTime);
  // Kill once complete (the default); otherwise it stays, complete, until killed or restarted.
  Tween& SetAutoKill(bool autoKill = true);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnStepComplete(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  // ---- control ----
  // Kills at once; with complete, first jumps to the end running the callbacks due (OnComplete).
  void Kill(bool complete = false);
  // Jumps to the end, running the callbacks due on the way and OnComplete. An endless tween ends
  // at its end value.
  void Complete();
  void Pause();
  void Play();
  // Back to the start (delay included) and playing.
  void Restart();
  // Jumps to a time along all loops (delay excluded) without running callbacks; plays when play.
  void Goto(float time, bool play = false);
  // Advances by deltaTime now, paused or not; every callback due within that span runs, in order,
  // within the call.
  void ManualUpdate(float deltaTime);
  void Advance(float deltaTime) { ManualUpdate(deltaTime); }

  // ---- state ----
  // Alive: not killed, not finished, and its target and link objects exist.
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // Length of one loop, or of all loops (+infinity when endless); the delay is not counted.
  float Duration(bool includeLoops = true) const;
  // Seconds played, along all loops or within the current loop.
  float Elapsed(bool includeLoops = true) const;
  // Elapsed as a share of Duration (0..1).
  float ElapsedPercentage(bool includeLoops = true) const;
  // Whole loops finished.
  int CompletedLoops() const;

  // The state this handle refers to (the tween module's own use).
  const std::weak_ptr<detail::TweenCore>& core() const { return core_; }
  friend bool operator==(const Tween& a, const Tween& b) {
    return !a.core_.owner_before(b.core_) && !b.core_.owner_before(a.core_);
  }

 protected:
  // The live state, or null when the tween is gone.
  std::shared_ptr<detail::TweenCore> Live() const;
  // The live state of a tween running on its own (not nested), or null with a warning. Unless
  // allowBusy, a tween inside its own update (a call from its callbacks) is refused too.
  std::shared_ptr<detail::TweenCore> LiveRoot(const char* action, bool allowBusy = false) const;

 private:
  std::weak_ptr<detail::TweenCore> core_;  // expires when the manager drops the tween
};

}  // namespace engine::tween
