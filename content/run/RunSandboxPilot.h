// RunSandboxPilot: plays the run sandbox's one run through the real pointer — it starts the run,
// presses when the tap window opens (a Perfect tap), holds the finger through the flight and lets
// go at the landing; it also fills the fuel at take-off, as the run controller will.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace RunGame {
class RunGamePlayerController;
}

namespace content {

class SandboxFuelTank;

class RunSandboxPilot : public engine::Behaviour {
 public:
  engine::Ref<RunGame::RunGamePlayerController> runner;  // the runner it plays
  engine::Ref<SandboxFuelTank> fuel;                     // filled at take-off
  float startDelay = 0.5f;                               // seconds before the run starts

 protected:
  void Start() override;
};

}  // namespace content
