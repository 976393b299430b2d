// PosixPrefsFileSystem: the preference store's files on a POSIX file system. A save writes
// "<file>.tmp", fsyncs it, renames it over the file and fsyncs the folder. Each step is a
// virtual hook returning 0 or an errno value, so fault tests can fail any one of them while the
// cleanup around them stays the real one. Depends on PrefsFileSystem.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/prefs/PrefsFileSystem.h"

namespace engine {

class PosixPrefsFileSystem : public PrefsFileSystem {
 public:
  PrefsReadResult ReadFile(const std::filesystem::path& file) override;
  PrefsIoResult WriteAndReplace(const std::filesystem::path& file, std::string_view text) override;
  PrefsMoveResult MoveAside(const std::filesystem::path& file) override;
  PrefsIoResult CreateDirectories(const std::filesystem::path& directory) override;

 protected:
  // The steps of WriteAndReplace; each returns 0 or the errno value of its failure.
  virtual int OpenForWrite(const std::filesystem::path& file, int& fd);
  virtual int WriteAll(int fd, std::string_view text);
  virtual int SyncFile(int fd);
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual int SyncDirectory(const std::filesystem::path& directory);
};

}  // namespace engine
