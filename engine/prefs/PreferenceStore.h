// PreferenceStore: the game's only database, a key-value store of strings and floats kept in
// memory and written to "<directory>/prefs.json" only by an explicit Save. Depends on
// engine/core (Log), PrefsFileSystem, PrefsFormat and PrefsWriter.
//
// - Set / Delete change memory only; Save takes the file text on the calling thread and hands it
//   to the writer, which replaces the file durably (temp file, fsync, rename, fsync folder) in
//   the order of the saves. A crash at any instant leaves the old or the new file, never a torn
//   one.
// - A failed write keeps the previous file, is counted in failedWrites() and logged as an error
//   with the path and the OS reason, once per spell of failures; the next Save writes again. In
//   background mode the error is logged on the store's thread at its next Save or
//   WaitForPendingWrites (the writer thread itself never logs). saveFailure() tells at any time
//   whether the latest write failed, for a host to show or to turn into its exit code.
// - A prefs file that cannot be read (not JSON, a number beyond a double, wrong shape, truncated,
//   larger than kMaxPrefsFileBytes, I/O error) is moved aside to "prefs.json.corrupt-<n>" (kept,
//   never overwritten), a warning names both paths and the reason (quoting at most an excerpt of
//   the file), and the store starts empty. Loading never throws.
// - The folder is created for its owner only (0700) and the file is written 0600.
// - Strings are stored as valid UTF-8: invalid bytes given to SetString become U+FFFD (with a
//   warning) so that the file always stays readable JSON.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefsFileSystem.h"
#include "engine/prefs/PrefsFormat.h"
#include "engine/prefs/PrefsWriter.h"

namespace engine {

class PreferenceStore {
 public:
  // Creates the directory when missing and loads the file. `fs` nullptr means the real file
  // system; `mode` Synchronous makes Save write before it returns (no thread).
  explicit PreferenceStore(std::filesystem::path directory,
                           std::shared_ptr<PrefsFileSystem> fs = nullptr,
                           PrefsWriteMode mode = PrefsWriteMode::Background);
  // Finishes the pending writes (unsaved changes are not written).
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // The string under `key`, or `defaultValue` when the key is absent or holds a float.
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  // The float under `key`, or `defaultValue` when the key is absent or holds a string.
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  void SetString(std::string_view key, std::string_view value);
  void SetFloat(std::string_view key, float value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // The keys that begin with `prefix`, sorted.
  std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;

  // The explicit durable save of the whole store.
  void Save();
  // Blocks until every Save so far has reached the disk (or failed).
  void WaitForPendingWrites();
  int failedWrites() const { return writer_.failedWrites(); }
  // Why the latest finished write failed (the path and the OS reason); empty when it worked or
  // nothing has been written yet. Safe to poll every frame.
  std::string saveFailure() const { return writer_.lastFailure(); }
  const std::filesystem::path& filePath() const { return filePath_; }

  // $XDG_DATA_HOME/<folder> when that is set to an absolute path, else
  // $HOME/.local/share/<folder>; the folder is the app's own name for its data.
  static std::filesystem::path DefaultDirectory(std::string_view folder);

 private:
  void Load();
  // Logs the writer's failure messages on this thread.
  void ReportWriteErrors();
  // The key as stored (valid UTF-8).
  std::string StoredKey(std::string_view key) const;
  // Sets the value under key, adding the key when it is new.
  void Put(std::string_view key, PrefsValue value);

  std::filesystem::path directory_;      // folder of the file
  std::filesystem::path filePath_;       // <directory>/prefs.json
  std::shared_ptr<PrefsFileSystem> fs_;  // the file system seam
  PrefsEntries entries_;                 // the store's content in memory
  std::size_t lastTextSize_ = 0;         // size of the last saved text, to size the next one
  PrefsWriter writer_;                   // performs the durable writes; last, so it stops first
};

}  // namespace engine
