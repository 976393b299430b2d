// TapTimingJudge: how well the take-off tap was timed, best first. The numbers are fixed.
#pragma once

#include <cstdint>

namespace RunGame {

enum class TapTimingJudge : std::int32_t {
  Perfect = 0,
  Great = 1,
  Good = 2,
};

}  // namespace RunGame
