// RunGame::TapTimingJudge: how well the take-off tap was timed; it scales the flight distance.
#pragma once

#include <cstdint>

namespace RunGame {

enum class TapTimingJudge : std::int32_t {
  Perfect = 0,  // at the end of the first hop
  Great = 1,    // just after the Perfect window
  Good = 2,     // any later
};

}  // namespace RunGame
