// PublishingLog: the publishing subsystem's channel of the engine log ("[publishing] ...").
#pragma once

#include "engine/core/Log.h"

inline constexpr engine::Logger PublishingLog{"publishing"};
