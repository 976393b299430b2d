// TempPrefs: a preference store in a fresh temporary folder, handed to PlayerPrefsRepository for
// the life of a test and removed afterwards.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/store/PlayerPrefsRepository.h"
#include "engine/prefs/PreferenceStore.h"

namespace testing_support {

class TempPrefs {
 public:
  TempPrefs() {
    std::string pattern = (std::filesystem::temp_directory_path() / "oiljet-prefs-XXXXXX").string();
    directory_ = mkdtemp(pattern.data());
    Open();
  }
  ~TempPrefs() {
    PlayerPrefsRepository::SetPreferenceStore(nullptr);
    store_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  TempPrefs(const TempPrefs&) = delete;
  TempPrefs& operator=(const TempPrefs&) = delete;

  // Drops the store in memory and opens the folder again, as a new process would.
  void Reopen() {
    PlayerPrefsRepository::SetPreferenceStore(nullptr);
    store_.reset();
    Open();
  }

  engine::PreferenceStore& store() { return *store_; }
  const std::filesystem::path& directory() const { return directory_; }

 private:
  void Open() {
    store_ = std::make_unique<engine::PreferenceStore>(directory_, nullptr,
                                                       engine::PrefsWriteMode::Synchronous);
    PlayerPrefsRepository::SetPreferenceStore(store_.get());
  }

  std::filesystem::path directory_;                 // the temporary folder
  std::unique_ptr<engine::PreferenceStore> store_;  // the open store
};

}  // namespace testing_support
