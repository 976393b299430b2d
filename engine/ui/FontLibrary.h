// FontLibrary: the fonts a scene's texts use, loaded once per file — the regular and bold faces
// of DejaVu Sans by default. Installed on the scene as a service on first use; a face that cannot
// be read is replaced by a placeholder (logged once) so layout still works.
#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {
class Scene;
}

namespace engine::ui {

class Font;

class FontLibrary {
 public:
  static constexpr const char* kDefaultRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kDefaultBold =
      "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  // The scene's library, installed when missing.
  static FontLibrary& Of(Scene& scene);

  // The font in the file, loaded on first use.
  std::shared_ptr<const Font> Get(const std::string& path);
  std::shared_ptr<const Font> regular() { return Get(regularPath_); }
  std::shared_ptr<const Font> bold() { return Get(boldPath_); }
  // Changes the files used for the regular and bold faces.
  void SetDefaultFaces(std::string regularPath, std::string boldPath);

 private:
  std::map<std::string, std::shared_ptr<const Font>> fonts_;  // by file path
  std::string regularPath_ = kDefaultRegular;                 // the regular face's file
  std::string boldPath_ = kDefaultBold;                       // the bold face's file
};

}  // namespace engine::ui
