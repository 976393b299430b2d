// Resources: text and audio resources by the path the game names them with, read from files
// under one root folder (the repository's resources/ in development). Depends on engine/core.
//
// Mapping of a resource path (no extension) to a file under the root:
//   - a leading "TextAssets/" segment is dropped;
//   - every folder segment is lower-cased (ASCII), the file name is kept as it is;
//   - text resources try ".json", then ".txt"; audio resources try ".wav", then ".ogg".
//
//   "TextAssets/Master/stages"                -> <root>/master/stages.json
//   "Sounds/se/grade_up"                      -> <root>/sounds/se/grade_up.wav
//   "LumbraPublishing/GameAnalyticsSettings"  -> <root>/lumbrapublishing/GameAnalyticsSettings.json
//
// A resource path that is empty, absolute, or holds "..", ".", an empty segment, a backslash or a
// NUL is rejected with InvalidResourcePathException; nothing is ever resolved outside the root.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
 public:
  explicit Resources(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  // The whole text of a resource. Throws ResourceNotFoundException naming the resource path and
  // the files tried when none exists, or naming the file and the OS reason when it cannot be read.
  std::string LoadText(std::string_view resourcePath) const;
  // As LoadText, but nullopt when no file exists (an existing file that cannot be read still
  // throws: that is a broken build, not an absent resource).
  std::optional<std::string> TryLoadText(std::string_view resourcePath) const;
  // The audio file of a resource, or nullopt when neither extension exists.
  std::optional<std::filesystem::path> FindAudio(std::string_view resourcePath) const;
  // The file a resource path maps to with the given extension (".json" or "json"); no file check.
  std::filesystem::path Resolve(std::string_view resourcePath, std::string_view extension) const;

  // The resource root for an executable: the nearest folder holding master/ walking up from the
  // executable's directory (a folder D qualifies as D/ itself or as D/resources/), else the
  // folder named by the environment variable `variable` when one is given (the app names it),
  // else nullopt.
  static std::optional<std::filesystem::path> FindRoot(std::string_view argv0,
                                                       const char* variable = nullptr);

 private:
  // The first of the candidate extensions that names an existing entry.
  std::optional<std::filesystem::path> FindFirst(std::string_view resourcePath,
                                                 std::initializer_list<std::string_view> extensions,
                                                 std::string* tried) const;

  std::filesystem::path root_;  // folder every resource path is resolved under
};

}  // namespace engine
