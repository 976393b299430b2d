// ReplayHost (--replay): plays a recorded session (ReplayFile) again headless, at full speed.
// Before each frame it does what the recording's host did between frames: feeds Input the
// frame's pointer events, hands the UI its keyboard text, resizes the screen, pauses or resumes
// the application — all in their recorded order — then steps the frame with the recorded frame
// time. Events fed during a frame by a system before Input (the bot) land in the same queue
// before it is sampled, so they are fed the same way. After the recorded last frame it quits
// as the headless host does (onQuit, then kExitSaveFailed when the quit save failed). SIGTERM and
// SIGINT end it early. The scene is built from the header's seed and the host options carry its
// screen (the caller sets both); nothing here reads a clock.
#pragma once

#include "engine/platform/HostOptions.h"

namespace engine {
class Scene;
}

namespace engine::platform {

class ReplayFile;

// Plays `replay` into the scene; returns the headless host's exit codes.
int RunReplay(Scene& scene, const HostOptions& options, const ReplayFile& replay);

}  // namespace engine::platform
