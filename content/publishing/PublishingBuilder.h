// PublishingBuilder: the publishing layer of the game scene, and the service stand-ins under it.
// InstallPublishingServices puts the ad mediation, attribution and analytics stand-ins and their
// record (ServiceLog) on a scene, configured from the publishing settings and the analytics keys;
// BuildPublishing makes the facade's object (LumbraPublishing with the ad timer and the three ad
// units, kept across scene loads; a reload's copy removes itself) and the AdTimeObserver of the
// idle game. The game shell and the run controller track the stage's progression events through
// the facade themselves.
#pragma once

#include <filesystem>

#include "content/publishing/PublishingSettings.h"
#include "publishing/GameAnalyticsSettings.h"

namespace engine {
class Scene;
}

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
// The publishing layer of the game scene.
void BuildPublishing(engine::Scene& scene);

}  // namespace content
