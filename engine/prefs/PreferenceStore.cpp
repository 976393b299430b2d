/*
 * Keeps string and float preferences in an ordered map in memory and persists them as one file,
 * prefs.json. Construction loads that file, or starts empty when it is missing or unreadable.
 * Getters and setters touch only the map, so a change reaches the disk only once Save() turns the
 * whole map into text and hands it to the writer. The writer gathers its errors until this class
 * collects and logs them; no save error is returned to the caller.
 */
#include "engine/prefs/PreferenceStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/Excerpt.h"
#include "engine/core/Log.h"
#include "engine/prefs/PosixPrefsFileSystem.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::shared_ptr<PrefsFileSystem> OrRealFileSystem(std::shared_ptr<PrefsFileSystem> given) {
  if (given) return given;
  return std::make_shared<PosixPrefsFileSystem>();
}

}  // namespace

PreferenceStore::PreferenceStore(fs::path directory, std::shared_ptr<PrefsFileSystem> fs,
                                 PrefsWriteMode mode)
    : directory_(std::move(directory)),
      filePath_(directory_ / "prefs.json"),
      fs_(OrRealFileSystem(std::move(fs))),
      writer_(fs_, filePath_, mode) {
  Load();
}

// Waits for submitted saves and logs their errors, but starts no save itself: changes made since
// the last Save() are dropped.
PreferenceStore::~PreferenceStore() {
  writer_.WaitIdle();
  ReportWriteErrors();
}

void PreferenceStore::Load() {
  if (const PrefsIoResult made = fs_->CreateDirectories(directory_); !made.ok())
    Log::Error("Preferences folder unavailable, saves will fail: {}", made.error);
  // Done before any save is submitted, because it deletes every temporary of this file, which
  // would include one still being written.
  fs_->RemoveLeftovers(filePath_);

  std::string reason;
  try {
    const PrefsReadResult read = fs_->ReadFile(filePath_);
    switch (read.status) {
      case PrefsReadResult::Status::Missing:
        // No file yet, as on a first run: the map stays empty and nothing is moved aside.
        return;
      case PrefsReadResult::Status::Failed:
        reason = read.error;
        break;
      case PrefsReadResult::Status::Ok:
        if (auto entries = PrefsFormat::Read(read.text, reason)) {
          // The map is filled only after the whole text has parsed, so a damaged file leaves no
          // partial entries.
          entries_ = std::move(*entries);
          return;
        }
        break;
    }
  } catch (const std::exception& e) {
    // Whatever goes wrong while reading, the file counts as unreadable: the game still starts.
    reason = Excerpt(*e.what() ? e.what() : "an unknown error");
  }
  // Keep the unreadable file for inspection and start empty, rather than overwrite it later.
  const PrefsMoveResult moved = fs_->MoveAside(filePath_);
  if (moved.ok()) {
    Log::Warning("Preferences file {} could not be read ({}); moved it to {} and started empty",
                 filePath_.string(), reason, moved.movedTo.string());
  } else {
    Log::Error("Preferences file {} could not be read ({}) nor moved aside ({}); started empty",
               filePath_.string(), reason, moved.error);
  }
}

std::string PreferenceStore::StoredKey(std::string_view key) const {
  bool changed = false;
  std::string stored = PrefsFormat::ValidUtf8(key, changed);
  if (changed) Log::Warning("Preference key with invalid UTF-8 stored as \"{}\"", stored);
  return stored;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return std::string(defaultValue);
  // A key that holds a float counts as absent here and gives the default; GetFloat() treats
  // strings likewise.
  if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
  return std::string(defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return defaultValue;
  if (const auto* number = std::get_if<float>(&it->second)) return *number;
  return defaultValue;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  bool changed = false;
  std::string stored = PrefsFormat::ValidUtf8(value, changed);
  if (changed)
    Log::Warning("Preference \"{}\" was not valid UTF-8; invalid bytes replaced with U+FFFD",
                 PrefsFormat::ValidUtf8(key, changed));
  Put(key, std::move(stored));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  Put(key, value);
}

void PreferenceStore::Put(std::string_view key, PrefsValue value) {
  // An existing key is found as given; only a new one needs its stored (valid UTF-8) form.
  const auto it = entries_.find(key);
  if (it != entries_.end()) {
    // Replaces the old value whatever its type, so a float key can become a string key.
    it->second = std::move(value);
  } else {
    // The repaired key may equal one already in the map; insert_or_assign then overwrites that
    // entry, where a plain insert would keep the old value.
    entries_.insert_or_assign(StoredKey(key), std::move(value));
  }
}

bool PreferenceStore::HasKey(std::string_view key) const {
  return entries_.contains(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto it = entries_.find(key);
  if (it != entries_.end()) entries_.erase(it);
}

void PreferenceStore::DeleteAll() {
  entries_.clear();
}

std::vector<std::string> PreferenceStore::KeysWithPrefix(std::string_view prefix) const {
  std::vector<std::string> keys;
  // The map is sorted, so matching keys lie side by side and the walk stops at the first mismatch.
  // An empty prefix yields every key.
  for (auto it = entries_.lower_bound(prefix);
       it != entries_.end() && it->first.starts_with(prefix); ++it)
    keys.push_back(it->first);
  return keys;
}

void PreferenceStore::Save() {
  std::string text = writer_.TakeSpareBuffer();
  // Room for the last text plus an eighth, so 8000 bytes reserve 9000 and modest growth needs no
  // reallocation.
  text.reserve(lastTextSize_ + lastTextSize_ / 8);
  PrefsFormat::Write(entries_, text);
  lastTextSize_ = text.size();
  writer_.Submit(std::move(text));
  ReportWriteErrors();
}

void PreferenceStore::WaitForPendingWrites() {
  writer_.WaitIdle();
  ReportWriteErrors();
}

void PreferenceStore::ReportWriteErrors() {
  for (const auto& message : writer_.TakeErrors())
    Log::Error(message);
}

fs::path PreferenceStore::DefaultDirectory(std::string_view folder) {
  // A relative XDG_DATA_HOME is ignored, as it would depend on the working directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
    return fs::path(data) / folder;
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    if (const passwd* user = ::getpwuid(::getuid())) home = user->pw_dir;
  }
  // With HOME=/home/me and folder "game" this gives /home/me/.local/share/game; with no home at
  // all, the result is ".game" in the working directory.
  if (home && *home) return fs::path(home) / ".local/share" / folder;
  return fs::path("." + std::string(folder));
}

}  // namespace engine
