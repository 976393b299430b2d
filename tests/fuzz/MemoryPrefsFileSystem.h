// MemoryPrefsFileSystem: a preference store's file system held in memory — one file, no folder,
// every write works — so that a fuzz target can load and save records at full speed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsFileSystem.h"

namespace fuzzing {

class MemoryPrefsFileSystem : public engine::PrefsFileSystem {
 public:
  engine::PrefsReadResult ReadFile(const std::filesystem::path&) override {
    engine::PrefsReadResult read;
    if (!written_.empty()) {
      read.status = engine::PrefsReadResult::Status::Ok;
      read.text = written_;
    }
    return read;
  }
  engine::PrefsIoResult WriteAndReplace(const std::filesystem::path&,
                                        std::string_view text) override {
    written_ = text;
    return {};
  }
  engine::PrefsMoveResult MoveAside(const std::filesystem::path& file) override {
    written_.clear();
    return {file, {}};
  }
  engine::PrefsIoResult CreateDirectories(const std::filesystem::path&) override { return {}; }

 private:
  std::string written_;  // the file's bytes; empty: no file
};

}  // namespace fuzzing
