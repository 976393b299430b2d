// TweenCore: the state and the clock of one tween or sequence, shared by the value-type handles
// (Tween, Sequence) and the TweenManager that owns it. Internal to the tween module: game code
// uses the handles. A tween's time is a delay followed by its loops; GotoFull moves it along the
// loops and renders, running every callback due on the way in time order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenEnums.h"

namespace engine {
class Object;
class GameObject;
struct LifeToken;
}  // namespace engine

namespace engine::tween::detail {

class SequenceCore;

class TweenCore {
 public:
  // A timeline position just before the start, so that events placed at time 0 run.
  static constexpr double kBeforeStart = -1.0;
  // The most loop ends one call walks through; beyond that, loops are skipped (endless tweens).
  static constexpr std::int64_t kMaxLoopsPerCall = 10000;

  TweenCore() = default;
  virtual ~TweenCore();
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  virtual bool IsSequence() const { return false; }

  // Loops counted for timing: endless loops of a zero-length tween count as one.
  std::int64_t EffectiveLoops() const;
  // Length of all loops, excluding the delay; +infinity for endless tweens.
  double TotalDuration() const;

  // Advances a tween that runs on its own by dt seconds: the delay first, then the loops.
  void Advance(double dt);
  // Captures the from-values once and sends OnStart (when fire).
  void EnsureStarted(bool fire);
  // Moves to a position along all loops and renders it. Moving forward with fire runs every
  // callback due on the way; moving backward is silent. With holdLoopEnd an exact loop boundary
  // renders the end of the finished loop instead of the start of the next one.
  void GotoFull(double position, bool fire, bool holdLoopEnd = false);
  // Jumps to the end with callbacks: the last loop's end, or for endless tweens the end value of
  // the current loop. Marks the tween complete.
  void Finish();
  // Marks the tween (and anything nested in it) killed; sends OnKill when fire.
  void Kill(bool fire);
  // Back to the start, delay included, ready to play again.
  void Restart();
  // The target and link objects, when set, are still alive.
  bool LinksAlive() const;
  // Not killed and its objects alive.
  bool Alive() const { return !killed && LinksAlive(); }
  // Sets the object this tween animates (matched by Kill(target)); the tween dies with it.
  void SetTarget(const Object& object);

  // ---- settings ----
  float duration = 0.0f;                    // one loop, seconds (a sequence: its timeline)
  float delay = 0.0f;                       // seconds before the first loop
  int loops = 1;                            // number of loops; -1 endless
  LoopType loopType = LoopType::Restart;    // how loops repeat
  Ease ease = Ease::Unset;                  // curve of each loop; Unset takes the default
  float overshoot = kDefaultOvershoot;      // Back overshoot or Elastic amplitude
  float period = 0.0f;                      // Elastic period, 0 for the curve's default
  EaseFunction customEase;                  // used when ease is Custom
  bool relative = false;                    // end value is an offset from the start value
  bool autoKill = true;                     // killed once complete (tweens on their own)
  bool unscaled = false;                    // advanced by unscaled frame time
  const Object* target = nullptr;           // the animated object, or null
  const GameObject* targetOwner = nullptr;  // the object carrying target, when a component
  std::weak_ptr<LifeToken> targetLife;      // expires with target
  bool hasTarget = false;                   // target was set
  std::weak_ptr<LifeToken> linkLife;        // expires with the linked object
  bool hasLink = false;                     // a link was set
  std::function<void()> onStart;            // first start, after the delay
  std::function<void()> onUpdate;           // after every render while playing
  std::function<void()> onStepComplete;     // at the end of every loop
  std::function<void()> onComplete;         // at the end of the last loop
  std::function<void()> onKill;             // when killed, completed-and-killed included

  // ---- state ----
  double fullPosition = 0.0;       // seconds along all loops (delay excluded)
  double delayElapsed = 0.0;       // seconds of the delay already spent
  bool delayDone = false;          // the delay is over
  bool started = false;            // from-values captured and OnStart sent
  bool rendered = false;           // rendered since the start or the last rewind to 0
  bool playing = true;             // advanced by the manager
  bool complete = false;           // at the end of its last loop
  bool killed = false;             // dead; the manager drops it
  bool busy = false;               // inside GotoFull (guards re-entrant control calls)
  SequenceCore* parent = nullptr;  // the sequence that owns this tween, or null

 protected:
  // Linear loop position to eased progress, yoyo loops running back.
  double EasedProgress(std::int64_t loop, double position) const;
  // Loop index and position within it of a full position.
  std::pair<std::int64_t, double> Split(double full, bool holdLoopEnd = false) const;
  // Reads the from-values from the target.
  virtual void Startup() {}
  // Renders loop `loop` moving from position `from` (kBeforeStart at the loop's start) to `to`.
  virtual void RenderSegment(std::int64_t loop, double from, double to, bool fire) = 0;
  // Called when a new loop begins after the previous one ended.
  virtual void BeginLoop(std::int64_t /*loop*/) {}
  // A silent jump backward to a position.
  virtual void RenderJumpBack(std::int64_t loop, double position) {
    RenderSegment(loop, position, position, false);
  }
  // Called by Kill for what the tween owns.
  virtual void KillNested() {}

 private:
  // Notes the loop that a position falls in, for the fast path of GotoFull.
  void RememberLoop(double position);

  std::int64_t loop_ = 0;   // loop of the last rendered position
  double loopStart_ = 0.0;  // full position where that loop begins
};

}  // namespace engine::tween::detail
