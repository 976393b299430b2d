// PngWriter: writes RGBA pixels (top row first) as a PNG file: one cheap row filter and zlib's
// fastest deflate, so a headless picture costs milliseconds rather than a frame budget.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::platform {

// False (and an error logged) when the pixels do not fit the size or the file cannot be written.
bool WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba);
// The PNG file's bytes, empty when the pixels do not fit the size.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace engine::platform
