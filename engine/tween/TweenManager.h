// TweenManager: the scene system that owns and advances every tween of a scene. Install it with
// scene.Emplace<tween::TweenManager>() (it learns its scene from Installed); the tween factories
// find it through the target's scene.
// Each frame, after Update and the scheduler, it advances every playing tween by the scaled frame
// time (unscaled for tweens set to unscaled update). It drops, without callbacks, the tweens
// whose target or linked object was freed, and every tween when the scene is reloaded.
// Tweens made while it advances (inside callbacks) first move in the next frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Object;
}

namespace engine::tween {

namespace detail {
class TweenCore;
}

class TweenManager final : public SceneSystem {
 public:
  TweenManager() = default;
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The scene's manager; InvalidOperationException when none is installed.
  static TweenManager& Of(Scene& scene);

  // Reserves room for this many tweens and sequences running at once (it grows beyond, with a
  // warning the first time).
  void SetCapacity(int tweens, int sequences);
  // The ease of new tweens that set none (OutQuad unless changed); sequences default to Linear.
  void SetDefaultEase(Ease ease);
  Ease defaultEase() const { return defaultEase_; }

  // Kills every tween; with complete, each first jumps to its end with its callbacks. Returns the
  // number killed.
  int KillAll(bool complete = false);
  // Kills every tween whose target is this object, or, for a game object, one of its components
  // (tweens nested in sequences are left to their sequence). Returns the number killed.
  int Kill(const Object& target, bool complete = false);
  // Completes the tweens of a target as Tween::Complete does. Returns the number completed.
  int Complete(const Object& target);
  // Tweens and sequences running on their own that are playing now.
  int PlayingCount() const;
  // Tweens and sequences running on their own, playing or paused.
  int TotalCount() const;

  // Advances every playing tween: the frame's step (also callable directly, for tools and tests).
  void Update(float deltaTime, float unscaledDeltaTime);

  // Takes ownership of a new tween (the factories' use) and applies the default ease.
  Tween Add(const std::shared_ptr<detail::TweenCore>& tween);

  void Installed(Scene& scene) override { scene_ = &scene; }
  void AfterUpdate() override;
  void SceneUnloading() override;

 private:
  // Calls fn on every tween running on its own (including ones made during the walk).
  template <class Fn>
  void ForEachRoot(Fn&& fn);
  // Drops killed and nested tweens and takes in the ones made during a walk.
  void Sweep();

  Scene* scene_ = nullptr;                                   // the scene whose clocks drive tweens
  std::vector<std::shared_ptr<detail::TweenCore>> active_;   // tweens on their own, in order made
  std::vector<std::shared_ptr<detail::TweenCore>> pending_;  // made while walking active_
  int walking_ = 0;                                          // depth of walks over active_
  Ease defaultEase_ = Ease::OutQuad;                         // for tweens that set none
  size_t capacity_ = 0;                                      // reserved room
  bool warnedCapacity_ = false;                              // the growth warning was given
};

}  // namespace engine::tween
