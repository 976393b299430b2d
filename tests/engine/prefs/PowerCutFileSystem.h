// PowerCutFileSystem: the preference store's real save sequence (PosixPrefsFileSystem) run on a
// disk held in memory that knows what a power cut keeps. Every system call is recorded; the disk
// after each one can be asked for every state it may be found in after a cut there:
//   - a file's bytes written since its last fsync are lost, kept in part (half) or kept;
//   - a folder's changes since its last fsync (new files, renames, removals, new folders) are each
//     kept or lost, in any combination; a rename that is kept carries its file with it;
//   - a folder whose own entry was lost takes everything in it along.
// A state can be mounted as a new disk, to open a store on it as the next start would.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PosixPrefsFileSystem.h"

namespace testing_support {

class PowerCutFileSystem : public engine::PosixPrefsFileSystem {
 public:
  // What a disk holds for good: the folders and each file's bytes, by path.
  struct State {
    std::set<std::string> folders;             // every folder, the root folders included
    std::map<std::string, std::string> files;  // file path -> bytes
  };

  // A disk that holds `state` for good (nothing waiting to be synced).
  explicit PowerCutFileSystem(State state) {
    for (const auto& folder : state.folders)
      disk_.folders.insert(folder);
    for (const auto& [path, bytes] : state.files) {
      const int inode = disk_.NewInode();
      disk_.inodes[inode] = {bytes, bytes};
      disk_.names[path] = inode;
    }
    for (const auto& folder : state.folders)
      if (!state.folders.contains(Parent(folder))) disk_.roots.insert(folder);
    disk_.durableFolders = disk_.folders;
    disk_.durableNames = disk_.names;
    initial_ = disk_;
  }

  // How many system calls that change the disk have run; the cut points are 0 ... this.
  int Calls() const { return static_cast<int>(snapshots_.size()); }
  // Every state the disk may be in after a cut once `calls` such calls had run, without repeats.
  std::vector<State> StatesAfterCut(int calls) const {
    const Disk& disk = calls == 0 ? initial_ : snapshots_[static_cast<size_t>(calls) - 1];
    return disk.CutStates();
  }
  // The paths moved aside ("*.corrupt-N") so far, with the bytes they held.
  const std::map<std::string, std::string>& MovedAside() const { return movedAside_; }
  // The calls made, one line each ("rename a -> b"), for a failure message.
  const std::vector<std::string>& Journal() const { return journal_; }

