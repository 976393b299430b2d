#include "engine/core/Excerpt.h"

namespace engine {

std::string Excerpt(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  constexpr std::string_view kMore = "...";
  std::size_t cut = maxBytes > kMore.size() ? maxBytes - kMore.size() : 0;
  // Back up to the first byte of a sequence, so that the excerpt stays valid UTF-8.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
    --cut;
  std::string out(text.substr(0, cut));
  out += kMore;
  return out;
}

}  // namespace engine
