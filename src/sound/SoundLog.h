// SoundLog: the sound subsystem's channel of the engine log ("[sound] ...").
#pragma once

#include "engine/core/Log.h"

inline constexpr engine::Logger SoundLog{"sound"};
