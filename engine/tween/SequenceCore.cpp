/*
 * Keeps a sorted list of nested tweens and callbacks and moves a playhead over it. Building calls
 * check that the sequence may still change, then add or shift items and grow the duration. During
 * play, loop positions become timeline times through TimeAt, and RenderTimeline splits the move
 * into steps that RenderForward or RenderBackward apply to the items. The list must stay sorted by
 * start time, because items within a step are visited in list order.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::tween::detail {

SequenceCore::SequenceCore() {
  ease = Ease::Linear;
}

SequenceCore::~SequenceCore() {
  // A nested tween kept alive by a handle must not point at a freed parent.
  for (Item& item : items_)
    if (item.tween && item.tween->parent == this) item.tween->parent = nullptr;
}

bool SequenceCore::CanChange() const {
  if (killed) {
    Log::Warning("A killed sequence cannot be changed.");
    return false;
  }
  if (started) {
    Log::Warning("A sequence cannot be changed once it has started.");
    return false;
  }
  if (parent) {
    Log::Warning("A sequence placed in another one cannot be changed.");
    return false;
  }
  return true;
}

// Searching for the first later start puts an item after those with an equal start, which keeps
// placing order. The duration only grows: a 0.5 second tween at 1.0 on a 1.2 second timeline makes
// it 1.5.
void SequenceCore::AddItem(Item item) {
  auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                             [](double t, const Item& i) { return t < i.start; });
  duration = std::max(duration, static_cast<float>(item.start + item.length));
  items_.insert(at, std::move(item));
}

bool SequenceCore::CanPlace(const std::shared_ptr<TweenCore>& tween) const {
  if (!CanChange()) return false;
  if (!tween || tween->killed) {
    Log::Warning("A dead tween cannot be placed in a sequence.");
    return false;
  }
  for (const TweenCore* s = this; s; s = s->parent)
    if (s == tween.get()) {
      Log::Warning("A sequence cannot be placed inside itself.");
      return false;
    }
  if (tween->parent || tween->started) {
    Log::Warning("A tween that is nested or already playing cannot be placed in a sequence.");
    return false;
  }
  return true;
}

// The tween's delay becomes part of its start time and is then cleared, so it is not waited for
// twice. Placed at 1 with a delay of 0.5 and a length of 2, it runs from 1.5 to 3.5, and a
// following Join begins from 1.5. Endless loops are cut to one before the length is taken, since
// an item needs a finite end.
void SequenceCore::Place(double atTime, const std::shared_ptr<TweenCore>& tween) {
  if (tween->loops < 0) {
    Log::Warning("Endless loops inside a sequence run once.");
    tween->loops = 1;
  }
  const double start = std::max(0.0, atTime) + tween->delay;
  tween->delay = 0.0f;
  tween->delayDone = true;
  tween->autoKill = false;
  tween->parent = this;
  lastInsertTime_ = start;
  AddItem({start, tween->TotalDuration(), tween, {}});
}

bool SequenceCore::Insert(double atTime, const std::shared_ptr<TweenCore>& tween) {
  if (!CanPlace(tween)) return false;
  Place(atTime, tween);
  return true;
}

bool SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
  if (!CanPlace(tween)) return false;
  // The shift has to come first: Place clears the delay that it needs, and the new item must not
  // be moved itself.
  Shift(tween->delay + tween->TotalDuration());
  Place(0.0, tween);
  return true;
}

bool SequenceCore::InsertCallback(double atTime, std::function<void()> callback) {
  if (!CanChange()) return false;
  AddItem({std::max(0.0, atTime), 0.0, nullptr, std::move(callback)});
  return true;
}

void SequenceCore::Shift(double seconds) {
  for (Item& item : items_)
    item.start += seconds;
  duration += static_cast<float>(seconds);
  lastInsertTime_ += seconds;
}

bool SequenceCore::AppendInterval(double seconds) {
  if (!CanChange()) return false;
  // The gap is only extra duration with no item, so the next Append starts after it while Join
  // still uses the last tween's start.
  duration += static_cast<float>(std::max(0.0, seconds));
  return true;
}

bool SequenceCore::PrependInterval(double seconds) {
  if (!CanChange()) return false;
  Shift(std::max(0.0, seconds));
  return true;
}

double SequenceCore::TimeAt(std::int64_t loop, double position) const {
  if (duration <= 0.0f) return 0.0;
  const double d = duration;
  // An ease that overshoots is held at the ends of the timeline.
  return std::clamp(d * EasedProgress(loop, position), 0.0, d);
}

void SequenceCore::RenderSegment(std::int64_t loop, double from, double to, bool fire) {
  // The before-start marker bypasses TimeAt, which would clamp it to at least 0; a callback at
  // time 0 fires only when the move begins below 0.
  RenderTimeline(from == kBeforeStart ? kBeforeStart : TimeAt(loop, from), TimeAt(loop, to), fire);
}

void SequenceCore::BeginLoop(std::int64_t /*loop*/) {
  // Restarting loops rewind every nested tween to its start; yoyo loops simply turn round.
  if (loopType != LoopType::Yoyo) RenderTimeline(duration, 0.0, false);
}

