/*
 * Keeps the tweens of a scene in a list and steps them once per frame from AfterUpdate. Walks over
 * the list may run callbacks that add or kill tweens, so while walking_ is above zero new tweens
 * go to pending_ and killed ones are merely marked. Sweep then removes the dead and merges the new
 * once the outermost walk has ended. Every method that walks with callbacks must therefore close
 * its WalkScope before calling Sweep.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {
namespace {

// Counts a walk over the tween list while in scope.
class WalkScope {
 public:
  explicit WalkScope(int& depth) : depth_(depth) { ++depth_; }
  // A depth rather than a flag, since a callback may start another walk; the destructor also keeps
  // the count right when a callback throws.
  ~WalkScope() { --depth_; }
  WalkScope(const WalkScope&) = delete;
  WalkScope& operator=(const WalkScope&) = delete;

 private:
  int& depth_;  // the manager's walk depth
};

bool Matches(const detail::TweenCore& t, const Object& target) {
  // The expiry test comes before the pointer comparison because a new object may occupy a freed
  // target's address.
  if (!t.hasTarget || t.killed || t.parent || t.targetLife.expired()) return false;
  return t.target == &target || static_cast<const Object*>(t.targetOwner) == &target;
}

}  // namespace

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Of(Scene& scene) {
  return scene.Require<TweenManager>();
}

void TweenManager::SetCapacity(int tweens, int sequences) {
  if (tweens < 0) throw ArgumentOutOfRangeException("tweens");
  if (sequences < 0) throw ArgumentOutOfRangeException("sequences");
  // Both counts share one list, so they are summed. Setting a capacity also rearms the growth
  // warning.
  capacity_ = static_cast<size_t>(tweens) + static_cast<size_t>(sequences);
  active_.reserve(capacity_);
  pending_.reserve(capacity_ / 4);
  warnedCapacity_ = false;
}

void TweenManager::SetDefaultEase(Ease ease) {
  // Unset would leave new tweens without a curve, and Custom needs a function that cannot be given
  // here.
  if (ease == Ease::Unset || ease == Ease::Custom) throw ArgumentOutOfRangeException("ease");
  defaultEase_ = ease;
}

Tween TweenManager::Add(const std::shared_ptr<detail::TweenCore>& tween) {
  if (tween->ease == Ease::Unset) tween->ease = defaultEase_;
  auto& list = walking_ > 0 ? pending_ : active_;
  // Tested before the insertion: with a capacity of 10, the eleventh tween warns. A capacity of 0
  // means none was set, so there is no warning.
  if (capacity_ > 0 && !warnedCapacity_ && active_.size() + pending_.size() >= capacity_) {
    warnedCapacity_ = true;
    Log::Warning("More than {} tweens at once: the tween capacity grows.", capacity_);
  }
  list.push_back(tween);
  return Tween(tween);
}

template <class Fn>
void TweenManager::ForEachRoot(Fn&& fn) {
  WalkScope walk(walking_);
  // Index loops: callbacks may add tweens (to pending_) while we walk.
  for (size_t i = 0; i < active_.size(); ++i) {
    // The copied pointer keeps the core alive, and stays valid if a callback makes the vector
    // reallocate.
    const std::shared_ptr<detail::TweenCore> keep = active_[i];
    if (!keep->killed && !keep->parent) fn(*keep);
  }
  // The size is read again on each pass, so tweens made by callbacks during this walk are visited
  // too. KillAll therefore also kills a tween that an OnComplete has just created.
  for (size_t i = 0; i < pending_.size(); ++i) {
    const std::shared_ptr<detail::TweenCore> keep = pending_[i];
    if (!keep->killed && !keep->parent) fn(*keep);
  }
}

int TweenManager::KillAll(bool complete) {
  int count = 0;
  ForEachRoot([&](detail::TweenCore& t) {
    // A busy tween is one whose own callback led here; it cannot jump to its end, so it is just
    // marked killed.
    if (complete && t.Alive() && !t.busy) t.Finish();
    t.Kill(true);
    ++count;
  });
  Sweep();
  return count;
}

int TweenManager::Kill(const Object& target, bool complete) {
  int count = 0;
  ForEachRoot([&](detail::TweenCore& t) {
    if (!Matches(t, target)) return;
    // The target is known to be alive from Matches, but the linked object may be gone, in which
    // case the jump is skipped.
    if (complete && t.LinksAlive() && !t.busy) t.Finish();
    t.Kill(true);
    ++count;
  });
  Sweep();
  return count;
}

int TweenManager::Complete(const Object& target) {
  int count = 0;
  ForEachRoot([&](detail::TweenCore& t) {
    if (!Matches(t, target) || !t.LinksAlive() || t.busy) return;
    t.Finish();
    // With auto-kill off the tween stays in the list, complete, and can be restarted.
    if (t.complete && t.autoKill) t.Kill(true);
    ++count;
  });
  Sweep();
  return count;
}

int TweenManager::PlayingCount() const {
  int count = 0;
  for (const auto* list : {&active_, &pending_})
    for (const auto& t : *list)
      if (!t->killed && !t->parent && t->LinksAlive() && t->playing && !t->complete) ++count;
  return count;
}

int TweenManager::TotalCount() const {
  int count = 0;
  for (const auto* list : {&active_, &pending_})
    for (const auto& t : *list)
      if (!t->killed && !t->parent && t->LinksAlive()) ++count;
  return count;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  {
    WalkScope walk(walking_);
    // Only the tweens that existed before the walk move; new ones wait in pending_.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
      // A plain reference suffices: nothing is removed from active_ while the walk is open, so the
      // core stays owned.
      detail::TweenCore& t = *active_[i];
      if (t.killed || t.parent) continue;
      if (!t.LinksAlive()) {
        t.Kill(false);  // its object is gone: dropped without callbacks
        continue;
      }
      if (!t.playing || t.complete) continue;
      try {
        t.Advance(t.unscaled ? unscaledDeltaTime : deltaTime);
      } catch (const std::exception& e) {
        Log::Error("Exception in a tween callback: {}", e.what());
        // The exception left Advance before its own auto-kill. Without this the tween would stay
        // listed for good, since complete tweens are skipped above. Catching per tween lets the
        // rest still move this frame.
        if (t.complete && t.autoKill) t.Kill(false);
      }
    }
  }
  Sweep();
}

void TweenManager::Sweep() {
  // Inside a nested call the outer walk still indexes the list, so cleanup waits for the outermost
  // caller.
  if (walking_ > 0) return;
  auto gone = [](const std::shared_ptr<detail::TweenCore>& t) { return t->killed || t->parent; };
  // Order is kept, and new tweens go last: A, killed B and pending C become A, C. A nested tween
  // leaves too, as its sequence drives it.
  active_.erase(std::remove_if(active_.begin(), active_.end(), gone), active_.end());
  for (auto& t : pending_)
    if (!gone(t)) active_.push_back(std::move(t));
  pending_.clear();
}

void TweenManager::AfterUpdate() {
  if (!scene_) return;  // made outside a scene (a tool driving Update by hand)
  const Time& time = scene_->time();
  Update(time.deltaTime(), time.unscaledDeltaTime());
}

void TweenManager::SceneUnloading() {
  // The old scene's objects are about to go: drop everything without running callbacks.
  for (const auto* list : {&active_, &pending_})
    for (const auto& t : *list)
      t->Kill(false);
  Sweep();
}

}  // namespace engine::tween
