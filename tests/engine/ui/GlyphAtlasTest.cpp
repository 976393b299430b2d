/*
 * Fills a glyph atlas with equal squares until Add returns null, then checks that the placed
 * rectangles are disjoint and that Clear forgets the glyphs, raises the version and makes room
 * again.
 */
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

}  // namespace
}  // namespace engine::ui
