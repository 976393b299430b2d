/*
 * Ties the stage's workers to their saved records by list position. The start pass covers the
 * indices both lists share and sends each active one through the same activation as a direct call,
 * which writes the flag back to the record.
 */
#include "workers/WorkerController.h"

#include "data/store/PermanentStore.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"
#include "production/ProductionLog.h"
#include "workers/Worker.h"

void WorkerController::Start() {
  const auto& records = Store::PermanentStore::Instance().workers;
  // A worker placed in the scene without a saved record stays as the scene has it.
  for (size_t i = 0; i < workers.size() && i < records.size(); ++i)
    if (records[i].isActive) ActivateWorker(static_cast<int>(i));
}

void WorkerController::ActivateWorker(int workerIndex) {
  if (workerIndex < 0 || workerIndex >= static_cast<int>(workers.size()))
    throw engine::ArgumentOutOfRangeException("workerIndex");
  // An empty slot is skipped silently and its record stays as it was, while an index outside the
  // list throws.
  Worker* worker = workers[static_cast<size_t>(workerIndex)].Get();
  if (!worker) return;
  worker->SetWorkerIndex(workerIndex);
  worker->SetController(*this);
  const engine::Vec3 spot = GetIdlingPosition(workerIndex);
  worker->transform().SetPosition(spot);
  if (auto* agent = worker->workerAgent.Get()) agent->Warp(spot);
  // Switched on last, so that code run on activation finds the index, controller and position
  // already set.
  worker->gameObject().SetActive(true);
  auto& records = Store::PermanentStore::Instance().workers;
  if (workerIndex < static_cast<int>(records.size()))
    records[static_cast<size_t>(workerIndex)].isActive = true;
  else
    ProductionLog.Warning("worker {} has no saved record; it works without one", workerIndex);
}

engine::Vec3 WorkerController::GetIdlingPosition(int workerIndex) const {
  const engine::Vec3 origin =
      destinationWhenIdle ? destinationWhenIdle->position() : engine::Vec3(0);
  // Integer division makes the pairs: index 3 gives -1 * (4 / 2) = -2, index 4 gives +1 * (5 / 2)
  // = +2.
  return origin +
         engine::Vec3(SideOf(workerIndex) * static_cast<float>((workerIndex + 1) / 2), 0.0f, 0.0f);
}
