// The game's icons are registered on first use and draw inside the square they are given.
#include "content/common/GameIcons.h"

#include <gtest/gtest.h>

#include "engine/ui/IconPainter.h"

namespace {

using engine::ui::Icon;
using engine::ui::IconPainter;

// Fetches both icon handles, then paints each into a fresh draw list and checks the bounds of the
// primitives that come out, so the test needs no window or GPU.
TEST(GameIcons, CoinAndOilDropAreDistinctRegisteredIconsThatStayInsideTheirSquare) {
  const Icon coin = content::GameIcons::Coin();
  const Icon drop = content::GameIcons::OilDrop();
  EXPECT_NE(coin, drop);
  for (Icon icon : {coin, drop}) {
    EXPECT_GE(icon, Icon::FirstRegistered);
    EXPECT_TRUE(IconPainter::IsRegistered(icon));
    engine::ui::UiDrawList list;
    engine::ui::Painter painter(list, glm::ortho(0.0f, 1000.0f, 0.0f, 1000.0f, -1.0f, 1.0f),
                                engine::Vec2{1000.0f});
    // The rectangle is 600 wide and 200 high, so the icon's square has side 200, centred at x =
    // 100 + 300 = 400: it spans 300..500 on both axes.
    IconPainter::Paint(icon, {100, 300, 600, 200}, engine::Vec4{1.0f}, painter);  // 300..500
    // Without this an icon that draws nothing would pass, as the loop below would have nothing to
    // check.
    ASSERT_FALSE(list.primitives.empty());
    for (const auto& p : list.primitives) {
      // A primitive's quad may be larger than the shape inside it; that excess, on the worse axis,
      // plus half a unit for rounding, may stick out of the square.
      const float margin =
          std::max(p.quadHalf.x - p.halfSize.x, p.quadHalf.y - p.halfSize.y) + 0.5f;
      const engine::Rect b = engine::ui::Bounds(p.corners);
      EXPECT_GE(b.x, 300 - margin);
      EXPECT_LE(engine::ui::xMax(b), 500 + margin);
      EXPECT_GE(b.y, 300 - margin);
      EXPECT_LE(engine::ui::yMax(b), 500 + margin);
    }
  }
}

}  // namespace
