// RunGame::RunGamePlayerState: where the run-phase character is in its one run, in order.
#pragma once

#include <cstdint>

namespace RunGame {

enum class RunGamePlayerState : std::int32_t {
  Idling = 0,    // standing, before the run starts
  Running = 1,   // running forward on the ground
  Jumping = 2,   // the automatic first hop is under way
  Landing1 = 3,  // the end of the first hop; the tap window may be open
  Flying = 4,    // took off, jet flight under way
  Landed = 5,    // back on the ground after the flight; final
};

}  // namespace RunGame
