// Color32: an 8-bit-per-channel colour as meshes store it per vertex, and helpers to convert
// between it and the 0..1 float colours (Vec4 rgba) that materials and cameras use.
#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

struct Color32 {
  std::uint8_t r = 255;  // red, 0..255
  std::uint8_t g = 255;  // green, 0..255
  std::uint8_t b = 255;  // blue, 0..255
  std::uint8_t a = 255;  // opacity, 0..255

  friend bool operator==(const Color32&, const Color32&) = default;
};

namespace render {

inline Color32 ToColor32(const Vec4& c) {
  auto q = [](float v) { return std::uint8_t(glm::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}
inline Vec4 ToVec4(const Color32& c) {
  return Vec4(c.r, c.g, c.b, c.a) / 255.0f;
}
// An opaque colour from 0xRRGGBB.
inline Vec4 Rgb(std::uint32_t hex) {
  return {float((hex >> 16) & 0xff) / 255.0f, float((hex >> 8) & 0xff) / 255.0f,
          float(hex & 0xff) / 255.0f, 1.0f};
}

}  // namespace render
}  // namespace engine
