// AnalyticsHost: the analytics service's object in the scene. When it wakes it initialises the
// scene's AnalyticsService and, as a root object, is kept across scene loads, like the service.
// Depends on engine/core and AnalyticsService.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class AnalyticsHost : public Behaviour {
 public:
  // The name the host object carries.
  static constexpr const char* kObjectName = "GameAnalytics";

 protected:
  void Awake() override;
};

}  // namespace engine
