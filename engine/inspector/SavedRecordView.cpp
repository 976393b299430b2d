/*
 * Turns the store's entries into display text and draws the cached result. Show calls Refresh
 * first, which rebuilds entries_ when a reading is due: the key is checked for secret words, then
 * the kind of value decides between Pretty and a plain number. Drawing works from entries_ alone.
 */
#include "engine/inspector/SavedRecordView.h"

#include <imgui.h>

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/prefs/PreferenceStore.h"

namespace engine::inspector {

namespace {

// Key names whose values are never put on screen.
constexpr std::string_view kSecretWords[] = {"token",   "secret", "password", "apikey",
                                             "api_key", "sdkkey", "sdk_key"};

// Ignores case and matches anywhere in the key: "AuthToken" becomes "authtoken", which contains
// "token".
bool NamesSecret(std::string_view key) {
  std::string lower(key);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return std::any_of(std::begin(kSecretWords), std::end(kSecretWords),
                     [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

// The store holds a string or a float under each key; GetString answers its default for a float,
// so two different defaults tell the kinds apart without reading the file.
bool HoldsString(const PreferenceStore& store, const std::string& key) {
  return store.GetString(key, "\x01") == store.GetString(key, "\x02");
}

}  // namespace

SavedRecordView::SavedRecordView(std::shared_ptr<const PreferenceStore> store)
    : store_(std::move(store)) {}

std::string SavedRecordView::Pretty(std::string_view text) {
  const nlohmann::ordered_json json =
      nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
  // With exceptions off, text that is not JSON comes back discarded. A bare scalar such as 12 or
  // true parses but is not structured, so it too stays as stored.
  if (json.is_discarded() || !json.is_structured()) return std::string(text);
  return json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void SavedRecordView::Refresh(double now) {
  // A negative readAt_ forces the first reading. After one at 10.0, a call at 10.4 keeps the
  // entries and one at 10.5 reads again.
  if (readAt_ >= 0.0 && now - readAt_ < kRefreshSeconds) return;
  readAt_ = now;
  entries_.clear();
  if (!store_) return;
  for (std::string& key : store_->KeysWithPrefix("")) {
    std::string text;
    // Tested before the getters, so a hidden value is not even fetched.
    if (NamesSecret(key))
      text = "(hidden: the key names a secret)";
    else if (HoldsString(*store_, key))
      text = Pretty(store_->GetString(key));
    else
      text = fmt::format("{}", store_->GetFloat(key));
    entries_.push_back({std::move(key), std::move(text)});
  }
}

void SavedRecordView::Show(double now) {
  Refresh(now);
  if (!store_) {
    ImGui::TextDisabled("no preference store");
    return;
  }
  ImGui::TextDisabled("%zu keys, read-only, read again twice a second", entries_.size());
  for (const Entry& entry : entries_) {
    if (!ImGui::CollapsingHeader(entry.key.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
    // Given as a range, so percent signs in a value are not taken as formatting.
    ImGui::TextUnformatted(entry.text.data(), entry.text.data() + entry.text.size());
  }
}

}  // namespace engine::inspector
