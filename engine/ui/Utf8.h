// Utf8: decoding and encoding of UTF-8 text for layout and text input. Malformed bytes decode as
// U+FFFD instead of being skipped, so nothing typed silently vanishes.
#pragma once

#include <string>
#include <string_view>

namespace engine::ui::utf8 {

std::u32string Decode(std::string_view text);
void Append(std::string& out, char32_t codepoint);
std::string Encode(std::u32string_view text);
// Number of code points.
size_t Length(std::string_view text);
// Removes the last code point; false when the text was empty.
bool PopBack(std::string& text);

}  // namespace engine::ui::utf8
