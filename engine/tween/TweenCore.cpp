/*
 * Implements the clock of a tween: time is spent on the delay first, then added to a position
 * along all loops. Advance and Finish both lead through EnsureStarted, which captures the
 * from-values, to GotoFull, which cuts the move into segments per loop and hands them to the
 * virtual RenderSegment. Callbacks may kill the tween at nearly any step, so the killed flag is
 * tested again after them before more state is touched. Positions are doubles so that long runs
 * keep their precision.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::tween::detail {
namespace {

// Sets a flag for the lifetime of a scope.
class BusyScope {
 public:
  explicit BusyScope(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
  // Putting back the earlier value, not false, keeps an outer scope's flag set when scopes nest,
  // and it also happens when a callback throws.
  ~BusyScope() { flag_ = previous_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& flag_;     // the guarded flag
  bool previous_;  // its value before the scope
};

}  // namespace

TweenCore::~TweenCore() = default;

std::int64_t TweenCore::EffectiveLoops() const {
  if (loops < 0) return duration > 0.0f ? -1 : 1;
  return std::max(loops, 1);
}

double TweenCore::TotalDuration() const {
  if (duration <= 0.0f) return 0.0;
  const std::int64_t n = EffectiveLoops();
  if (n < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration) * static_cast<double>(n);
}

// With 1 s loops and three of them, 2.25 gives {2, 0.25} and 3 gives {2, 1}, since there is no
// fourth loop. The boundary 2 gives {2, 0}, or {1, 1} with holdLoopEnd. Zero-length tweens are
// always in their last loop.
std::pair<std::int64_t, double> TweenCore::Split(double full, bool holdLoopEnd) const {
  const std::int64_t n = EffectiveLoops();
  const double d = duration;
  if (d <= 0.0) return {n - 1, 0.0};
  if (n > 0 && full >= d * static_cast<double>(n)) return {n - 1, d};
  auto loop = static_cast<std::int64_t>(std::floor(full / d));
  double pos = full - static_cast<double>(loop) * d;
  if (holdLoopEnd && loop > 0 && pos <= 0.0) {
    --loop;
    pos = d;
  }
  return {loop, std::clamp(pos, 0.0, d)};
}

double TweenCore::EasedProgress(std::int64_t loop, double position) const {
  // A zero-length loop counts as finished; with two yoyo loops, the reversal below then leaves it
  // at 0, the start value.
  double t = duration > 0.0f ? std::clamp(position / duration, 0.0, 1.0) : 1.0;
  if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0 - t;
  // Built-in curves are bypassed at both ends so the target lands exactly on its start and end
  // values. A custom curve is still called, as it may end elsewhere.
  if (t <= 0.0 && ease != Ease::Custom) return 0.0;
  if (t >= 1.0 && ease != Ease::Custom) return 1.0;
  if (ease == Ease::Linear) return t;  // kept in double: sequence timelines stay exact
  const auto f = static_cast<float>(t);
  if (ease == Ease::Custom) return customEase ? customEase(f) : f;
  return EvaluateEase(ease, f, overshoot, period);
}

void TweenCore::RememberLoop(double position) {
  auto [loop, pos] = Split(position);
  loop_ = loop;
  loopStart_ = position - pos;
}

void TweenCore::Advance(double dt) {
  if (killed || complete || busy) return;
  if (!delayDone) {
    delayElapsed += dt;
    if (delayElapsed < delay) return;
    // Time beyond the delay carries into the loops: with a 1 s delay and steps of 0.4 s, the third
    // step plays 0.2 s.
    dt = delayElapsed - delay;
    delayDone = true;
  }
  EnsureStarted(true);
  if (killed) return;
  GotoFull(fullPosition + dt, true);
  if (complete && !killed && autoKill && !parent) Kill(true);
}

void TweenCore::EnsureStarted(bool fire) {
  if (started) return;
  // Set before OnStart runs, so a nested call cannot capture twice. Restart leaves it set, so the
  // from-values are kept.
  started = true;
  if (LinksAlive()) Startup();
  if (fire && onStart) onStart();
}

void TweenCore::GotoFull(double position, bool fire, bool holdLoopEnd) {
  BusyScope scope(busy);
  const double total = TotalDuration();
  position = std::clamp(position, 0.0, total);
  const double previous = fullPosition;
  const bool fresh = !rendered;
  // Stored before rendering, so callbacks that ask for the elapsed time see the new position.
  fullPosition = position;
  rendered = true;

  if (!fresh && position >= previous && position < loopStart_ + duration && position < total) {
    // Still inside the loop rendered last: the common frame step.
    RenderSegment(loop_, previous - loopStart_, position - loopStart_, fire);
    if (killed) return;
    if (fire && onUpdate) onUpdate();
    complete = false;
    return;
  }
  RememberLoop(position);

  if (!fresh && position < previous) {
    auto [loop, pos] = Split(position, holdLoopEnd);
    RenderJumpBack(loop, pos);
    // A rewind to 0 makes the next move start from kBeforeStart, so events at time 0 run again.
    if (position <= 0.0) rendered = false;
    complete = false;
    return;
  }

  auto [loop, from] = fresh ? std::pair<std::int64_t, double>{0, kBeforeStart} : Split(previous);
  auto [lastLoop, to] = Split(position, holdLoopEnd);
  if (lastLoop - loop > kMaxLoopsPerCall) {
    Log::Warning("A tween skipped {} loops in one step.", lastLoop - loop - kMaxLoopsPerCall);
    loop = lastLoop - kMaxLoopsPerCall;
    from = kBeforeStart;
    BeginLoop(loop);
  }
  // With 1 s Restart loops, moving from 0.9 to 2.3 renders 0.9 to 1, then a whole loop, then up to
  // 0.3, with OnStepComplete after the first two. The last loop's own OnStepComplete is left to
  // the completion branch below.
  for (;; ++loop) {
    RenderSegment(loop, from, loop == lastLoop ? to : static_cast<double>(duration), fire);
    if (killed) return;
    if (loop == lastLoop) break;
    if (fire && onStepComplete) {
      onStepComplete();
      if (killed) return;
    }
    BeginLoop(loop + 1);
    // A yoyo loop begins at the turning point the previous segment already reached, so it does not
    // start before 0.
    from = loopType == LoopType::Yoyo ? 0.0 : kBeforeStart;
  }
  if (fire && onUpdate) {
    onUpdate();
    if (killed) return;
  }
  if (position >= total) {
    // Rendering the end again must not repeat the completion callbacks.
    if (complete) return;
    complete = true;
    if (fire && onStepComplete) {
      onStepComplete();
      if (killed) return;
    }
    if (fire && onComplete) onComplete();
  } else {
    complete = false;
  }
}

void TweenCore::Finish() {
  if (killed || busy || complete) return;
  delayDone = true;
  EnsureStarted(true);
  if (killed) return;
  const double total = TotalDuration();
  if (!std::isinf(total)) {
    GotoFull(total, true);
    return;
  }
  // Endless: run to the end of the current loop, or of the next one when a yoyo runs back, so
  // the target rests at the end value.
  auto [loop, pos] = Split(fullPosition);
  (void)pos;
  if (loopType == LoopType::Yoyo && loop % 2 == 1) ++loop;
  // In 1 s loops, 2.3 runs to 3. A yoyo at 3.4 is running back, so it goes on to 5. Holding the
  // loop end stops the boundary from rendering as the start of the next loop.
  GotoFull(static_cast<double>(loop + 1) * duration, true, true);
  if (killed || complete) return;
  // An infinite total is never reached by position, so completion and its callbacks are handled
  // here rather than in GotoFull.
  complete = true;
  if (onStepComplete) {
    onStepComplete();
    if (killed) return;
  }
  if (onComplete) onComplete();
}

void TweenCore::Kill(bool fire) {
  if (killed) return;
  // Marked first, so a Kill from within onKill returns at once.
  killed = true;
  playing = false;
  KillNested();
  if (fire && onKill) onKill();
}

void TweenCore::Restart() {
  if (killed || busy) return;
  // Puts the target back at its start value before the clock is reset; a tween not yet rendered
  // has nothing to undo.
  if (rendered && started) GotoFull(0.0, false);
  fullPosition = 0.0;
  rendered = false;
  complete = false;
  delayElapsed = 0.0;
  delayDone = false;
  playing = true;
}

bool TweenCore::LinksAlive() const {
  // The has-flags are needed because a weak pointer that was never set also reads as expired.
  return (!hasTarget || !targetLife.expired()) && (!hasLink || !linkLife.expired());
}

void TweenCore::SetTarget(const Object& object) {
  target = &object;
  targetLife = object.Life();
  hasTarget = true;
  const auto* component = dynamic_cast<const Component*>(&object);
  targetOwner = component ? &component->gameObject() : nullptr;
}

}  // namespace engine::tween::detail
