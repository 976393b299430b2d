// RunTuning: the authored values of the run-phase flight and its character — running speed, the
// first hop, the tap windows, the jet and the run phase's gravity — and ApplyRunTuning, which sets
// them on the runner and the scene's physics. With these values every shipped jetpack grade
// (100 to 975 m) flies in about 2.5 to 8 s, never higher than 30 m, with the jet lifting harder
// than gravity pulls (the case the flight computation lands exactly on its target).
#pragma once

namespace engine {
class Scene;
}
namespace RunGame {
class RunGamePlayerController;
}

namespace content {

struct RunTuning {
  float speed = 10.0f;             // running speed, m/s (about 2 body lengths a second)
  float firstJumpDistance = 8.0f;  // the automatic hop: 0.8 s, 1.2 m high at this gravity
  // The tap windows, for a person's hand (a timing error of about 80 ms): Perfect is that error
  // either side of the hop's end, and Great takes a press up to 0.32 s late; a runner who brakes
  // to a stop without a tap covers 0.25 s of hop time past the Perfect window, so it stops just
  // inside Good, and Good stays a judgement a tap can get.
  float perfectTimingDuration = 0.16f;  // the Perfect window, centred on the hop's end, s
  float greatTimingDuration = 0.24f;    // the Great window after it, s
  float jetPower = 25.0f;               // the jet's push, m/s^2
  float jetAngle = 15.0f;               // degrees from the vertical towards the front
  // The highest apex of a flight, m: low enough that the flying view keeps the character 90 px
  // tall on a 960 px screen with the ground beneath it in view.
  float maxModelPositionY = 30.0f;
  float jetDurationRatio = 0.005f;  // seconds of jet (fuel) per metre of flight
  float gravityY = -15.0f;          // the run phase's gravity, m/s^2
};

// Sets the tuning on the runner, and the gravity on the scene's physics world.
void ApplyRunTuning(engine::Scene& scene, RunGame::RunGamePlayerController& controller,
                    const RunTuning& tuning = {});

}  // namespace content
