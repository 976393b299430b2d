#include "engine/prefs/PosixPrefsFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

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

// What the temporaries of file are called: "<name>.tmp-<pid>-<n>" (and "<name>.tmp" from older
// builds).
std::string TempPrefix(const fs::path& file) {
  return file.filename().string() + ".tmp";
}

// A temporary name no save of this process has used; O_EXCL rejects one that exists anyway.
fs::path NewTempName(const fs::path& file) {
  static std::atomic<unsigned> counter{0};
  fs::path temp = file;
  temp += fmt::format(".tmp-{}-{}", ::getpid(), counter.fetch_add(1));
  return temp;
}

}  // namespace

std::string PosixPrefsFileSystem::UnsafeFolder(const fs::path& folder) {
  unsigned owner = 0;
  unsigned mode = 0;
  if (const int error = FolderOwnerAndMode(folder, owner, mode))
    return Reason("check folder", folder, error);
  // Another user could plant links or files there, or rename ours.
  if (owner != CurrentUser())
    return fmt::format("the folder {} belongs to another user (uid {})", folder.string(), owner);
  if (mode & (S_IWGRP | S_IWOTH))
    return fmt::format("the folder {} may be written by other users (mode {:04o})", folder.string(),
                       mode & 07777);
  return {};
}

PrefsReadResult PosixPrefsFileSystem::ReadFile(const fs::path& file) {
  PrefsReadResult result;
  WholeFileRead read;
  ReadWhole(file, read);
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
  const fs::path folder = FolderOf(file);
  if (std::string unsafe = UnsafeFolder(folder); !unsafe.empty())
    return {fmt::format("could not save {}: {}", file.string(), unsafe)};
  fs::path temp;
  int fd = -1;
  int created = EEXIST;
  for (int attempt = 0; attempt < 100 && created == EEXIST; ++attempt) {
    temp = NewTempName(file);
    created = CreateExclusive(temp, fd);
  }
  if (created) return {Reason("create", temp, created)};
  const auto fail = [&](const char* what, const fs::path& path, int error) -> PrefsIoResult {
    if (fd >= 0) CloseFile(std::exchange(fd, -1));
    RemoveFile(temp);
    return {Reason(what, path, error)};
  };
  if (const int error = WriteAll(fd, text)) return fail("write", temp, error);
  if (const int error = SyncFile(fd)) return fail("sync", temp, error);
  // close() can carry a deferred write error.
  if (const int error = CloseFile(std::exchange(fd, -1))) return fail("close", temp, error);
  if (const int error = Rename(temp, file)) return fail("replace", file, error);
  // The new file is in place; without this its name may not survive a power cut.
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
  if (folder.empty()) return {};
  // The missing folders, the innermost first.
  std::vector<fs::path> missing;
  for (fs::path p = folder;; p = p.parent_path()) {
    Kind kind = Kind::Missing;
    if (const int error = KindOf(p, kind)) return {Reason("create folder", p, error)};
    if (kind != Kind::Missing) {
      // A link to a folder is a folder here.
      std::error_code ec;
      if (kind != Kind::Folder && !fs::is_directory(p, ec))
        return {Reason("create folder", p, ENOTDIR)};
      break;
    }
    missing.push_back(p);
    if (p == p.parent_path() || !p.has_parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    const bool isFolder = it + 1 == missing.rend();
    // Saved progress is the player's own, also under a umask that takes the owner's bits.
    const int error = MakeFolder(*it, isFolder);
    if (error == EEXIST) continue;  // made meanwhile by someone else
    if (error) return {Reason("create folder", *it, error)};
    // The new folder's name lives in its parent: without this a power cut may lose it.
    if (const int synced = SyncDirectory(FolderOf(*it)))
      return {Reason("sync folder", FolderOf(*it), synced)};
  }
  if (std::string unsafe = UnsafeFolder(folder); !unsafe.empty()) return {unsafe};
  return {};
}

void PosixPrefsFileSystem::RemoveLeftovers(const fs::path& file) {
  const fs::path folder = FolderOf(file);
  if (!UnsafeFolder(folder).empty()) return;
  std::vector<std::string> names;
  if (ListFolder(folder, names) != 0) return;
  const std::string prefix = TempPrefix(file);
  for (const std::string& name : names) {
    if (!name.starts_with(prefix)) continue;
    Kind kind = Kind::Missing;
    // Only a plain file of this user's own; whatever else lies there is left alone.
    if (KindOf(folder / name, kind) == 0 && kind == Kind::OwnFile) RemoveFile(folder / name);
  }
}

int PosixPrefsFileSystem::ReadWhole(const fs::path& file, WholeFileRead& read) {
  read = ReadWholeFile(file, kMaxPrefsFileBytes);
  return read.error;
}

int PosixPrefsFileSystem::CreateExclusive(const fs::path& file, int& fd) {
  fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return errno;
  // Owner only, also under a umask that takes the owner's bits.
  if (::fchmod(fd, 0600) != 0) {
    const int error = errno;
    ::close(fd);
    ::unlink(file.c_str());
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

int PosixPrefsFileSystem::CloseFile(int fd) {
  return ::close(fd) == 0 ? 0 : errno;
}

int PosixPrefsFileSystem::Rename(const fs::path& from, const fs::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int PosixPrefsFileSystem::RenameNoReplace(const fs::path& from, const fs::path& to) {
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

int PosixPrefsFileSystem::RemoveFile(const fs::path& file) {
  return ::unlink(file.c_str()) == 0 ? 0 : errno;
}

int PosixPrefsFileSystem::SyncDirectory(const fs::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  // Some file systems cannot sync a folder; their renames are as durable as they get.
  if (error == EINVAL || error == ENOTSUP) error = 0;
  return error;
}

int PosixPrefsFileSystem::MakeFolder(const fs::path& folder, bool ownerOnly) {
  if (::mkdir(folder.c_str(), ownerOnly ? 0700 : 0755) != 0) return errno;
  if (!ownerOnly) return 0;
  return ::chmod(folder.c_str(), 0700) == 0 ? 0 : errno;
}

int PosixPrefsFileSystem::KindOf(const fs::path& path, Kind& kind) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) return errno;
    kind = Kind::Missing;
    return 0;
  }
  if (S_ISDIR(st.st_mode))
    kind = Kind::Folder;
  else if (S_ISREG(st.st_mode) && st.st_uid == CurrentUser())
    kind = Kind::OwnFile;
  else
    kind = Kind::Other;
  return 0;
}

int PosixPrefsFileSystem::FolderOwnerAndMode(const fs::path& folder, unsigned& owner,
                                             unsigned& mode) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return errno;
  if (!S_ISDIR(st.st_mode)) return ENOTDIR;
  owner = st.st_uid;
  mode = st.st_mode;
  return 0;
}

int PosixPrefsFileSystem::ListFolder(const fs::path& folder, std::vector<std::string>& names) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return errno;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return 0;
}

unsigned PosixPrefsFileSystem::CurrentUser() {
  return ::geteuid();
}

}  // namespace engine
