#include "engine/prefs/PrefsFormat.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/core/Excerpt.h"
#include "engine/core/FloatText.h"
#include "engine/resources/Json.h"

namespace engine {
namespace {

constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kMinusInfinity = "-Infinity";

// How each input byte is written inside a JSON string, packed so that one load gives all of
// it: bits 0-7 the first output byte (the byte itself, or a backslash), bits 8-15 the letter
// after the backslash, bits 16-23 how many output bytes it takes (1, 2, or 6 for \u00XX).
constexpr std::array<std::uint32_t, 256> kEscape = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t c = 0; c < 256; ++c)
    table[c] = c | (1u << 16);
  for (std::uint32_t c = 0; c < 0x20; ++c)
    table[c] = '\\' | (6u << 16);
  const std::pair<char, char> shortForms[] = {{'"', '"'},  {'\\', '\\'}, {'\n', 'n'}, {'\r', 'r'},
                                              {'\t', 't'}, {'\b', 'b'},  {'\f', 'f'}};
  for (const auto& [c, letter] : shortForms)
    table[static_cast<unsigned char>(c)] =
        '\\' | (static_cast<std::uint32_t>(static_cast<unsigned char>(letter)) << 8) | (2u << 16);
  return table;
}();

constexpr std::uint32_t OutputLength(unsigned char c) {
  return kEscape[c] >> 16;
}

// The bytes `text` takes inside a JSON string beyond its own length.
std::size_t EscapeExtra(const unsigned char* p, const unsigned char* end) {
  std::size_t extra = 0;
  for (; p != end; ++p)
    extra += OutputLength(*p) - 1;
  return extra;
}

// Appends `text` as a JSON string. This runs over the whole store at every save on the main
// thread: it is sized first, then filled without a branch per escaped byte.
void AppendEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* const end = p + text.size();
  const std::size_t extra = EscapeExtra(p, end);

  const std::size_t at = out.size();
  out.resize(at + text.size() + extra + 2);
  char* o = out.data() + at;
  *o++ = '"';
  if (extra == 0) {
    std::memcpy(o, p, text.size());
    o += text.size();
  } else {
    for (; p != end; ++p) {
      const std::uint32_t entry = kEscape[*p];
      const std::uint32_t length = entry >> 16;
      if (length == 6) [[unlikely]] {
        const char escape[6] = {'\\', 'u', '0', '0', kHex[*p >> 4], kHex[*p & 0xF]};
        std::memcpy(o, escape, 6);
        o += 6;
        continue;
      }
      // Both bytes are stored; for a plain byte the second is overwritten by what follows
      // (at the latest by the closing quote).
      o[0] = static_cast<char>(entry & 0xFF);
      o[1] = static_cast<char>((entry >> 8) & 0xFF);
      o += length;
    }
  }
  *o = '"';
}

// The shortest number text that reads back (through a double) as exactly `value`.
void AppendFloat(std::string& out, float value) {
  if (std::isnan(value)) return AppendEscaped(out, kNaN);
  if (std::isinf(value)) return AppendEscaped(out, value > 0 ? kInfinity : kMinusInfinity);
  if (value == 0 && std::signbit(value)) {
    out += "-0.0";  // "-0" would read back as the integer 0
    return;
  }
  out += ShortestFloatText(value);
}

// A JSON number as a float: beyond the largest float (by more than rounding) it is infinite.
float ToFloat(double d) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (std::fabs(d) >= 0x1.ffffffp127)
    return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(d));
  if (std::fabs(d) > kMax) return std::copysign(static_cast<float>(kMax), static_cast<float>(d));
  return static_cast<float>(d);
}

// The length of the valid UTF-8 sequence at `p`, or 0 when it is not one.
std::size_t Utf8SequenceLength(const unsigned char* p, const unsigned char* end) {
  const unsigned char c = p[0];
  if (c < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) low = 0xA0;   // no overlong forms
    if (c == 0xED) high = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) low = 0x90;   // no overlong forms
    if (c == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (static_cast<std::size_t>(end - p) < length) return 0;
  if (p[1] < low || p[1] > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (p[i] < 0x80 || p[i] > 0xBF) return 0;
  return length;
}

}  // namespace

