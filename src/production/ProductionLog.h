// ProductionLog: the production subsystem's channel of the engine log ("[production] ...").
#pragma once

#include "engine/core/Log.h"

inline constexpr engine::Logger ProductionLog{"production"};
