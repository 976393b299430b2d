// WallClock: the date and time the game reads, in whole seconds since 1970 (UTC). Without one on
// the scene, Now() is the system clock. A recorded session and its replay install one pinned to
// the session's start: it reads that start plus the real time the host has fed the scene, so the
// replay reads the times its recording read. Depends on engine/core's Scene and Time.
#pragma once

#include <cstdint>

namespace engine {

class Time;

class WallClock {
 public:
  explicit WallClock(std::int64_t startSeconds) : startSeconds_(startSeconds) {}

  // The active scene's clock, or the system clock when no scene has one.
  static std::int64_t Now();
  // The system clock.
  static std::int64_t SystemNow();

  // The start plus the whole seconds of real time fed to the scene so far.
  std::int64_t Read(const Time& time) const;
  std::int64_t startSeconds() const { return startSeconds_; }

 private:
  std::int64_t startSeconds_;  // the pinned start, seconds since 1970 (UTC)
};

}  // namespace engine
