/*
 * Caches fonts by path in a library that lives on the scene, so texts naming the same file share
 * one Font.
 */
#include "engine/ui/FontLibrary.h"

#include "engine/core/Scene.h"
#include "engine/ui/Font.h"

namespace engine::ui {

FontLibrary& FontLibrary::Of(Scene& scene) {
  if (FontLibrary* library = scene.Get<FontLibrary>()) return *library;
  return scene.Emplace<FontLibrary>();
}

std::shared_ptr<const Font> FontLibrary::Get(const std::string& path) {
  auto it = fonts_.find(path);
  if (it != fonts_.end()) return it->second;
  std::shared_ptr<const Font> font = Font::Load(path);
  // The placeholder is cached like a real font, so an unreadable file is tried only once.
  if (!font) font = Font::Placeholder();
  return fonts_.emplace(path, std::move(font)).first->second;
}

void FontLibrary::SetDefaultFaces(std::string regularPath, std::string boldPath) {
  regularPath_ = std::move(regularPath);
  boldPath_ = std::move(boldPath);
}

}  // namespace engine::ui
