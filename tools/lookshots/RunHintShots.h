// RunHintShots: lookshots' pictures of the run phase's hints, played through the pointer on the
// game scene: the first flight's card, the first flight pressed and held, the timing ring closing
// in and lit for Perfect, "Too early!", the HOLD prompt, the failed card's hold advice and the
// BEST wall beside the lane.
#pragma once

#include <filesystem>

namespace lookshots {

// Writes the pictures into dir (their records under dir/data); whether every one was written.
// Each picture's path is printed once written.
bool RunHintShots(const std::filesystem::path& dir, const std::filesystem::path& resources);

}  // namespace lookshots