void PrefsFormat::Write(const PrefsEntries& entries, std::string& out) {
  out.clear();
  out += "{\n  \"version\": ";
  out += std::to_string(kVersion);
  out += ",\n  \"strings\": {";
  bool first = true;
  for (const auto& [key, value] : entries) {
    const auto* text = std::get_if<std::string>(&value);
    if (!text) continue;
    out += first ? "\n    " : ",\n    ";
    first = false;
    AppendEscaped(out, key);
    out += ": ";
    AppendEscaped(out, *text);
  }
  out += first ? "},\n  \"floats\": {" : "\n  },\n  \"floats\": {";
  first = true;
  for (const auto& [key, value] : entries) {
    const auto* number = std::get_if<float>(&value);
    if (!number) continue;
    out += first ? "\n    " : ",\n    ";
    first = false;
    AppendEscaped(out, key);
    out += ": ";
    AppendFloat(out, *number);
  }
  out += first ? "}\n}\n" : "\n  }\n}\n";
}

std::optional<PrefsEntries> PrefsFormat::Read(std::string_view text, std::string& error) {
  nlohmann::json root;
  try {
    root = json::Parse(text);
  } catch (const json::ParseError& e) {
    error = e.what();
    return std::nullopt;
  }
  if (!root.is_object()) {
    error = "the text is not a JSON object";
    return std::nullopt;
  }
  const auto version = root.find("version");
  if (version == root.end() || !version->is_number_integer() ||
      version->get<std::int64_t>() != kVersion) {
    error = "\"version\" is missing or not 1";
    return std::nullopt;
  }

  PrefsEntries entries;
  if (const auto strings = root.find("strings"); strings != root.end()) {
    if (!strings->is_object()) {
      error = "\"strings\" is not an object";
      return std::nullopt;
    }
    for (const auto& [key, value] : strings->items()) {
      if (!value.is_string()) {
        error = "\"strings\" holds a value that is not a string under \"" + Excerpt(key) + "\"";
        return std::nullopt;
      }
      entries.emplace(key, value.get<std::string>());
    }
  }
  if (const auto floats = root.find("floats"); floats != root.end()) {
    if (!floats->is_object()) {
      error = "\"floats\" is not an object";
      return std::nullopt;
    }
    for (const auto& [key, value] : floats->items()) {
      float number = 0;
      if (value.is_number()) {
        number = ToFloat(value.get<double>());
      } else if (value.is_string() && value.get_ref<const std::string&>() == kNaN) {
        number = std::numeric_limits<float>::quiet_NaN();
      } else if (value.is_string() && value.get_ref<const std::string&>() == kInfinity) {
        number = std::numeric_limits<float>::infinity();
      } else if (value.is_string() && value.get_ref<const std::string&>() == kMinusInfinity) {
        number = -std::numeric_limits<float>::infinity();
      } else {
        error = "\"floats\" holds a value that is not a number under \"" + Excerpt(key) + "\"";
        return std::nullopt;
      }
      entries.emplace(key, number);  // a key already read as a string keeps it
    }
  }
  return entries;
}

std::string PrefsFormat::ValidUtf8(std::string_view text, bool& changed) {
  const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = begin + text.size();
  const auto* p = begin;
  while (p != end) {
    // Plain ASCII, the common case, eight bytes at a time.
    std::uint64_t word;
    if (end - p >= 8 && (std::memcpy(&word, p, 8), (word & 0x8080808080808080ULL) == 0)) {
      p += 8;
      continue;
    }
    const std::size_t length = Utf8SequenceLength(p, end);
    if (length == 0) break;
    p += length;
  }
  changed = p != end;
  if (!changed) return std::string(text);

  std::string out(text.substr(0, static_cast<std::size_t>(p - begin)));
  while (p != end) {
    const std::size_t length = Utf8SequenceLength(p, end);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      ++p;
    } else {
      out.append(reinterpret_cast<const char*>(p), length);
      p += length;
    }
  }
  return out;
}

}  // namespace engine
