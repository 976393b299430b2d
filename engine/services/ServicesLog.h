// ServicesLog: the channels of the engine log that the service stand-ins write on — "[ads] ..."
// for the ad mediation service, "[services] ..." for the recorder, attribution and analytics.
#pragma once

#include "engine/core/Log.h"

namespace engine {

inline constexpr Logger AdsLog{"ads"};
inline constexpr Logger ServicesLog{"services"};

}  // namespace engine
