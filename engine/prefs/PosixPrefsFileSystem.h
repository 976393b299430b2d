// PosixPrefsFileSystem: the preference store's files on a POSIX file system. A save creates a
// temporary of a fresh name beside the file (O_CREAT | O_EXCL | O_NOFOLLOW, so no planted file or
// link is ever opened), writes and fsyncs it, renames it over the file and fsyncs the folder. A
// folder that another user owns or may write is refused. Every system call is a virtual hook
// returning 0 or an errno value, so fault tests can fail any one of them and a power-cut double
// can run the real sequence on a disk held in memory. Depends on PrefsFileSystem and WholeFile.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WholeFile.h"
#include "engine/prefs/PrefsFileSystem.h"

namespace engine {

class PosixPrefsFileSystem : public PrefsFileSystem {
 public:
  PrefsReadResult ReadFile(const std::filesystem::path& file) override;
  PrefsIoResult WriteAndReplace(const std::filesystem::path& file, std::string_view text) override;
  PrefsMoveResult MoveAside(const std::filesystem::path& file) override;
  PrefsIoResult CreateDirectories(const std::filesystem::path& directory) override;
  void RemoveLeftovers(const std::filesystem::path& file) override;

  // What a path names, as lstat sees it.
  enum class Kind { Missing, Folder, OwnFile, Other };

 protected:
  // The system calls the operations above are made of.
  virtual int ReadWhole(const std::filesystem::path& file, WholeFileRead& read);
  // Creates a new file for writing, 0600 whatever the umask; EEXIST when the name is taken.
  virtual int CreateExclusive(const std::filesystem::path& file, int& fd);
  virtual int WriteAll(int fd, std::string_view text);
  virtual int SyncFile(int fd);
  virtual int CloseFile(int fd);
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  // Renames without replacing an existing target; EEXIST when the target exists.
  virtual int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual int RemoveFile(const std::filesystem::path& file);
  virtual int SyncDirectory(const std::filesystem::path& directory);
  // Makes one folder: 0700 whatever the umask when ownerOnly, else 0755 less the umask.
  virtual int MakeFolder(const std::filesystem::path& folder, bool ownerOnly);
  virtual int KindOf(const std::filesystem::path& path, Kind& kind);
  // The owner and permission bits of the folder a path leads to (links followed).
  virtual int FolderOwnerAndMode(const std::filesystem::path& folder, unsigned& owner,
                                 unsigned& mode);
  virtual int ListFolder(const std::filesystem::path& folder, std::vector<std::string>& names);
  // The user this process writes as.
  virtual unsigned CurrentUser();

 private:
  // Empty when the folder is this user's own and nobody else may write it; else why not.
  std::string UnsafeFolder(const std::filesystem::path& folder);
};

}  // namespace engine
