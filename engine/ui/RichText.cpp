/*
 * Splits marked-up text into runs of equal style. Parse scans for tags, and ReadTag checks each
 * one and works out the style inside it. A stack of open tags holds the style before each, from
 * which a closing tag restores its own property. Anything that is not a valid, matching tag stays
 * in the text as written.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cstdlib>

#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

enum class TagKind { Size, Color, Bold };

// A closing tag leaves the style at its default; Parse restores from its stack instead.
struct Tag {
  TagKind kind;
  bool closing;
  TextStyle applied;  // for opening tags: the style inside
};

std::optional<float> ParseNumber(std::string_view s) {
  float value = 0.0f;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole string must be a number, so "12x" fails; the negated test also turns away NaN.
  if (ec != std::errc() || end != s.data() + s.size() || !(value >= 0.0f)) return std::nullopt;
  return value;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads the tag body between '<' and '>' against the current style.
std::optional<Tag> ReadTag(std::string_view body, const TextStyle& current) {
  const bool closing = !body.empty() && body.front() == '/';
  if (closing) body.remove_prefix(1);
  std::string_view name = body, value;
  if (const size_t eq = body.find('='); eq != std::string_view::npos) {
    name = body.substr(0, eq);
    value = body.substr(eq + 1);
    // Only a matching pair of quotes is stripped, so size="20" reads as 20.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
  }
  if (closing) {
    // A closing tag with an equals sign is refused, even when no value follows it.
    if (!value.empty() || body.find('=') != std::string_view::npos) return std::nullopt;
    if (name == "size") return Tag{TagKind::Size, true, {}};
    if (name == "color") return Tag{TagKind::Color, true, {}};
    if (name == "b") return Tag{TagKind::Bold, true, {}};
    return std::nullopt;
  }
  TextStyle inside = current;
  if (name == "size") {
    if (value.empty()) return std::nullopt;
    if (value.back() == '%') {
      const auto percent = ParseNumber(value.substr(0, value.size() - 1));
      if (!percent) return std::nullopt;
      // Percentages build on the surrounding size, not the base: 50% inside size 40 gives 20, and
      // another 50% inside that gives 10.
      inside.size = current.size * *percent / 100.0f;
    } else {
      if (value.size() > 2 && value.substr(value.size() - 2) == "px") value.remove_suffix(2);
      const auto units = ParseNumber(value);
      if (!units) return std::nullopt;
      inside.size = *units;
    }
    return Tag{TagKind::Size, false, inside};
  }
  if (name == "color") {
    const auto color = RichText::ParseColor(value);
    if (!color) return std::nullopt;
    inside.color = color;
    return Tag{TagKind::Color, false, inside};
  }
  // Comparing the whole body also refuses "b=", whose value is empty too.
  if (name == "b" && value.empty() && body == "b") {
    inside.bold = true;
    return Tag{TagKind::Bold, false, inside};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Vec4> RichText::ParseColor(std::string_view v) {
  if (!v.empty() && v.front() == '#') {
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return std::nullopt;
    // Alpha starts at 1 and stays so for six digits: "#FF8000" gives 1, about 0.5, 0 and alpha 1.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < v.size() / 2; ++i) {
      const int hi = HexDigit(v[2 * i]), lo = HexDigit(v[2 * i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      channels[i] = float(hi * 16 + lo) / 255.0f;
    }
    return Vec4{channels[0], channels[1], channels[2], channels[3]};
  }
  struct Named {
    std::string_view name;
    Vec4 color;
  };
  static const Named kNames[] = {
      {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
      {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
      {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.65f, 0, 1}},    {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}},
  };
  // Names match exactly, in lower case.
  for (const Named& n : kNames)
    if (n.name == v) return n.color;
  return std::nullopt;
}

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base, bool richText) {
  std::vector<TextRun> runs;
  auto emit = [&](std::string_view piece, const TextStyle& style) {
    if (piece.empty()) return;
    std::u32string decoded = utf8::Decode(piece);
    // Text that returns to the same style joins the previous run, so "a<b></b>b" yields the single
    // run "ab".
    if (!runs.empty() && runs.back().style == style)
      runs.back().text += decoded;
    else
      runs.push_back({std::move(decoded), style});
  };
  if (!richText) {
    emit(text, base);
    return runs;
  }
  // Each open tag remembers the style that was in force before it.
  struct Open {
    TagKind kind;
    TextStyle before;
  };
  std::vector<Open> open;
  TextStyle style = base;
  size_t pos = 0, literalFrom = 0;
  while (pos < text.size()) {
    if (text[pos] != '<') {
      ++pos;
      continue;
    }
    const size_t close = text.find('>', pos + 1);
    // With no '>' left, no further tag can follow and the rest is literal.
    if (close == std::string_view::npos) break;
    const std::optional<Tag> tag = ReadTag(text.substr(pos + 1, close - pos - 1), style);
    bool consumed = false;
    if (tag && !tag->closing) {
      // The text before the tag must go out in the old style, before the new one takes over.
      emit(text.substr(literalFrom, pos - literalFrom), style);
      open.push_back({tag->kind, style});
      style = tag->applied;
      consumed = true;
    } else if (tag) {
      // Close the innermost tag of this kind; tags opened inside it keep their own changes.
      for (size_t i = open.size(); i-- > 0;) {
        if (open[i].kind != tag->kind) continue;
        emit(text.substr(literalFrom, pos - literalFrom), style);
        const TextStyle& before = open[i].before;
        // Only the closed property is restored, because the saved style may hold others that have
        // ended since. In "<b><color=red>x</b>y</color>z", the colour tag saved bold as on;
        // copying all of it would make z bold again.
        if (tag->kind == TagKind::Size) style.size = before.size;
        if (tag->kind == TagKind::Color) style.color = before.color;
        if (tag->kind == TagKind::Bold) style.bold = before.bold;
        open.erase(open.begin() + long(i));
        consumed = true;
        break;
      }
    }
    if (consumed) {
      pos = close + 1;
      literalFrom = pos;
    } else {
      // Stepping one character, not past the '>', lets a real tag inside the failed text be found:
      // "1 < 2 <b>x</b>" still makes x bold.
      ++pos;
    }
  }
  // The tail keeps the current style, so an unclosed tag lasts to the end.
  emit(text.substr(literalFrom), style);
  return runs;
}

}  // namespace engine::ui
