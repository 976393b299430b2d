// The PNG encoder: a file any decoder reads back as the same RGBA pixels, and no file for pixels
// that do not fit the size.
#include "engine/platform/PngWriter.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <string>

namespace {

std::uint32_t Read32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Decodes what the encoder writes (8-bit RGBA, any row filter but Paeth and average), checking
// every chunk's CRC; the chunk types are listed in order.
std::vector<std::uint8_t> Decode(const std::vector<std::uint8_t>& png, int& width, int& height,
                                 std::string& types) {
  const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  EXPECT_EQ(std::memcmp(png.data(), signature, 8), 0);
  std::vector<std::uint8_t> packed;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    const std::uint32_t size = Read32(&png[at]);
    const std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
    types += type + " ";
    EXPECT_EQ(Read32(&png[at + 8 + size]), crc32(0, &png[at + 4], size + 4)) << type;
    if (type == "IHDR") {
      width = int(Read32(&png[at + 8]));
      height = int(Read32(&png[at + 12]));
      EXPECT_EQ(png[at + 16], 8) << "bits per channel";
      EXPECT_EQ(png[at + 17], 6) << "RGBA";
    }
    if (type == "IDAT") packed.insert(packed.end(), &png[at + 8], &png[at + 8 + size]);
    at += 12 + size;
  }
  const std::size_t stride = std::size_t(width) * 4;
  std::vector<std::uint8_t> raw((stride + 1) * std::size_t(height));
  uLongf rawSize = uLongf(raw.size());
  EXPECT_EQ(uncompress(raw.data(), &rawSize, packed.data(), uLong(packed.size())), Z_OK);
  std::vector<std::uint8_t> pixels;
  for (std::size_t y = 0; y < std::size_t(height); ++y) {
    const std::uint8_t* row = &raw[y * (stride + 1)];
    const std::size_t start = pixels.size();
    for (std::size_t i = 0; i < stride; ++i) {
      std::uint8_t v = row[1 + i];
      if (row[0] == 1 && i >= 4) v = std::uint8_t(v + pixels[start + i - 4]);
      if (row[0] == 2 && y > 0) v = std::uint8_t(v + pixels[start - stride + i]);
      pixels.push_back(v);
    }
  }
  return pixels;
}

TEST(PngWriter, APictureDecodesToTheSamePixels) {
  // Three by two: a gradient row over a row of flat colour with one odd pixel.
  const std::vector<std::uint8_t> rgba = {0,   10,  20,  255, 100, 110, 120, 255, 250, 5, 0, 128,
                                          200, 200, 200, 255, 200, 200, 200, 255, 1,   2, 3, 0};
  const auto png = engine::platform::EncodePng(3, 2, rgba);
  int width = 0, height = 0;
  std::string types;
  EXPECT_EQ(Decode(png, width, height, types), rgba);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  EXPECT_EQ(types, "IHDR IDAT IEND ");
}

TEST(PngWriter, PixelsThatDoNotFitTheSizeMakeNoFile) {
  EXPECT_TRUE(engine::platform::EncodePng(3, 2, std::vector<std::uint8_t>(23)).empty());
  EXPECT_TRUE(engine::platform::EncodePng(0, 2, {}).empty());
}

}  // namespace
