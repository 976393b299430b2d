// Excerpt: the part of a text that a log line may quote, so that a huge or broken file never
// turns into a huge message. Depends on the standard library only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The most bytes of a file's text that a message quotes.
inline constexpr std::size_t kExcerptBytes = 80;

// `text` itself when it has at most `maxBytes` bytes, else its start (never cut inside a UTF-8
// sequence) followed by "...", `maxBytes` bytes at most in all.
std::string Excerpt(std::string_view text, std::size_t maxBytes = kExcerptBytes);

}  // namespace engine
