// GameLog: the game shell's channel of the engine log ("[game] ...").
#pragma once

#include "engine/core/Log.h"

inline constexpr engine::Logger GameLog{"game"};
