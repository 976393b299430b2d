// PlayerPrefsRepository: records as JSON texts under keys of the engine's preference store. The
// app hands it the one store at start-up; progress and settings go through it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/resources/Json.h"

namespace engine {
class PreferenceStore;
}

class PlayerPrefsRepository {
 public:
  // The store every call uses (not owned; it outlives the game). nullptr detaches it.
  static void SetPreferenceStore(engine::PreferenceStore* store);
  // The store in use; InvalidOperationException when none was set.
  static engine::PreferenceStore& Prefs();

  // Stores the record's JSON text under key; with flush, also forces the store to disk.
  template <class T>
  static void Set(std::string_view key, const T& value, bool flush) {
    SetText(key, engine::json::ToText(value), flush);
  }
  // The record under key, or nothing when the key is absent or empty. Mapping errors
  // (engine::json::ParseError) reach the caller.
  template <class T>
  static std::optional<T> Load(std::string_view key) {
    const std::string text = LoadText(key);
    if (IsBlank(text)) return std::nullopt;
    return engine::json::FromText<T>(text);
  }

  // The raw text under key, empty when absent.
  static std::string LoadText(std::string_view key);
  static void SetText(std::string_view key, const std::string& text, bool flush);
  // Forces the store to disk.
  static void Flush();
  static void Delete(std::string_view key);
  static bool HasKey(std::string_view key);
  // The stored keys that begin with prefix, sorted.
  static std::vector<std::string> KeysWithPrefix(std::string_view prefix);
  // Whether a stored text holds nothing but white space (no record).
  static bool IsBlank(std::string_view text);
};
