// DonutsFactoryRig: a donut factory as the headless tests need it — its controller, two source
// storages, the machine's path, the output container, a put point for workers and, if asked, a
// legacy or chimney model with the chocolate flavour worker — registered with the idle
// registry (and the game shell, so that the saved list has a record for it), which also gets
// plain donut templates (a tagged Collectable of the kind with a
// trigger sphere).
#pragma once

#include <memory>
#include <string>

#include "data/ItemTypeExtension.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"
#include "engine/physics/SphereCollider.h"
#include "game/Collectable.h"
#include "game/Game.h"
#include "game/IdleGameRegistry.h"
#include "production/DonutsFactory.h"
#include "production/DonutsFactoryModel.h"
#include "production/DonutsFactorySourceStorage.h"
#include "production/FactoryController.h"

namespace testing_support {

// A tagged item of a kind with a trigger sphere as its pick-up volume.
inline engine::PrefabRef ItemPrefab(ItemType kind) {
  return engine::Prefab::Make(
      "Item" + std::to_string(static_cast<int>(kind)), [kind](engine::GameObject& root) {
        root.SetTag(Collectable::Tag);
        root.AddComponent<Collectable>().itemType = kind;
        root.AddComponent<engine::SphereCollider>(engine::Vec3(0.0f), 0.3f).SetIsTrigger(true);
      });
}

// Gives the registry a template for every donut kind.
inline void AddDonutPrefabs(IdleGameRegistry& idle) {
  idle.donutPrefabs.clear();
  for (ItemType kind : ItemTypeExtension::DonutItemTypes())
    idle.donutPrefabs.push_back(ItemPrefab(kind));
}

// What a test may ask of the factory's model.
enum class RigModel { None, Legacy, Chimney };

// The factory's parts.
struct DonutsFactoryRig {
  DonutsFactory* factory = nullptr;            // the machine
  FactoryController* controller = nullptr;     // its pacing
  DonutsFactoryModel* model = nullptr;         // its grade-1 model, or null
  engine::GameObject* flavorWorker = nullptr;  // the chocolate flavour worker of a legacy model
};

// A factory at position making donutIndex, with its record factoryIndex, appended to the
// registry's factories. Call it inside IdleField's extra (while the scene is built).
inline DonutsFactoryRig AddDonutsFactory(engine::Scene& s, IdleGameRegistry& idle,
                                         const engine::Vec3& position, int factoryIndex = 0,
                                         int donutIndex = 1, RigModel model = RigModel::None) {
  DonutsFactoryRig rig;
  auto& go = s.CreateGameObject("DonutsFactory" + std::to_string(factoryIndex));
  go.transform().SetPosition(position);
  rig.controller = &go.AddComponent<FactoryController>();
  rig.factory = &go.AddComponent<DonutsFactory>();
  rig.controller->factory = rig.factory;
  rig.factory->factoryController = rig.controller;
  rig.factory->factoryIndex = factoryIndex;
  rig.factory->donutIndex = donutIndex;
  for (const char* name : {"FlourStorage", "ToppingStorage"})
    rig.factory->sourceStorages.emplace_back(
        &s.CreateGameObject(name, &go.transform()).AddComponent<DonutsFactorySourceStorage>());
  rig.factory->processingContainer = &s.CreateGameObject("Processing", &go.transform()).transform();
  rig.factory->distributionsContainer =
      &s.CreateGameObject("Distributions", &go.transform()).transform();
  auto& put = s.CreateGameObject("WorkerPutFlourPoint", &go.transform());
  put.transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
  rig.factory->workerPutFlourPoint = &put.transform();
  if (model != RigModel::None) {
    auto& modelObject = s.CreateGameObject("Model", &go.transform());
    rig.model = &modelObject.AddComponent<DonutsFactoryModel>();
    rig.model->isChimneyVersion = model == RigModel::Chimney;
    if (model == RigModel::Legacy) {
      auto controller = std::make_shared<engine::AnimatorController>("Flavour");
      controller->AddState(DonutsFactoryModel::FlavoringState, 1.0f, false);
      auto& worker = s.CreateGameObject("FlavorWorkerChocolate", &modelObject.transform());
      auto& chocolate = rig.model->PartsOf(DonutsFactoryModel::Flavor::Chocolate);
      chocolate.worker = &worker;
      chocolate.animator = &worker.AddComponent<engine::Animator>(controller);
      worker.SetActive(false);
      rig.flavorWorker = &worker;
    } else {
      rig.model->snappingDonutContainer = &s.CreateGameObject("Snapper", &modelObject.transform());
    }
    rig.factory->modelsByGrade = {nullptr, rig.model};
  }
  idle.donutsFactories.emplace_back(rig.factory);
  AddDonutPrefabs(idle);
  // The game shell sizes the saved factory list from the registry's factories.
  if (Game* game = Game::Instance(s)) game->idleGameController = &idle;
  return rig;
}

}  // namespace testing_support
