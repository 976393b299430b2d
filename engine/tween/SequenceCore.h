// SequenceCore: a timeline of nested tweens and callbacks, itself a tween (it loops, eases as a
// whole, can be nested in another sequence). It owns the tweens placed in it; they run only as
// the sequence passes over them. Internal to the tween module: game code uses Sequence.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::tween::detail {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore();
  ~SequenceCore() override;

  bool IsSequence() const override { return true; }

  // Places a tween at a time on the timeline (its delay moves it later). False, with a warning,
  // when the tween cannot be placed (already playing, nested elsewhere, dead, or this sequence
  // itself or one of its parents) or this sequence can no longer change (started, or placed in
  // another sequence).
  bool Insert(double atTime, const std::shared_ptr<TweenCore>& tween);
  bool Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration, tween); }
  // At the start time of the tween placed last.
  bool Join(const std::shared_ptr<TweenCore>& tween) { return Insert(lastInsertTime_, tween); }
  // Moves everything later by the tween's length and places it at 0.
  bool Prepend(const std::shared_ptr<TweenCore>& tween);
  bool InsertCallback(double atTime, std::function<void()> callback);
  bool AppendInterval(double seconds);
  bool PrependInterval(double seconds);

 protected:
  void RenderSegment(std::int64_t loop, double from, double to, bool fire) override;
  void BeginLoop(std::int64_t loop) override;
  void RenderJumpBack(std::int64_t loop, double position) override;
  void KillNested() override;

 private:
  // One entry of the timeline: a nested tween or a callback.
  struct Item {
    double start;                      // timeline time where it begins
    double length;                     // a tween's length with all loops; 0 for callbacks
    std::shared_ptr<TweenCore> tween;  // the nested tween, or null
    std::function<void()> callback;    // the callback, when tween is null
  };

  // Not started, killed or nested; warns otherwise.
  bool CanChange() const;
  // The checks of Insert, with a warning when the tween cannot be placed.
  bool CanPlace(const std::shared_ptr<TweenCore>& tween) const;
  // Places a checked tween.
  void Place(double atTime, const std::shared_ptr<TweenCore>& tween);
  void AddItem(Item item);
  void Shift(double seconds);
  // The timeline time of a loop position (the sequence's ease applied, clamped to the timeline).
  double TimeAt(std::int64_t loop, double position) const;
  // Moves the timeline from one time to another; forward with fire runs events in time order.
  void RenderTimeline(double from, double to, bool fire);
  // One step that crosses no item boundary strictly inside.
  void RenderForward(double from, double to, bool fire);
  void RenderBackward(double from, double to, bool fire);

  std::vector<Item> items_;      // by start time, equal times in the order placed
  double lastInsertTime_ = 0.0;  // where Join places the next tween
};

}  // namespace engine::tween::detail
