// BotLog: the bot's channel of the engine log ("[bot] ...").
#pragma once

#include "engine/core/Log.h"

namespace bot {

inline constexpr engine::Logger BotLog{"bot"};

}  // namespace bot
