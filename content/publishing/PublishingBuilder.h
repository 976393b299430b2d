// PublishingBuilder: the publishing layer of the game scene, and the service stand-ins under it.
// InstallPublishingServices puts the ad mediation, attribution and analytics stand-ins and their
// record (ServiceLog) on a scene, configured from the publishing settings and the analytics keys;
// BuildPublishing makes the facade's object (LumbraPublishing with the ad timer and the three ad
// units, kept across scene loads; a reload's copy removes itself), the AdTimeObserver of the idle
// game, and connects the stage-start and stage-complete hooks to the analytics progression events.
#pragma once

#include <filesystem>

#include "content/publishing/PublishingSettings.h"
#include "publishing/GameAnalyticsSettings.h"

namespace engine {
class Scene;
}
class Game;

namespace content {

// The ad timer as authored: on, and in development builds too (never in an editor).
inline constexpr bool AdTimerAutoPlay = true;
inline constexpr bool AdTimerEnabledInEditor = false;
inline constexpr bool AdTimerEnabledInDevelopmentBuild = true;

// Installs the stand-ins with the settings, recording to recordFile (empty: in memory); the
// settings stay on the scene for BuildPublishing. With openMediationDebugger the debugger opens
// once the ad service has initialised and its first loads had time to finish.
void InstallPublishingServices(engine::Scene& scene, const PublishingSettings& settings,
                               const Lumbra::GameAnalyticsSettings& keys,
                               const std::filesystem::path& recordFile,
                               bool openMediationDebugger = false);
// What BuildPublishing needs when the scene has no stand-ins yet (tests): the default settings,
// recording in memory.
void EnsurePublishingServices(engine::Scene& scene);
// The publishing layer of the game scene; game's stage hooks are connected to it.
void BuildPublishing(engine::Scene& scene, Game& game);

}  // namespace content
