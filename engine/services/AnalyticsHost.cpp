/*
 * Ties the start of analytics to an object waking in the scene.
 */
#include "engine/services/AnalyticsHost.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/services/AnalyticsService.h"

namespace engine {

void AnalyticsHost::Awake() {
  // A scene without the service is tolerated, and a second host changes nothing, since Initialize
  // acts once.
  if (auto* analytics = scene().Get<AnalyticsService>()) analytics->Initialize();
  if (!transform().parent()) scene().DontDestroyOnLoad(gameObject());
}

}  // namespace engine
