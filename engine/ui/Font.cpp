/*
 * Loads a TrueType face through stb_truetype and answers metric and glyph image queries from it.
 * Load keeps the file bytes and the face's vertical metrics; per-character metrics and
 * distance-field images are made on first request and cached in mutable members, so const queries
 * still change state. Without a loaded face, the queries fall back to fixed proportions and no
 * images.
 */
#include "engine/ui/Font.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace engine::ui {

Font::Font(Key) {}
// Defined here because unique_ptr needs the complete stbtt_fontinfo to delete it, and the header
// only declares that type.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
  const WholeFileRead read = ReadWholeFile(path);
  if (!read.ok()) {
    Log::Error("[UI] Cannot open font file '{}': {}", path, std::strerror(read.error));
    return nullptr;
  }
  auto font = std::make_shared<Font>(Key{});
  font->path_ = path;
  // The stb font info keeps a pointer into these bytes, so data_ must not be changed or
  // reallocated after stbtt_InitFont.
  font->data_.assign(read.bytes.begin(), read.bytes.end());
  auto info = std::make_unique<stbtt_fontinfo>();
  const int offset = font->data_.empty() ? -1 : stbtt_GetFontOffsetForIndex(font->data_.data(), 0);
  if (offset < 0 || !stbtt_InitFont(info.get(), font->data_.data(), offset)) {
    Log::Error("[UI] '{}' is not a usable TrueType font", path);
    return nullptr;
  }
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(info.get(), &ascent, &descent, &lineGap);
  font->ascent_ = float(ascent);
  font->descent_ = float(descent);
  font->lineGap_ = float(lineGap);
  font->unitsToEm_ = stbtt_ScaleForMappingEmToPixels(info.get(), 1.0f);
  font->info_ = std::move(info);
  return font;
}

std::shared_ptr<Font> Font::Placeholder() {
  // The default metrics act as fractions of the size: at size 20 the ascent is 16, the descent -4
  // and the line height 20.
  return std::make_shared<Font>(Key{});
}

const Font::Metrics& Font::MetricsFor(char32_t cp) const {
  auto it = metrics_.find(cp);
  if (it != metrics_.end()) return it->second;
  Metrics m;
  if (info_) {
    m.glyph = stbtt_FindGlyphIndex(info_.get(), int(cp));
    int lsb = 0;
    stbtt_GetGlyphHMetrics(info_.get(), m.glyph, &m.advance, &lsb);
  }
  // References to unordered_map elements survive rehashing, so a returned Metrics stays valid
  // while more characters are added.
  return metrics_.emplace(cp, m).first->second;
}

float Font::Advance(char32_t cp, float size) const {
  if (cp == U'\n') return 0.0f;
  if (!info_) return (cp == U' ' ? 0.3f : 0.55f) * size;
  return float(MetricsFor(cp).advance) * Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
  if (!info_) return 0.0f;
  const int kern =
      stbtt_GetGlyphKernAdvance(info_.get(), MetricsFor(left).glyph, MetricsFor(right).glyph);
  return float(kern) * Scale(size);
}

const AtlasGlyph* Font::AtlasGlyphFor(char32_t cp) const {
  if (!info_) return nullptr;
  if (const AtlasGlyph* g = atlas_.Find(cp)) return g;
  // Remembering characters without an image avoids asking stb to build them again on each call.
  if (noImage_.count(cp)) return nullptr;
  const Metrics& m = MetricsFor(cp);
  int w = 0, h = 0, xoff = 0, yoff = 0;
  // An edge value of 128 with 128 / padding per pixel spreads the field over the padding.
  constexpr unsigned char kOnEdge = 128;
  constexpr float kPerPixel = 128.0f / float(kAtlasPadding);
  unsigned char* image = stbtt_GetGlyphSDF(info_.get(), Scale(kAtlasEm), m.glyph, kAtlasPadding,
                                           kOnEdge, kPerPixel, &w, &h, &xoff, &yoff);
  if (!image) {
    noImage_.insert(cp);
    return nullptr;
  }
  // stb measures yoff downwards from the baseline to the image top, while the box is y up: yoff
  // -26 with height 30 puts the bottom edge at -4.
  const Rect box{float(xoff), float(-(yoff + h)), float(w), float(h)};
  const AtlasGlyph* glyph = atlas_.Add(cp, w, h, image, box);
  if (!glyph) {
    Log::Warning("[UI] Glyph atlas of '{}' is full; starting it again", path_);
    // Clearing drops every cached glyph, so AtlasGlyph pointers returned earlier become invalid;
    // the current glyph is then added to the empty atlas.
    atlas_.Clear();
    glyph = atlas_.Add(cp, w, h, image, box);
  }
  stbtt_FreeSDF(image, nullptr);
  return glyph;
}

}  // namespace engine::ui
