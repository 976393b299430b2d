// Effects: the recipes of the game's fourteen sound effects, each a short synthesised sound made
// for where the game plays it. The same recipe always gives the same samples (seeded noise).
#pragma once

#include <span>

#include "tools/sfxgen/Signal.h"

namespace sfxgen {

struct EffectRecipe {
  const char* file;     // path under the sounds folder, e.g. "se/grade_up.wav"
  const char* purpose;  // what it is for, for the generator's listing
  bool loop;            // played looped: it must join end to start without a click
  Signal (*make)();     // builds the sound
};

// Every effect, in the order of the sound manager's list.
std::span<const EffectRecipe> Effects();

}  // namespace sfxgen
