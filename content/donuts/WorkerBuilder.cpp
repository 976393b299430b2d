/*
 * Builds a "Workers" root that carries the controller, then a body per worker with its navigation
 * agent, logic, character models and flour anchor. The bodies hang under that root, and both the
 * controller and the returned parts list them in index order. A count of zero leaves a controller
 * with no workers.
 */
#include "content/donuts/WorkerBuilder.h"

#include <array>
#include <string>

#include "content/common/Palette.h"
#include "content/common/ShapeKit.h"
#include "content/donuts/DonutChainFigures.h"
#include "content/donuts/DonutPalette.h"
#include "engine/nav/NavAgent.h"
#include "player/HumanAnimation.h"
#include "workers/Worker.h"
#include "workers/WorkerController.h"

namespace content {

namespace {
using engine::Vec3;
}  // namespace

WorkerParts BuildWorkers(engine::GameObject& parent, const Vec3& idleSpot, const WorkerTuning& t) {
  WorkerParts built;
  engine::GameObject& root = AddAnchor(parent, "Workers", Vec3(0.0f));
  auto& controller = root.AddComponent<WorkerController>();
  controller.destinationWhenIdle = &AddAnchor(root, "DestinationWhenIdle", idleSpot).transform();
  built.controller = &controller;
  // One mesh set serves every model: two workers with four outfits make eight figures from it.
  const FigureMeshes people;
  // One outfit per human variant: the default crew wears the chain's pink.
  const std::array<FigureOutfit, 4> looks = {{
      {donut_palette::FactoryTrim, palette::Trousers, palette::White, true, false, true},
      {palette::Teal, palette::Trousers, palette::Gold, true, false, true},
      {palette::Royal, palette::Trousers, palette::White, false, false, true},
      {palette::Gold, palette::Trousers, palette::White, true, false, false},
  }};
  for (int i = 0; i < t.count; ++i) {
    engine::GameObject& body = AddAnchor(root, "Worker" + std::to_string(i), idleSpot);
    auto& agent = body.AddComponent<engine::NavAgent>();
    agent.SetStoppingDistance(t.stoppingDistance);
    auto& worker = body.AddComponent<Worker>();
    worker.workerAgent = &agent;
    // Slots run in the same order as looks, so index v picks an outfit and the field that receives
    // its model. Change both lists together.
    std::array<engine::Ref<HumanAnimation>*, 4> models = {
        &worker.modelDefault, &worker.modelVariant1, &worker.modelVariant2, &worker.modelVariant3};
    for (size_t v = 0; v < looks.size(); ++v) {
      HumanAnimation& model =
          BuildWorkerModel(body, "Model" + std::to_string(v), looks[v], t.modelScale, people);
      // Variant 0 starts as the visible one; the other three would otherwise overlap it at the
      // same spot.
      model.gameObject().SetActive(v == 0);
      *models[v] = &model;
    }
    worker.workerFlourContainer = &AddAnchor(body, "FlourContainer", Vec3(0.0f)).transform();
    // Switched off last, once the components and references are in place.
    body.SetActive(false);
    controller.workers.emplace_back(worker);
    built.workers.push_back(&worker);
  }
  return built;
}

}  // namespace content
