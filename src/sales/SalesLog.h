// SalesLog: the direct sales and fruit areas' channel of the engine log ("[sales] ...").
#pragma once

#include "engine/core/Log.h"

inline constexpr engine::Logger SalesLog{"sales"};
