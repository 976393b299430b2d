// StageDressingScene: a scene with a fresh game context on small master texts whose stage
// backgrounds a test chooses, the saved stage set, and one object built by the test; its
// creation step and first frame have run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/store/PermanentStore.h"
#include "engine/core/Scene.h"
#include "tests/src/support/MasterTexts.h"
#include "tests/src/support/TempPrefs.h"

namespace testing_support {

class StageDressingScene {
 public:
  StageDressingScene(const std::string& backgrounds, int stageIndex,
                     const std::function<void(engine::Scene&)>& build) {
    prefs.Install(scene);
    MasterTexts(5).Set("stageBackgrounds", backgrounds).Load();
    Store::PermanentStore::Instance().stageIndex = stageIndex;
    scene.Load("stage", build);
    scene.Step(0.1f);
  }

  TempPrefs prefs;      // declared first: the store outlives the scene
  engine::Scene scene;  // the scene under test
};

// Stage backgrounds 1 … 5: each ground once, the decorations in the order forest, snow, desert,
// ocean, forest.
inline const char* kFiveStageBackgrounds = R"([
  {"stageNumber":1,"ground":"黄緑","decoration":"森"},
  {"stageNumber":2,"ground":"水色","decoration":"雪"},
  {"stageNumber":3,"ground":"オレンジピンク","decoration":"砂漠"},
  {"stageNumber":4,"ground":"ミント","decoration":"海"},
  {"stageNumber":5,"ground":"ピンク","decoration":"森"}])";

// The index of the one object shown, -1 when none is, -2 when several are.
inline int ShownIndex(const std::vector<engine::GameObject*>& objects) {
  int shown = -1;
  for (size_t i = 0; i < objects.size(); ++i)
    if (objects[i]->activeSelf()) shown = shown == -1 ? int(i) : -2;
  return shown;
}

}  // namespace testing_support
