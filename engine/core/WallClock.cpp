/*
 * Looks the clock up anew on each call, so a change of active scene takes effect at the next read.
 */
#include "engine/core/WallClock.h"

#include <cmath>
#include <ctime>

#include "engine/core/Scene.h"

namespace engine {

std::int64_t WallClock::Now() {
  if (const Scene* scene = Scene::Active())
    if (const WallClock* clock = scene->Get<WallClock>()) return clock->Read(scene->time());
  return SystemNow();
}

std::int64_t WallClock::SystemNow() {
  return static_cast<std::int64_t>(std::time(nullptr));
}

std::int64_t WallClock::Read(const Time& time) const {
  // A start of 100 with 2.9 s fed reads 102.
  return startSeconds_ + static_cast<std::int64_t>(std::floor(time.realtimeSinceStartup()));
}

}  // namespace engine
