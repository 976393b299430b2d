#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace engine::ui {

const AtlasGlyph* GlyphAtlas::Find(char32_t codepoint) const {
  auto it = glyphs_.find(codepoint);
  return it == glyphs_.end() ? nullptr : &it->second;
}

const AtlasGlyph* GlyphAtlas::Add(char32_t codepoint, int w, int h, const unsigned char* image,
                                  Rect box) {
  if (w < 0 || h < 0 || w > kSize || h > kSize) return nullptr;
  if (shelfX_ + w > kSize) {
    shelfY_ += shelfHeight_ + kGap;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h > kSize) return nullptr;
  // Below a glyph there is always an empty row, as in a full-height atlas, so that sampling
  // its bottom edge reads the same zeros whatever the height.
  while (height_ < kSize && shelfY_ + h + kGap > height_)
    height_ *= 2;
  pixels_.resize(size_t(kSize) * size_t(height_), 0);
  const int x = shelfX_, y = shelfY_;
  for (int row = 0; row < h; ++row)
    std::memcpy(&pixels_[size_t(y + row) * kSize + size_t(x)], image + size_t(row) * size_t(w),
                size_t(w));
  shelfX_ += w + kGap;
  shelfHeight_ = std::max(shelfHeight_, h);
  ++version_;
  const float k = 1.0f / float(kSize);
  AtlasGlyph glyph{{x * k, y * k, (x + w) * k, (y + h) * k}, box};
  return &(glyphs_[codepoint] = glyph);
}

void GlyphAtlas::Clear() {
  height_ = kInitialHeight;
  pixels_.assign(size_t(kSize) * size_t(height_), 0);
  pixels_.shrink_to_fit();
  glyphs_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  ++version_;
}

}  // namespace engine::ui
