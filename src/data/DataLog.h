// DataLog: the data subsystem's channel of the engine log ("[data] ...").
#pragma once

#include "engine/core/Log.h"

inline constexpr engine::Logger DataLog{"data"};
