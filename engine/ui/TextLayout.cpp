/*
 * Flattens the runs into one array of code points and breaks it into lines greedily. One scan
 * measures from the line's start to find its end, then emitLine walks the same range again to
 * place the glyphs. Both passes must add advances and kerning alike, or a line that was found to
 * fit could come out wider.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"

namespace engine::ui {
namespace {

struct Char {
  char32_t cp;  // the code point
  int run;      // its run
};

}  // namespace

TextLayoutResult TextLayout::Layout(const std::vector<TextRun>& runs, const Font& regular,
                                    const Font& bold, const Settings& s) {
  std::vector<Char> chars;
  for (int r = 0; r < int(runs.size()); ++r)
    for (char32_t cp : runs[r].text)
      chars.push_back({cp, r});
  auto fontOf = [&](int run) -> const Font& { return runs[run].style.bold ? bold : regular; };
  auto sizeOf = [&](int run) { return runs[run].style.size; };
  // Advance of chars[i] including kerning against the previous char on the same line.
  auto advance = [&](size_t i, size_t lineStart) {
    const Char& c = chars[i];
    const Font& font = fontOf(c.run);
    float a = font.Advance(c.cp, sizeOf(c.run));
    // Kerning applies only inside a run, since neighbouring runs may differ in face or size.
    if (i > lineStart && chars[i - 1].run == c.run)
      a += font.Kerning(chars[i - 1].cp, c.cp, sizeOf(c.run));
    return a;
  };
  const bool wrap = s.wrapWidth < std::numeric_limits<float>::infinity();
  constexpr float kSlack = 1e-3f;  // lets text measured at exactly the wrap width stay on one line

  TextLayoutResult out;
  float cursor = 0.0f;
  auto emitLine = [&](size_t begin, size_t end) {
    TextLine line;
    const int index = int(out.lines.size());
    float x = 0.0f, tallest = 0.0f;
    for (size_t i = begin; i < end; ++i) {
      const Char& c = chars[i];
      const Font& font = fontOf(c.run);
      const float size = sizeOf(c.run);
      x +=
          i > begin && chars[i - 1].run == c.run ? font.Kerning(chars[i - 1].cp, c.cp, size) : 0.0f;
      out.glyphs.push_back({c.cp, x, index, c.run});
      x += font.Advance(c.cp, size);
      // A space moves the pen but not the width, so trailing spaces do not shift centred or
      // right-aligned lines.
      if (c.cp != U' ') line.width = x;
      line.ascent = std::max(line.ascent, font.Ascent(size));
      tallest = std::max(tallest, font.LineHeight(size));
    }
    if (begin == end) {
      line.ascent = regular.Ascent(s.emptyLineSize);
      tallest = regular.LineHeight(s.emptyLineSize);
    }
    line.height = tallest * s.lineSpacing;
    // The block's top is 0 and y points up: with ascent 10 and height 15, the baselines are -10,
    // then -25.
    line.baseline = cursor - line.ascent;
    cursor -= line.height;
    out.width = std::max(out.width, line.width);
    out.lines.push_back(line);
  };

  if (chars.empty()) return out;
  size_t start = 0;
  while (true) {
    size_t i = start, lineEnd = chars.size(), next = chars.size();
    size_t lastSpace = SIZE_MAX;
    float x = 0.0f;
    bool broke = false, newline = false;
    for (; i < chars.size(); ++i) {
      const char32_t cp = chars[i].cp;
      if (cp == U'\n') {
        lineEnd = i;
        next = i + 1;
        newline = true;
        break;
      }
      const float a = advance(i, start);
      // A line takes at least one character, or a width below one glyph would never advance. At
      // width 50 with 10 per character, "abc defg" overflows at "e" and goes back to the space,
      // giving "abc" and "defg".
      if (wrap && cp != U' ' && i > start && x + a > s.wrapWidth + kSlack) {
        if (lastSpace != SIZE_MAX) {
          lineEnd = lastSpace;
          next = lastSpace + 1;
        } else {
          lineEnd = i;
          next = i;
        }
        broke = true;
        break;
      }
      if (cp == U' ') lastSpace = i;
      x += a;
    }
    if (!broke && !newline) lineEnd = next = chars.size();
    emitLine(start, lineEnd);
    if (!broke && !newline) break;
    start = next;
    if (start >= chars.size()) {
      if (newline) emitLine(start, start);  // a text ending in a line break has an empty last line
      break;
    }
  }
  out.height = -cursor;
  return out;
}

}  // namespace engine::ui
