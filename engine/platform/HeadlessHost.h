// HeadlessHost: runs the game with no window: fixed frame steps of one frame at the target rate
// (1/30 s when the rate is -1), for a number of frames or until a game time, optionally
// writing a PNG of what a player would see at a given game time (EGL surfaceless; without EGL
// the run goes on without pictures and says so once). SIGTERM and SIGINT end the run as its
// limits do, through onQuit (see QuitSignals); the save-failure notice is shown as in a window.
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
inline constexpr int kExitSaveFailed = 3;        // the quit save failed: progress is not saved

// Runs the scene headless as the options say; returns an exit code (kExitSaveFailed, when
// saveFailure reports a failure after onQuit, before kExitScreenshotFailed). With no frame or
// time limit it stops after the picture, when quitRequested says so, or on SIGTERM / SIGINT.
int RunHeadless(Scene& scene, const HostOptions& options);

// The end of every host's run: calls onQuit, then gives kExitSaveFailed (with an error line) when
// saveFailure reports that the quit save failed, else `code`.
int FinishRun(const HostOptions& options, int code);

}  // namespace engine::platform