 protected:
  int ReadWhole(const std::filesystem::path& file, engine::WholeFileRead& read) override {
    read = {};
    const std::string path = file.string();
    if (disk_.folders.contains(path)) {
      read.opened = true;
      read.error = EISDIR;
      return read.error;
    }
    const auto it = disk_.names.find(path);
    if (it == disk_.names.end()) {
      read.error = ENOENT;
      return read.error;
    }
    read.opened = true;
    const std::string& bytes = disk_.inodes.at(it->second).current;
    if (bytes.size() > engine::kMaxPrefsFileBytes) {
      read.error = EFBIG;
      read.size = bytes.size();
      return read.error;
    }
    read.bytes = bytes;
    return 0;
  }
  int CreateExclusive(const std::filesystem::path& file, int& fd) override {
    const std::string path = file.string();
    if (!disk_.folders.contains(Parent(path))) return ENOENT;
    if (disk_.Exists(path)) return EEXIST;
    const int inode = disk_.NewInode();
    disk_.inodes[inode] = {};
    disk_.names[path] = inode;
    disk_.pending[Parent(path)].push_back({Op::Kind::Create, path, {}, inode});
    fd = nextFd_++;
    fds_[fd] = inode;
    return Done("create " + path);
  }
  int WriteAll(int fd, std::string_view text) override {
    disk_.inodes.at(fds_.at(fd)).current.append(text);
    return Done("write " + std::to_string(text.size()) + " bytes");
  }
  int SyncFile(int fd) override {
    auto& node = disk_.inodes.at(fds_.at(fd));
    node.durable = node.current;
    return Done("fsync file");
  }
  int CloseFile(int fd) override {
    fds_.erase(fd);
    return 0;
  }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    const auto it = disk_.names.find(from.string());
    if (it == disk_.names.end()) return ENOENT;
    const int inode = it->second;
    disk_.names.erase(it);
    disk_.names[to.string()] = inode;
    disk_.pending[Parent(to.string())].push_back(
        {Op::Kind::Rename, to.string(), from.string(), inode});
    return Done("rename " + from.string() + " -> " + to.string());
  }
  int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (disk_.Exists(to.string())) return EEXIST;
    const auto it = disk_.names.find(from.string());
    if (it != disk_.names.end()) movedAside_[to.string()] = disk_.inodes.at(it->second).current;
    return Rename(from, to);
  }
  int RemoveFile(const std::filesystem::path& file) override {
    const std::string path = file.string();
    if (!disk_.names.erase(path)) return ENOENT;
    disk_.pending[Parent(path)].push_back({Op::Kind::Remove, path, {}, 0});
    return Done("unlink " + path);
  }
  int SyncDirectory(const std::filesystem::path& directory) override {
    const std::string folder = directory.string();
    if (!disk_.folders.contains(folder)) return ENOENT;
    for (const Op& op : disk_.pending[folder])
      Disk::Apply(op, disk_.durableNames, disk_.durableFolders);
    disk_.pending.erase(folder);
    return Done("fsync folder " + folder);
  }
  int MakeFolder(const std::filesystem::path& folder, bool) override {
    const std::string path = folder.string();
    if (!disk_.folders.contains(Parent(path))) return ENOENT;
    if (disk_.Exists(path)) return EEXIST;
    disk_.folders.insert(path);
    disk_.pending[Parent(path)].push_back({Op::Kind::Mkdir, path, {}, 0});
    return Done("mkdir " + path);
  }
  int KindOf(const std::filesystem::path& path, Kind& kind) override {
    kind = disk_.folders.contains(path.string()) ? Kind::Folder
           : disk_.names.contains(path.string()) ? Kind::OwnFile
                                                 : Kind::Missing;
    return 0;
  }
  int FolderOwnerAndMode(const std::filesystem::path& folder, unsigned& owner,
                         unsigned& mode) override {
    if (!disk_.folders.contains(folder.string())) return ENOENT;
    owner = kUser;
    mode = 040700;
    return 0;
  }
  int ListFolder(const std::filesystem::path& folder, std::vector<std::string>& names) override {
    for (const auto& [path, inode] : disk_.names)
      if (Parent(path) == folder.string()) names.push_back(path.substr(folder.string().size() + 1));
    return 0;
  }
  unsigned CurrentUser() override { return kUser; }

 private:
  static constexpr unsigned kUser = 1000;      // the one user of this disk
  static constexpr size_t kMaxSubsetOps = 10;  // pending folder changes tried in every subset

  // A change to a folder's entries.
  struct Op {
    enum class Kind { Create, Rename, Remove, Mkdir };
    Kind kind;         // what changed
    std::string path;  // the entry made, renamed to or removed
    std::string from;  // a rename's old path
    int inode;         // the file a create or rename names
  };
  // A file's bytes: as the disk holds them for good, and as the running system sees them.
  struct Inode {
    std::string durable;  // survives a cut
    std::string current;  // what reads return
  };
  struct Disk {
    std::set<std::string> folders;                   // folders as seen now
    std::map<std::string, int> names;                // file path -> inode, as seen now
    std::set<std::string> durableFolders;            // folders whose entry is synced
    std::map<std::string, int> durableNames;         // file entries that are synced
    std::map<std::string, std::vector<Op>> pending;  // folder -> changes not yet synced
    std::map<int, Inode> inodes;                     // every file's bytes
    int lastInode = 0;                               // the latest inode number given
    std::set<std::string> roots;                     // folders that no cut can lose

    int NewInode() { return ++lastInode; }
    bool Exists(const std::string& path) const {
      return folders.contains(path) || names.contains(path);
    }
    static void Apply(const Op& op, std::map<std::string, int>& names,
                      std::set<std::string>& folders) {
      switch (op.kind) {
        case Op::Kind::Create:
          names[op.path] = op.inode;
          break;
        case Op::Kind::Rename:
          names.erase(op.from);
          names[op.path] = op.inode;
          break;
        case Op::Kind::Remove:
          names.erase(op.path);
          break;
        case Op::Kind::Mkdir:
          folders.insert(op.path);
          break;
      }
    }
    // Every combination of kept and lost folder changes, then of each reachable file's bytes.
    std::vector<State> CutStates() const {
      std::vector<const Op*> ops;
      for (const auto& [folder, list] : pending)
        for (const Op& op : list)
          ops.push_back(&op);
      std::set<std::pair<std::set<std::string>, std::map<std::string, std::string>>> seen;
      std::vector<State> states;
      // Every subset while there are few changes; past that (a store that never syncs its
      // folder) the changes kept in the order made, each alone lost, so the count stays small.
      std::vector<std::vector<bool>> keptSets;
      if (ops.size() <= kMaxSubsetOps) {
        for (size_t kept = 0; kept < (size_t{1} << ops.size()); ++kept) {
          std::vector<bool> set(ops.size());
          for (size_t i = 0; i < ops.size(); ++i)
            set[i] = kept & (size_t{1} << i);
          keptSets.push_back(std::move(set));
        }
      } else {
        for (size_t n = 0; n <= ops.size(); ++n) {
          std::vector<bool> prefix(ops.size(), false);
          std::fill(prefix.begin(), prefix.begin() + static_cast<std::ptrdiff_t>(n), true);
          keptSets.push_back(prefix);
          std::vector<bool> allButOne(ops.size(), true);
          if (n < ops.size()) allButOne[n] = false;
          keptSets.push_back(std::move(allButOne));
        }
      }
      for (const std::vector<bool>& kept : keptSets) {
        auto keptNames = durableNames;
        auto keptFolders = durableFolders;
        for (size_t i = 0; i < ops.size(); ++i)
          if (kept[i]) Apply(*ops[i], keptNames, keptFolders);
        // A folder lost takes what is in it along.
        std::set<std::string> reachable;
        for (const auto& folder : keptFolders)
          if (Reachable(folder, keptFolders)) reachable.insert(folder);
        std::vector<std::pair<std::string, const Inode*>> files;
        for (const auto& [path, inode] : keptNames)
          if (reachable.contains(Parent(path))) files.emplace_back(path, &inodes.at(inode));
        // Each file: its synced bytes, half of what came after them, or all of it.
        std::vector<std::vector<std::string>> choices;
        for (const auto& [path, node] : files) {
          std::set<std::string> options{node->durable, node->current};
          if (node->current.starts_with(node->durable))
            options.insert(node->current.substr(
                0, node->durable.size() + (node->current.size() - node->durable.size()) / 2));
          choices.emplace_back(options.begin(), options.end());
        }
        std::vector<size_t> pick(files.size(), 0);
        for (;;) {
          State state;
          state.folders = reachable;
          for (size_t f = 0; f < files.size(); ++f)
            state.files[files[f].first] = choices[f][pick[f]];
          if (seen.emplace(state.folders, state.files).second) states.push_back(std::move(state));
          size_t f = 0;
          while (f < pick.size() && ++pick[f] == choices[f].size())
            pick[f++] = 0;
          if (f == pick.size()) break;
        }
      }
      return states;
    }
    // The folder and every folder above it up to a root exist.
    bool Reachable(const std::string& folder, const std::set<std::string>& folders) const {
      for (std::string f = folder; folders.contains(f); f = Parent(f))
        if (roots.contains(f)) return true;
      return false;
    }
  };

  static std::string Parent(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
  }
  // Records a call that changed the disk, and the disk after it.
  int Done(std::string call) {
    journal_.push_back(std::move(call));
    snapshots_.push_back(disk_);
    return 0;
  }

  Disk disk_;                                      // the disk as it is now
  Disk initial_;                                   // the disk before the first call
  std::vector<Disk> snapshots_;                    // the disk after each call that changed it
  std::vector<std::string> journal_;               // the calls, in order
  std::map<int, int> fds_;                         // open descriptors -> inode
  int nextFd_ = 3;                                 // the next descriptor given
  std::map<std::string, std::string> movedAside_;  // moved-aside path -> its bytes
};

}  // namespace testing_support
