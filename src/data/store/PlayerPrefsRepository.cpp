/*
 * Keeps texts in the preference store attached to the active scene. Every access goes through
 * SharedPrefs, which looks the repository up afresh, so a change of scene or store takes effect at
 * the next call.
 */
#include "data/store/PlayerPrefsRepository.h"

#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"

void PlayerPrefsRepository::Attach(engine::Scene& scene,
                                   std::shared_ptr<engine::PreferenceStore> store) {
  // A second call replaces the store within the same repository; after a null one the repository
  // remains, which is why SharedPrefs tests both pointers.
  scene.GetOrEmplace<PlayerPrefsRepository>()._store = std::move(store);
}

engine::PreferenceStore& PlayerPrefsRepository::Prefs() {
  return *SharedPrefs();
}

const std::shared_ptr<engine::PreferenceStore>& PlayerPrefsRepository::SharedPrefs() {
  const auto* repository = engine::Scene::RequireActive().Get<PlayerPrefsRepository>();
  if (!repository || !repository->_store)
    throw engine::InvalidOperationException("No preference store has been set.");
  // Refers to the repository's own member, which a later Attach changes; a holder must copy the
  // pointer.
  return repository->_store;
}

std::string PlayerPrefsRepository::LoadText(std::string_view key) {
  return Prefs().GetString(key, "");
}

void PlayerPrefsRepository::SetText(std::string_view key, const std::string& text, bool flush) {
  auto& store = Prefs();
  store.SetString(key, text);
  if (flush) store.Save();
}

void PlayerPrefsRepository::Flush() {
  Prefs().Save();
}

void PlayerPrefsRepository::Delete(std::string_view key) {
  Prefs().DeleteKey(key);
}

bool PlayerPrefsRepository::HasKey(std::string_view key) {
  return Prefs().HasKey(key);
}

std::vector<std::string> PlayerPrefsRepository::KeysWithPrefix(std::string_view prefix) {
  return Prefs().KeysWithPrefix(prefix);
}

bool PlayerPrefsRepository::IsBlank(std::string_view text) {
  // Empty text has no such character either, so it counts as blank.
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}
