// RichText: splits a text with markup into runs of one style. Understood tags: <size=133%> (of
// the enclosing size), <size=40> (canvas units), <color=#rrggbb>, <color=#rrggbbaa>, a few colour
// names (<color=red>), <b>, and their closing tags. Anything else, an unmatched closing tag
// included, stays in the text as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine::ui {

struct TextStyle {
  float size = 14.0f;         // em size, canvas units
  std::optional<Vec4> color;  // set by a colour tag; otherwise the text's own colour
  bool bold = false;          // the bold face

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextRun {
  std::u32string text;  // code points of this run
  TextStyle style;      // how they are drawn
};

class RichText {
 public:
  // With richText false the whole text is one run in the base style.
  static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base,
                                    bool richText = true);
  // "#rrggbb", "#rrggbbaa" or a colour name.
  static std::optional<Vec4> ParseColor(std::string_view value);
};

}  // namespace engine::ui
