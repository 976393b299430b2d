// PrefsFormat: the preference file's text, readable by people and tools:
//   {"version": 1, "strings": {key: text, ...}, "floats": {key: number, ...}}
// one entry per line, keys sorted. Writing is hand-rolled (it runs on the main thread at every
// save and must stay cheap); reading goes through engine::json::Parse (nlohmann/json). A float that
// is not finite is written as the string "NaN", "Infinity" or "-Infinity" and read back as that
// value.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A stored value: a key holds a string or a float, never both.
using PrefsValue = std::variant<std::string, float>;
// Every key of the store, sorted.
using PrefsEntries = std::map<std::string, PrefsValue, std::less<>>;

class PrefsFormat {
 public:
  static constexpr int kVersion = 1;  // the "version" this build writes and reads

  // Appends the file text of `entries` to `out` (cleared first, its capacity reused).
  static void Write(const PrefsEntries& entries, std::string& out);
  // The entries of a file text, or nullopt with `error` set when the text is not JSON (a number
  // beyond a double's range included), not of the shape above, or of another version; the error
  // quotes at most an excerpt of the text. Unknown extra keys are ignored; a key that appears
  // under both "strings" and "floats" keeps its string.
  static std::optional<PrefsEntries> Read(std::string_view text, std::string& error);

  // `text` with every invalid UTF-8 sequence replaced by U+FFFD, so that it can be written as
  // JSON; `changed` tells whether anything was replaced.
  static std::string ValidUtf8(std::string_view text, bool& changed);
};

}  // namespace engine
