// TempPrefs: a preference store in a fresh temporary folder for the life of a test, removed
// afterwards. It keeps a small scene of its own with a fresh game context over the store, so a
// test of the records needs nothing else; a test that builds its own scene calls Install on it
// (declare TempPrefs first: the store outlives the scene).
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/store/PlayerPrefsRepository.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/GameContext.h"

namespace testing_support {

class TempPrefs {
 public:
  TempPrefs() {
    std::string pattern = (std::filesystem::temp_directory_path() / "oiljet-prefs-XXXXXX").string();
    directory_ = mkdtemp(pattern.data());
    Open();
    Install(context_);
  }
  ~TempPrefs() {
    store_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  TempPrefs(const TempPrefs&) = delete;
  TempPrefs& operator=(const TempPrefs&) = delete;

  // Gives scene a fresh game context whose records go to this store.
  void Install(engine::Scene& scene) {
    InstallGameContext(scene, store_);
    scenes_.push_back(&scene);
  }

  // Drops the store in memory and opens the folder again, as a new process would.
  void Reopen() {
    for (engine::Scene* scene : scenes_)
      PlayerPrefsRepository::Attach(*scene, nullptr);
    store_.reset();
    Open();
    for (engine::Scene* scene : scenes_)
      PlayerPrefsRepository::Attach(*scene, store_);
  }

  engine::PreferenceStore& store() { return *store_; }
  const std::filesystem::path& directory() const { return directory_; }

 private:
  void Open() {
    store_ = std::make_shared<engine::PreferenceStore>(directory_, nullptr,
                                                       engine::PrefsWriteMode::Synchronous);
  }

  std::filesystem::path directory_;                 // the temporary folder
  std::shared_ptr<engine::PreferenceStore> store_;  // the open store
  engine::Scene context_;                           // the records' own scene
  std::vector<engine::Scene*> scenes_;              // scenes whose context uses the store
};

}  // namespace testing_support
