// TextLayout: places the code points of styled runs on lines — advances and kerning from the
// fonts, word wrapping at a width (long words break between letters), explicit line breaks —
// and measures the block. Pure computation: no GL and no scene needed.
#pragma once

#include <limits>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine::ui {

class Font;

struct PlacedGlyph {
  char32_t codepoint = 0;  // what is drawn
  float x = 0.0f;          // pen position from the line's left edge
  int line = 0;            // index into TextLayoutResult::lines
  int run = 0;             // index of the run that styles it
};

struct TextLine {
  float width = 0.0f;     // advance width without trailing spaces
  float ascent = 0.0f;    // tallest ascent on the line
  float height = 0.0f;    // distance to the next line
  float baseline = 0.0f;  // baseline below the block's top (negative, y up)
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;  // in text order, line breaks left out
  std::vector<TextLine> lines;      // top to bottom
  float width = 0.0f;               // widest line
  float height = 0.0f;              // sum of line heights
};

class TextLayout {
 public:
  struct Settings {
    // Lines wrap when wider than this; infinity never wraps.
    float wrapWidth = std::numeric_limits<float>::infinity();
    float lineSpacing = 1.0f;     // multiple of the font's line height
    float emptyLineSize = 14.0f;  // size that sets the height of a line with no glyphs
  };

  static TextLayoutResult Layout(const std::vector<TextRun>& runs, const Font& regular,
                                 const Font& bold, const Settings& settings);
};

}  // namespace engine::ui
