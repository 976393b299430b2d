// WindowedHost: runs the game in a desktop window (540 x 960 portrait by default, resizable):
// the mouse feeds the scene's Input as the finger, frames are paced to the scene's target
// frame rate on top of vsync, losing focus or minimising pauses the game, and closing the
// window (or SIGTERM / SIGINT, see QuitSignals) quits cleanly through HostOptions::onQuit (which
// flushes the preference store). While saving fails, a notice says so once (SaveNotice). A
// development overlay (HostOptions::overlay) gets every key and, while open, the input it wants,
// and draws over the game.
#pragma once

#include "engine/platform/HeadlessHost.h"
#include "engine/platform/HostOptions.h"

namespace engine {
class Scene;
}

namespace engine::platform {

// Runs until the window is closed (or a frame / time limit of the options, or a quit signal);
// returns an exit code (kExitNoWindow when no window could be opened, kExitSaveFailed when the
// quit save failed).
int RunWindowed(Scene& scene, const HostOptions& options);

}  // namespace engine::platform
