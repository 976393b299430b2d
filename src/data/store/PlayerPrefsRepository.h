// PlayerPrefsRepository: records as JSON texts under keys of the engine's preference store. It is
// a service of the scene (see game/GameContext.h) that shares the store with whoever opened it
// (the app, a test); progress and settings go through the active scene's repository.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/resources/Json.h"

namespace engine {
class PreferenceStore;
class Scene;
}  // namespace engine

class PlayerPrefsRepository {
 public:
  // Makes scene's repository use store (nullptr detaches it).
  static void Attach(engine::Scene& scene, std::shared_ptr<engine::PreferenceStore> store);
  // The active scene's store; InvalidOperationException when none was attached.
  static engine::PreferenceStore& Prefs();
  // The same store as shared, so that a holder can tell it apart from a later one at the same
  // address.
  static const std::shared_ptr<engine::PreferenceStore>& SharedPrefs();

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

 private:
  std::shared_ptr<engine::PreferenceStore> _store;  // the store this game's records go to
};
