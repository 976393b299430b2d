/*
 * Keeps a list of entries and, in each Step, runs those whose time has come. Adding appends an
 * entry under a new id. Cancelling only marks it finished; Step erases marked entries, and those
 * whose owner is gone, after its loop, so callbacks may add or cancel while the list is being
 * walked. Routines are polled: WaitIsOver tests the current wait, Advance resumes the routine, and
 * Arm stamps the next wait with its deadline and frame.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Float frame times add up with rounding; a wait that is due within this counts as over.
constexpr double kDueTolerance = 1e-6;
}  // namespace

double Scheduler::Now(bool unscaled) const {
  return unscaled ? time_.unscaledTime() : time_.time();
}

ScheduleId Scheduler::Add(std::unique_ptr<Entry> e) {
  e->id = ++nextId_;
  ScheduleId id = e->id;
  entries_.push_back(std::move(e));
  return id;
}

ScheduleId Scheduler::Invoke(const Component& owner, float delaySeconds, std::function<void()> fn,
                             bool unscaled) {
  auto e = std::make_unique<Entry>();
  e->kind = Kind::Call;
  e->ownerLife = owner.Life();
  e->owner = &owner;
  e->unscaled = unscaled;
  // A negative delay counts as zero. The deadline is on the same clock that Step later compares it
  // with.
  e->due = Now(unscaled) + std::max(0.0f, delaySeconds);
  e->fn = std::move(fn);
  return Add(std::move(e));
}

ScheduleId Scheduler::InvokeRepeating(const Component& owner, float firstAfter, float every,
                                      std::function<void()> fn) {
  auto e = std::make_unique<Entry>();
  e->kind = Kind::Repeating;
  e->ownerLife = owner.Life();
  e->owner = &owner;
  e->due = Now(false) + std::max(0.0f, firstAfter);
  e->every = every;
  e->fn = std::move(fn);
  return Add(std::move(e));
}

ScheduleId Scheduler::StartRoutine(const Component& owner, Routine routine) {
  auto e = std::make_unique<Entry>();
  e->kind = Kind::Routine;
  e->ownerLife = owner.Life();
  e->owner = &owner;
  e->routine = std::make_shared<Routine>(std::move(routine));
  // Refers to the heap entry itself, so it stays valid after the pointer moves into the list.
  Entry& ref = *e;
  ScheduleId id = Add(std::move(e));
  if (!ref.routine->valid()) {
    ref.finished = true;
    return id;
  }
  Advance(ref);
  return id;
}

void Scheduler::Cancel(ScheduleId id) {
  for (auto& e : entries_)
    if (e->id == id) e->finished = true;
}

void Scheduler::CancelAll(const Component& owner) {
  for (auto& e : entries_)
    if (e->owner == &owner) e->finished = true;
}

// A one-time call is marked finished before it runs, so this is already false inside its own
// callback.
bool Scheduler::IsScheduled(ScheduleId id) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
    return e->id == id && !e->finished && !e->ownerLife.expired();
  });
}

void Scheduler::Clear() {
  // Erasing now would destroy the entry whose callback is running; marked entries go at the end of
  // Step.
  if (stepping_) {
    for (auto& e : entries_)
      e->finished = true;
  } else {
    entries_.clear();
  }
}

// A 0.5 s wait armed at time 2.0 in frame 10 gets resumeAt 2.5 and fromFrame 10. Because
// WaitIsOver also asks for a later frame, a zero wait still lasts until the next one.
void Scheduler::Arm(RoutineWait& w) const {
  w.resumeAt = Now(w.kind == RoutineWait::Kind::Realtime) + w.seconds;
  w.fromFrame = time_.frameCount();
  w.armed = true;
}

// Not a pure test: for a Child wait, a poll may resume the nested routine, at most once.
bool Scheduler::WaitIsOver(Routine& r) {
  RoutineWait& w = r.promise().wait;
  switch (w.kind) {
    case RoutineWait::Kind::None:
      return true;
    case RoutineWait::Kind::Seconds:
    case RoutineWait::Kind::Realtime:
      return time_.frameCount() > w.fromFrame &&
             Now(w.kind == RoutineWait::Kind::Realtime) + kDueTolerance >= w.resumeAt;
    case RoutineWait::Kind::Frame:
      return time_.frameCount() > w.fromFrame;
    case RoutineWait::Kind::Until:
      return w.condition();
    case RoutineWait::Kind::While:
      return !w.condition();
    case RoutineWait::Kind::Child: {
      Routine& child = *w.child;
      // An unarmed wait marks a child that has not run yet, which is why each resume below is
      // followed by Arm.
      if (!child.done() && !child.promise().wait.armed) {
        // The nested routine's first step runs as soon as it is awaited.
        child.Resume();
        if (!child.done()) Arm(child.promise().wait);
      } else if (!child.done() && WaitIsOver(child)) {
        child.Resume();
        if (!child.done()) Arm(child.promise().wait);
      }
      return child.done();
    }
  }
  return true;
}

void Scheduler::Advance(Entry& e) {
  try {
    e.routine->Resume();
    while (!e.routine->done()) {
      RoutineWait& w = e.routine->promise().wait;
      if (w.kind == RoutineWait::Kind::Child) {
        // Run the nested routine's first step now; go on at once if it already ended.
        if (!WaitIsOver(*e.routine)) {
          // A child wait has no deadline of its own, so only the flag is set.
          w.armed = true;
          return;
        }
        e.routine->Resume();
        continue;
      }
      Arm(w);
      return;
    }
    e.finished = true;
  } catch (const std::exception& ex) {
    // StartRoutine calls Advance outside the handler in Step, so a throwing first step is caught
    // here.
    Report(e, ex);
    e.finished = true;
  }
}

// The callback may have led to the owner's end, so the life token is checked before the owner is
// read.
void Scheduler::Report(const Entry& e, const std::exception& ex) const {
  std::string who =
      e.ownerLife.expired() ? std::string("(destroyed)") : e.owner->gameObject().name();
  Log::Error("Exception in a scheduled call of '{}': {}", who, ex.what());
}

void Scheduler::Step() {
  stepping_ = true;
  const size_t count = entries_.size();  // entries added while stepping wait for the next step
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.finished) continue;
    if (e.ownerLife.expired() || e.owner->IsDestroyRequested()) {
      e.finished = true;  // a destroyed owner's calls end at once, not only when it is freed
      continue;
    }
    try {
      switch (e.kind) {
        case Kind::Call:
          if (Now(e.unscaled) + kDueTolerance >= e.due) {
            e.finished = true;
            e.fn();
          }
          break;
        case Kind::Repeating:
          if (Now(false) + kDueTolerance >= e.due) {
            // Counts from the old due time, so late frames add no drift. Missed calls are made up
            // one per step: due 1.0, period 0.5 and time 2.1 give calls in this step and the next
            // two, leaving due at 2.5.
            e.due += e.every > 0.0f ? e.every : 0.0;
            // Without a positive period it is called once.
            if (e.every <= 0.0f) e.finished = true;
            e.fn();
          }
          break;
        case Kind::Routine:
          // Only routines check this; plain and repeating calls go on while the object is
          // inactive.
          if (!e.owner->gameObject().activeInHierarchy()) {
            e.finished = true;  // routines end when their object is deactivated
          } else if (WaitIsOver(*e.routine)) {
            Advance(e);
          }
          break;
      }
    } catch (const std::exception& ex) {
      Report(e, ex);
      // A repeating call survives its exception, as its next due time was set before the call.
      if (e.kind != Kind::Repeating) e.finished = true;
    }
  }
  stepping_ = false;
  std::erase_if(entries_, [](const auto& e) { return e->finished || e->ownerLife.expired(); });
}

}  // namespace engine
