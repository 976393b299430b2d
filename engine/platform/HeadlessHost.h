// HeadlessHost: runs the game with no window: fixed frame steps of one frame at the target rate
// (1/30 s when the rate is -1), for a number of frames or until a game time, optionally
// writing a PNG of what a player would see at a given game time (EGL surfaceless; without EGL
// the run goes on without pictures and says so once).
#pragma once

#include "engine/platform/HostOptions.h"

namespace engine {
class Scene;
}

namespace engine::platform {

// Exit codes of the hosts.
inline constexpr int kExitOk = 0;
inline constexpr int kExitScreenshotFailed = 1;  // the picture could not be written
inline constexpr int kExitNoWindow = 2;          // no window or GL context could be opened

// Runs the scene headless as the options say; returns an exit code. With no frame or time
// limit it stops after the picture, or when quitRequested says so.
int RunHeadless(Scene& scene, const HostOptions& options);

}  // namespace engine::platform