void SequenceCore::RenderJumpBack(std::int64_t loop, double position) {
  RenderTimeline(duration, 0.0, false);
  RenderTimeline(kBeforeStart, TimeAt(loop, position), false);
}

void SequenceCore::KillNested() {
  for (Item& item : items_)
    if (item.tween) item.tween->Kill(false);
}

void SequenceCore::RenderTimeline(double from, double to, bool fire) {
  if (!fire) {
    // Nothing runs, so only the end state matters.
    if (to >= from)
      RenderForward(from, to, false);
    else
      RenderBackward(from, to, false);
    return;
  }
  // Cut the move at every start and end of an item, so that events run in time order even when
  // one step spans many of them.
  double current = from;
  // With tweens at 0 to 1 and 1 to 2, a move from 0.5 to 2 is done as 0.5 to 1, then 1 to 2. The
  // killed flag is tested again each time because a callback may end the sequence.
  while (!killed) {
    double next = to;
    for (const Item& item : items_)
      for (double b : {item.start, item.start + item.length}) {
        if (to >= from ? (b > current && b < next) : (b < current && b > next)) next = b;
      }
    if (to >= from)
      RenderForward(current, next, true);
    else
      RenderBackward(current, next, true);
    if (next == to) break;
    current = next;
  }
}

void SequenceCore::RenderForward(double from, double to, bool fire) {
  for (size_t i = 0; i < items_.size() && !killed; ++i) {
    Item& item = items_[i];
    if (!item.tween) {
      // The step excludes its beginning and includes its end, so a callback on the border of two
      // steps fires once.
      if (fire && from < item.start && item.start <= to && item.callback) item.callback();
      continue;
    }
    const double end = item.start + item.length;
    if (to < item.start || from >= end) continue;
    TweenCore& nested = *item.tween;
    if (nested.killed) continue;
    nested.EnsureStarted(fire);
    // A step past the end lands exactly on the tween's length: start 1, length 0.5 and to 2 give
    // 0.5.
    nested.GotoFull(std::min(to - item.start, item.length), fire);
  }
}

void SequenceCore::RenderBackward(double from, double to, bool fire) {
  // Items are undone in reverse order, so where tweens share a value, the one placed earliest on
  // the timeline writes last.
  for (size_t i = items_.size(); i-- > 0 && !killed;) {
    Item& item = items_[i];
    if (!item.tween) {
      // The starting time is excluded, so a callback at the turning point that fired on the way
      // forward does not fire again on the way back.
      if (fire && to <= item.start && item.start < from && item.callback) item.callback();
      continue;
    }
    const double end = item.start + item.length;
    if (from < item.start || to > end) continue;
    TweenCore& nested = *item.tween;
    // A tween that was never started has captured no start value to go back to.
    if (nested.killed || !nested.started) continue;
    nested.GotoFull(std::max(to - item.start, 0.0), fire);
  }
}

}  // namespace engine::tween::detail
