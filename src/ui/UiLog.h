// UiLog: the panels' channel of the engine log ("[ui] ...").
#pragma once

#include "engine/core/Log.h"

inline constexpr engine::Logger UiLog{"ui"};
