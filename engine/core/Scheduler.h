// Scheduler: delayed calls, repeating calls and routines, each bound to an owner component and
// ended with it. Runs once a frame, after Update (see Scene.h for the order of a frame).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class Time;

using ScheduleId = unsigned long;

class Scheduler {
 public:
  explicit Scheduler(const Time& time) : time_(time) {}

  // Calls fn once, delaySeconds of game time from now (in the next scheduler step at the
  // earliest). With unscaled, the delay is counted in unscaled time.
  ScheduleId Invoke(const Component& owner, float delaySeconds, std::function<void()> fn,
                    bool unscaled = false);
  // Calls fn after firstAfter seconds, then every `every` seconds, until cancelled or the owner
  // dies.
  ScheduleId InvokeRepeating(const Component& owner, float firstAfter, float every,
                             std::function<void()> fn);
  // Starts a routine: its first step runs now, within this call.
  ScheduleId StartRoutine(const Component& owner, Routine routine);

  void Cancel(ScheduleId id);
  // Ends every call and routine of the owner.
  void CancelAll(const Component& owner);
  bool IsScheduled(ScheduleId id) const;
  size_t size() const { return entries_.size(); }

  // Runs whatever is due. Called by the scene once a frame.
  void Step();
  // Drops every entry (scene reload of everything).
  void Clear();

 private:
  enum class Kind { Call, Repeating, Routine };
  struct Entry {
    ScheduleId id;
    Kind kind;
    std::weak_ptr<LifeToken> ownerLife;  // the entry ends when this expires
    const Component* owner;              // read only while ownerLife is alive
    double due;                          // Call / Repeating: time of the next call
    float every;                         // Repeating: period
    bool unscaled;                       // Call: count unscaled time
    std::function<void()> fn;
    std::shared_ptr<Routine> routine;  // Routine
    bool finished = false;
  };

  // Runs a routine until it suspends on a wait that is not yet over, or ends.
  void Advance(Entry& e);
  // True once the routine's current wait is over (steps nested routines as needed).
  bool WaitIsOver(Routine& r);
  void Arm(RoutineWait& w) const;
  double Now(bool unscaled) const;
  void Report(const Entry& e, const std::exception& ex) const;
  ScheduleId Add(std::unique_ptr<Entry> e);

  const Time& time_;
  std::vector<std::unique_ptr<Entry>> entries_;  // in scheduling order; stable while stepping
  ScheduleId nextId_ = 0;
  bool stepping_ = false;
};

}  // namespace engine
