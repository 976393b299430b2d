// WorkerBuilder: the donut chain's workers — each a body with a navigation agent, the worker
// logic, a carried-stack container between its hands and one character model per human variant
// (aproned figures in the chain's colours) — and the WorkerController that owns them, with the
// middle of their idle row. Workers are built switched off; the controller switches on those
// whose saved record says so.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

class Worker;
class WorkerController;

namespace content {

// Authored values of the workers.
struct WorkerTuning {
  int count = 2;                   // workers in the scene
  float modelScale = 2.2f;         // the rig is about 1.8 tall
  float stoppingDistance = 0.05f;  // the agent stops this close to its destination
};

// What was built.
struct WorkerParts {
  WorkerController* controller = nullptr;  // owns the workers
  std::vector<Worker*> workers;            // in index order, switched off
};

WorkerParts BuildWorkers(engine::GameObject& parent, const engine::Vec3& idleSpot,
                         const WorkerTuning& tuning = {});

}  // namespace content
