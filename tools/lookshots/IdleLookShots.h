// IdleLookShots: the idle phase's pictures of the look pass — the stage clear (15: its banner and
// the oil flying into the jetpack, 16: the walk with the jetpack on), 17: the character under the
// player shop's fading awning, 18: a busy field on a tall notched phone (1080 × 2400, safe area
// cut 90 px at the top and 60 px at the bottom) with the character by the field's far edge, and
// the guide arrow after the tutorial (19: at the screen's edge, 20: over the place it points to).
#pragma once

#include <filesystem>

namespace lookshots {

// Writes the pictures into dir, each scene's record in its own folder under dir/data; whether
// every picture was written.
bool IdleLookShots(const std::filesystem::path& dir, const std::filesystem::path& resources);

}  // namespace lookshots
