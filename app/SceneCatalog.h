// SceneCatalog: the scenes oiljet can start, by the name given to --scene. Development scenes
// need --development; the empty name is what a player gets.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Scene.h"

namespace app {

struct SceneEntry {
  std::string name;                             // as given to --scene
  bool developmentOnly;                         // needs --development
  bool usesGameData;                            // reads the master data and saved progress
  std::function<void(engine::Scene&)> install;  // the systems the scene needs
  engine::Scene::Builder build;                 // builds the scene
  int defaultHeadlessFrames;                    // frames run headless when nothing else says
};

// The entry for a --scene name; nullptr with a reason in error when there is none or it needs
// --development.
const SceneEntry* FindScene(const std::string& name, bool development, std::string& error);

}  // namespace app
