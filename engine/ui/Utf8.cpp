/*
 * Converts between UTF-8 bytes and code points, and counts or removes characters directly in the
 * encoded bytes. Decode replaces malformed sequences and carries on, Encode builds on Append, and
 * Length and PopBack find character boundaries by recognising continuation bytes.
 */
#include "engine/ui/Utf8.h"

namespace engine::ui::utf8 {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
// Continuation bytes have 10 as their top two bits, which no lead byte has.
bool Continuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}
}  // namespace

std::u32string Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= s.size() || !Continuation(static_cast<unsigned char>(s[i + k]))) {
        ok = false;
        break;
      }
      // Each continuation byte adds six bits: C3 A9 gives 3 << 6 | 0x29 = 0xE9.
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    if (!ok) {
      out.push_back(kReplacement);
      // Only the lead byte is skipped, so what follows is decoded afresh: E2 41 yields the
      // replacement character and then A.
      ++i;
      continue;
    }
    out.push_back(cp > 0x10FFFF ? kReplacement : cp);
    i += extra + 1;
  }
  return out;
}

// The value's size picks one to four bytes: 0x20AC becomes E2 82 AC. Values above 0x10FFFF are
// written as the replacement character.
void Append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Encode(std::u32string_view text) {
  std::string out;
  for (char32_t cp : text)
    Append(out, cp);
  return out;
}

// Counts every byte that is not a continuation, which equals the number of code points in
// well-formed text.
size_t Length(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text)
    if (!Continuation(c)) ++n;
  return n;
}

bool PopBack(std::string& text) {
  if (text.empty()) return false;
  size_t i = text.size() - 1;
  // Steps back to the last character's lead byte, stopping at 0 if the text holds nothing but
  // continuation bytes. Removal is by code point, so a combining mark goes before its base letter.
  while (i > 0 && Continuation(static_cast<unsigned char>(text[i])))
    --i;
  text.erase(i);
  return true;
}

}  // namespace engine::ui::utf8
