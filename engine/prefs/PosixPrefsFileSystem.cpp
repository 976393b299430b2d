#include "engine/prefs/PosixPrefsFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/WholeFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Reason(const char* what, const fs::path& path, int error) {
  return fmt::format("could not {} {}: {}", what, path.string(), std::strerror(error));
}

std::string TooLarge(const char* what, const fs::path& path, std::size_t bytes) {
  return fmt::format("could not {} {}: {} bytes, more than the {} MiB a preferences file may have",
                     what, path.string(), bytes, kMaxPrefsFileBytes / (1024 * 1024));
}

// The folder holding file, whose entry a rename changes.
fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// Closes a descriptor when it goes out of scope, unless released.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now and reports the error close() gave (it can carry a deferred write error).
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;  // the open descriptor, or -1
};

// Renames without replacing an existing target; EEXIST when the target exists.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
#endif
  // A hard link fails when the target exists; then drop the old name.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return 0;
  }
  if (errno == EEXIST) return EEXIST;
  // A file system without hard links: check, then rename (racy only against other writers).
  std::error_code ec;
  if (fs::exists(fs::symlink_status(to, ec))) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

PrefsReadResult PosixPrefsFileSystem::ReadFile(const fs::path& file) {
  PrefsReadResult result;
  WholeFileRead read = ReadWholeFile(file, kMaxPrefsFileBytes);
  if (read.ok()) {
    result.status = PrefsReadResult::Status::Ok;
    result.text = std::move(read.bytes);
    return result;
  }
  if (!read.opened && read.error == ENOENT) return result;
  result.status = PrefsReadResult::Status::Failed;
  result.error = read.error == EFBIG ? TooLarge("read", file, static_cast<std::size_t>(read.size))
                                     : Reason(read.opened ? "read" : "open", file, read.error);
  return result;
}

PrefsIoResult PosixPrefsFileSystem::WriteAndReplace(const fs::path& file, std::string_view text) {
  if (text.size() > kMaxPrefsFileBytes) return {TooLarge("save", file, text.size())};
  fs::path temp = file;
  temp += ".tmp";
  int raw = -1;
  if (const int error = OpenForWrite(temp, raw)) return {Reason("create", temp, error)};
  FileDescriptor fd(raw);
  const auto fail = [&](const char* what, const fs::path& path, int error) -> PrefsIoResult {
    if (fd.get() >= 0) fd.Close();
    ::unlink(temp.c_str());
    return {Reason(what, path, error)};
  };
  if (const int error = WriteAll(fd.get(), text)) return fail("write", temp, error);
  if (const int error = SyncFile(fd.get())) return fail("sync", temp, error);
  if (const int error = fd.Close()) return fail("close", temp, error);
  if (const int error = Rename(temp, file)) return fail("replace", file, error);
  // The new file is in place; without this its name may not survive a power cut.
  const fs::path folder = FolderOf(file);
  if (const int error = SyncDirectory(folder)) return {Reason("sync folder", folder, error)};
  return {};
}

PrefsMoveResult PosixPrefsFileSystem::MoveAside(const fs::path& file) {
  constexpr int kMaxAttempts = 10000;
  for (int n = 1; n <= kMaxAttempts; ++n) {
    fs::path target = file;
    target += ".corrupt-" + std::to_string(n);
    const int error = RenameNoReplace(file, target);
    if (error == 0) {
      SyncDirectory(FolderOf(file));
      return {target, {}};
    }
    if (error != EEXIST) return {{}, Reason("move aside", file, error)};
  }
  return {{}, Reason("move aside", file, EEXIST)};
}

PrefsIoResult PosixPrefsFileSystem::CreateDirectories(const fs::path& directory) {
  // "data/" names the folder "data".
  const fs::path folder = directory.has_filename() ? directory : directory.parent_path();
  std::error_code ec;
  if (folder.empty() || fs::is_directory(folder, ec)) return {};
  // The missing folders, the innermost first.
  std::vector<fs::path> missing;
  for (fs::path p = folder; !p.empty() && !fs::exists(fs::symlink_status(p, ec));
       p = p.parent_path()) {
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  if (missing.empty()) return {Reason("create folder", folder, ENOTDIR)};  // a file is there
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    const bool isFolder = it + 1 == missing.rend();
    if (::mkdir(it->c_str(), isFolder ? 0700 : 0755) == 0) {
      // Saved progress is the player's own, also under a umask that takes the owner's bits.
      if (isFolder && ::chmod(it->c_str(), 0700) != 0) return {Reason("create folder", *it, errno)};
      continue;
    }
    const int error = errno;
    if (error != EEXIST || !fs::is_directory(*it, ec)) return {Reason("create folder", *it, error)};
  }
  return {};
}

int PosixPrefsFileSystem::OpenForWrite(const fs::path& file, int& fd) {
  fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  // Also for a temp file left by a crash of an older build, which O_TRUNC reuses with its mode.
  if (::fchmod(fd, 0600) != 0) {
    const int error = errno;
    ::close(fd);
    fd = -1;
    return error;
  }
  return 0;
}

int PosixPrefsFileSystem::WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int PosixPrefsFileSystem::SyncFile(int fd) {
  return ::fsync(fd) == 0 ? 0 : errno;
}

int PosixPrefsFileSystem::Rename(const fs::path& from, const fs::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int PosixPrefsFileSystem::SyncDirectory(const fs::path& directory) {
  FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) return errno;
  if (::fsync(fd.get()) != 0) {
    // Some file systems cannot sync a folder; their renames are as durable as they get.
    if (errno == EINVAL || errno == ENOTSUP) return 0;
    return errno;
  }
  return 0;
}

}  // namespace engine
