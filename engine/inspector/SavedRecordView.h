// SavedRecordView: the preference store's entries as read-only text: JSON strings (the saved
// records) pretty-printed in their field order, other strings as they are, floats as numbers.
// The store is read again twice a second of real time while the view is shown, so a frame does
// not reformat the record. Entries whose key names a secret (token, secret, password, API key)
// show no value.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PreferenceStore;
}

namespace engine::inspector {

class SavedRecordView {
 public:
  // Seconds of real time between two readings of the store.
  static constexpr double kRefreshSeconds = 0.5;

  struct Entry {
    std::string key;   // the preference key
    std::string text;  // what is shown for its value
  };

  // `store` may be null: the view then says that there is none.
  explicit SavedRecordView(std::shared_ptr<const PreferenceStore> store);

  // Reads the store again when the last reading is older than kRefreshSeconds at `now`.
  void Refresh(double now);
  const std::vector<Entry>& entries() const { return entries_; }
  // Draws the entries into the current ImGui window, reading the store first if it is due.
  void Show(double now);

  // A JSON object or array pretty-printed with two-space indents in the order of its fields;
  // any other text unchanged.
  static std::string Pretty(std::string_view text);

 private:
  std::shared_ptr<const PreferenceStore> store_;  // the game's database; may be null
  std::vector<Entry> entries_;                    // the last reading, sorted by key
  double readAt_ = -1.0;                          // real time of the last reading; -1 never
};

}  // namespace engine::inspector
