// WebHost: runs the game in a browser page, on two canvases (WebCanvas) in the same box: the UI
// on #canvas, see-through and at the device's full resolution, over the 3D scene on #scene,
// drawn at no more than two device pixels per CSS pixel times the quality level's render scale
// and stretched by the browser, so the scene's fill stays within what a phone draws at 30 frames
// a second while text stays sharp. A FrameTimeGovernor on the real frame times steps down while
// frames run late (render scale, then shadows, then the scene at about the CSS resolution, last
// the UI at two device pixels per CSS pixel) and back up when there is room. Frames come from
// requestAnimationFrame (emscripten_set_main_loop) and run at
// the scene's target frame rate (AnimationFrameGate). The first touch (or the mouse) on #canvas
// is the pointer (PrimaryPointer), and the page's safe-area insets (asked of
// Module.hostSafeArea, in CSS pixels of the canvas) become the screen's safe area. The game
// draws its first frame and then waits until the page's tap-to-play calls host_play(). A
// hidden page stops the loop, runs the game's application-pause path and HostOptions::onHidden
// (the durable save); so does pagehide. While saving fails, SaveNotice says so.
// Depends on emscripten's html5 API and the engine's platform pieces.
#pragma once

#include "engine/platform/HostOptions.h"

namespace engine {
class Scene;
}

namespace engine::platform {

// Hands the page's animation frames to the game. Returns only when the browser has no WebGL 2
// (kExitNoWindow); otherwise the page keeps running the game after main has returned to the
// browser, and the scene and everything the options reach must stay alive for the page's life.
int RunWeb(Scene& scene, const HostOptions& options);

}  // namespace engine::platform
