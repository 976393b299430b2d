// GlyphAtlas: one font's signed-distance glyph images packed into a single-channel bitmap, row by
// row on shelves. The bitmap is kSize pixels wide and only as tall as its shelves need: it starts
// at kInitialHeight rows and doubles, up to kSize, when a glyph does not fit; glyphs keep their
// places when it grows. Glyph coordinates are fractions of the full kSize square whatever the
// height, so those handed out stay right. Plain memory: the renderer uploads it when its version
// changes.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/math/Math.h"

namespace engine::ui {

struct AtlasGlyph {
  Vec4 uv{0.0f};  // u0, v0 (top-left), u1, v1 (bottom-right) in the atlas
  Rect box{};     // the image's place relative to the pen on the baseline, y up, atlas pixels
};

class GlyphAtlas {
 public:
  static constexpr int kSize = 1024;          // width, and the most height, in pixels
  static constexpr int kInitialHeight = 128;  // height before the first glyph that needs more

  GlyphAtlas() : pixels_(size_t(kSize) * kInitialHeight, 0) {}

  const AtlasGlyph* Find(char32_t codepoint) const;
  // Stores an image of w × h pixels (rows top to bottom); nullptr when the atlas is full.
  const AtlasGlyph* Add(char32_t codepoint, int w, int h, const unsigned char* image, Rect box);
  // Forgets every glyph (used when the atlas filled up).
  void Clear();

  // kSize x height() pixels, row 0 at the top.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  int height() const { return height_; }
  // Changes whenever pixels change.
  unsigned version() const { return version_; }
  size_t glyphCount() const { return glyphs_.size(); }

 private:
  static constexpr int kGap = 1;  // empty pixels between neighbours, against bleeding

  std::vector<std::uint8_t> pixels_;                 // kSize × height_, row 0 at the top
  int height_ = kInitialHeight;                      // rows in pixels_
  std::unordered_map<char32_t, AtlasGlyph> glyphs_;  // packed so far
  int shelfX_ = 0;                                   // next free column on the current shelf
  int shelfY_ = 0;                                   // top row of the current shelf
  int shelfHeight_ = 0;                              // tallest image on the current shelf
  unsigned version_ = 0;                             // bumped on every change
};

}  // namespace engine::ui
