// Font: a TrueType face read with stb_truetype — metrics and kerning at any pixel size for layout
// (no GL needed), and signed-distance glyph images in a GlyphAtlas for drawing at any size.
// A placeholder font without outlines keeps layout working (with fixed proportions) when no
// font file could be read.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/ui/GlyphAtlas.h"

struct stbtt_fontinfo;

namespace engine::ui {

class Font {
  // Lets only Load and Placeholder make fonts, while make_shared still can.
  class Key {
    friend class Font;
    Key() = default;
  };

 public:
  // Pixel size (em) at which glyph images are made; other sizes scale them.
  static constexpr float kAtlasEm = 36.0f;
  // Pixels of distance field around each glyph image.
  static constexpr int kAtlasPadding = 5;

  // Reads a TrueType file; nullptr (with an error in the log) when it cannot be used.
  static std::shared_ptr<Font> Load(const std::string& path);
  // A font without outlines: layout uses fixed proportions, nothing is drawn.
  static std::shared_ptr<Font> Placeholder();
  explicit Font(Key);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool hasOutlines() const { return info_ != nullptr; }
  const std::string& path() const { return path_; }

  // Metrics at a pixel size (em), y up: ascent above, descent below the baseline (negative).
  float Ascent(float size) const { return ascent_ * Scale(size); }
  float Descent(float size) const { return descent_ * Scale(size); }
  float LineHeight(float size) const { return (ascent_ - descent_ + lineGap_) * Scale(size); }
  float Advance(char32_t codepoint, float size) const;
  float Kerning(char32_t left, char32_t right, float size) const;

  // The glyph's atlas entry, made on first use; nullptr for glyphs with no image (spaces).
  const AtlasGlyph* AtlasGlyphFor(char32_t codepoint) const;
  const GlyphAtlas& atlas() const { return atlas_; }

 private:
  struct Metrics {
    int glyph = 0;    // glyph index in the face
    int advance = 0;  // font units
  };
  float Scale(float size) const { return size * unitsToEm_; }
  const Metrics& MetricsFor(char32_t codepoint) const;

  std::string path_;                                        // file it was read from
  std::vector<unsigned char> data_;                         // the whole file; stb reads from it
  std::unique_ptr<stbtt_fontinfo> info_;                    // null for the placeholder
  float unitsToEm_ = 1.0f;                                  // pixels per font unit at size 1
  float ascent_ = 0.8f, descent_ = -0.2f, lineGap_ = 0.0f;  // font units
  mutable std::unordered_map<char32_t, Metrics> metrics_;   // looked up so far
  mutable std::unordered_set<char32_t> noImage_;            // glyphs known to have no image
  mutable GlyphAtlas atlas_;                                // glyph images made so far
};

}  // namespace engine::ui
