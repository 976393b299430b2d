// WorkerController: owns the stage's workers. At start it switches on every worker whose saved
// record says it is active and gives each worker an idle spot in a row beside the others.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

class Worker;

class WorkerController : public engine::Behaviour {
 public:
  std::vector<engine::Ref<Worker>> workers;            // the stage's workers, in index order
  engine::Ref<engine::Transform> destinationWhenIdle;  // the middle of the idle row

  // Gives worker workerIndex its index and this controller, puts it on its idle spot, switches
  // it on and marks its saved record active.
  void ActivateWorker(int workerIndex);
  // The idle spot of a worker: index 0 at destinationWhenIdle, then one unit to -x, one to +x,
  // two to -x, ...
  engine::Vec3 GetIdlingPosition(int workerIndex) const;
  // -1 for an odd index, +1 for an even one: which side of the row a worker takes.
  static float SideOf(int workerIndex) { return workerIndex % 2 != 0 ? -1.0f : 1.0f; }

 protected:
  void Start() override;
};
