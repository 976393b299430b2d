// PrefsFileSystem: the file operations the preference store needs, as a seam. The real one is
// PosixPrefsFileSystem; tests inject one that fails at a chosen step, and a browser host can put
// the store on browser storage. Depends on the standard library only.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The largest preferences file read or written: far beyond what the game stores, small enough
// that a planted or runaway file cannot take the game's memory at every start and save.
inline constexpr std::size_t kMaxPrefsFileBytes = 16 * 1024 * 1024;

// The outcome of reading a whole file.
struct PrefsReadResult {
  enum class Status { Ok, Missing, Failed };
  Status status = Status::Missing;  // whether the text is there
  std::string text;                 // the file's bytes when Ok
  std::string error;                // the path and the OS reason when Failed
};

// The outcome of a step that either works or fails with a reason.
struct PrefsIoResult {
  std::string error;  // the path and the OS reason; empty on success
  bool ok() const { return error.empty(); }
};

// The outcome of moving a file aside.
struct PrefsMoveResult {
  std::filesystem::path movedTo;  // the new name of the file on success
  std::string error;              // the path and the OS reason; empty on success
  bool ok() const { return error.empty(); }
};

class PrefsFileSystem {
 public:
  virtual ~PrefsFileSystem() = default;

  // The file's bytes; Failed for a file larger than kMaxPrefsFileBytes, found so before it is
  // read.
  virtual PrefsReadResult ReadFile(const std::filesystem::path& file) = 0;
  // Replaces `file` with `text` so that a crash at any instant leaves either the old or the new
  // content, and the new content is durable once this returns. On failure the old file is
  // intact and no temporary file is left behind; a text larger than kMaxPrefsFileBytes fails
  // (it could not be read back). The file is readable and writable by its owner only. Called
  // from the store's writer thread.
  virtual PrefsIoResult WriteAndReplace(const std::filesystem::path& file,
                                        std::string_view text) = 0;
  // Renames `file` to a new name beside it that no existing file has ("prefs.json.corrupt-1",
  // "-2", ...); never overwrites anything.
  virtual PrefsMoveResult MoveAside(const std::filesystem::path& file) = 0;
  // Creates the folder when missing, for its owner only (0700 whatever the umask); parents
  // made on the way get the usual 0755 (less the umask). Each folder made is synced in its
  // parent. An existing folder that another user owns or may write fails.
  virtual PrefsIoResult CreateDirectories(const std::filesystem::path& directory) = 0;
  // Removes temporary files that a save interrupted by a crash left beside `file`.
  virtual void RemoveLeftovers(const std::filesystem::path& /*file*/) {}
};

}  // namespace engine
