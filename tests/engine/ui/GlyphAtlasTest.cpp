#include "engine/ui/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::ui {
namespace {

TEST(GlyphAtlasPacking, ImagesGetSeparatePlacesUntilTheAtlasIsFull) {
  GlyphAtlas atlas;
  const int side = 300;  // three per shelf, three shelves
  const std::vector<unsigned char> image(size_t(side) * side, 200);
  std::vector<Vec4> placed;
  char32_t cp = U'a';
  while (const AtlasGlyph* g =
             atlas.Add(cp++, side, side, image.data(), {0, 0, float(side), float(side)}))
    placed.push_back(g->uv);
  EXPECT_EQ(placed.size(), 9u);
  for (size_t i = 0; i < placed.size(); ++i)
    for (size_t j = i + 1; j < placed.size(); ++j) {
      const Vec4 &a = placed[i], &b = placed[j];
      // Each uv holds the low corner in x, y and the high corner in z, w; touching edges count as
      // apart.
      const bool apart = a.z <= b.x || b.z <= a.x || a.w <= b.y || b.w <= a.y;
      EXPECT_TRUE(apart) << i << " overlaps " << j;
    }
  EXPECT_NE(atlas.Find(U'a'), nullptr);
  const unsigned before = atlas.version();
  atlas.Clear();
  EXPECT_GT(atlas.version(), before);
  EXPECT_EQ(atlas.Find(U'a'), nullptr);
  EXPECT_NE(atlas.Add(U'b', side, side, image.data(), {}), nullptr);
}

TEST(GlyphAtlasGrowth, TheBitmapDoublesInHeightWhenAGlyphNeedsRowsAndKeepsWhatItHeld) {
  GlyphAtlas atlas;
  EXPECT_EQ(atlas.height(), 128);
  EXPECT_EQ(atlas.pixels().size(), 1024u * 128u);
  const std::vector<unsigned char> small(4 * 4, 7);
  const AtlasGlyph* a = atlas.Add(U'a', 4, 4, small.data(), {});
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(atlas.height(), 128);

  struct Case {
    char32_t codepoint;
    int w, h;
    bool placed;
    int height;  // of the bitmap afterwards
  };
  const Case cases[] = {
      {U'b', 300, 200, true, 256},    // on the first shelf, rows 0-199 and an empty one below
      {U'c', 1000, 300, true, 512},   // a second shelf at row 201
      {U'd', 1000, 600, false, 512},  // a third at row 502 would pass row 1024
      {U'e', 1000, 500, true, 1024},  // but this one fits at row 502
  };
  for (const Case& c : cases) {
    const std::vector<unsigned char> image(size_t(c.w) * size_t(c.h), 9);
    EXPECT_EQ(atlas.Add(c.codepoint, c.w, c.h, image.data(), {}) != nullptr, c.placed)
        << char(c.codepoint);
    EXPECT_EQ(atlas.height(), c.height) << char(c.codepoint);
    EXPECT_EQ(atlas.pixels().size(), 1024u * size_t(c.height)) << char(c.codepoint);
  }
  // The first glyph kept its pixels and its coordinates, fractions of the full 1024 square.
  EXPECT_EQ(atlas.pixels()[0], 7);
  EXPECT_EQ(atlas.pixels()[3 * 1024 + 3], 7);
  EXPECT_EQ(atlas.pixels()[4 * 1024 + 3], 0);
  a = atlas.Find(U'a');
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->uv, Vec4(0.0f, 0.0f, 0.00390625f, 0.00390625f));
  const AtlasGlyph* e = atlas.Find(U'e');
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->uv.y, 502.0f / 1024.0f);

  atlas.Clear();
  EXPECT_EQ(atlas.height(), 128);
  EXPECT_EQ(atlas.pixels().size(), 1024u * 128u);
}

}  // namespace
}  // namespace engine::ui
