// The browser's touches and mouse become the game's one pointer: the first touch only, a drag
// off the screen ends at its edge, a cancelled touch releases where it was.
#include "engine/platform/PrimaryPointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace {

using engine::platform::PrimaryPointer;

// The pointer events Input was fed, as "d(x,y)", "m(x,y)", "u(x,y)".
class PrimaryPointerTest : public ::testing::Test {
 protected:
  PrimaryPointerTest() : input_(scene_.Emplace<engine::Input>()), pointer_(input_) {
    input_.OnFed.Subscribe([this](const engine::InputEvent& e) {
      const char kind = e.kind == engine::InputEvent::Kind::PointerDown   ? 'd'
                        : e.kind == engine::InputEvent::Kind::PointerMove ? 'm'
                                                                          : 'u';
      fed_.push_back(std::string(1, kind) + "(" + std::to_string(int(e.position.x)) + "," +
                     std::to_string(int(e.position.y)) + ")");
    });
  }

  engine::Scene scene_;
  engine::Input& input_;
  PrimaryPointer pointer_;
  std::vector<std::string> fed_;
  const engine::Vec2 screen_{1170.0f, 2532.0f};
};

TEST_F(PrimaryPointerTest, TheFirstTouchIsThePointerUntilItLifts) {
  pointer_.Press(7, {100, 200});
  pointer_.Press(8, {900, 900});  // a second finger
  pointer_.Move(8, {950, 950}, screen_);
  pointer_.Move(7, {120, 260}, screen_);
  pointer_.Release(8, {950, 950});
  pointer_.Press(PrimaryPointer::kMouse, {5, 5});  // the mouse meanwhile
  pointer_.Release(7, {130, 270});
  pointer_.Press(8, {400, 500});  // a new press after the lift is the pointer
  EXPECT_EQ(fed_,
            (std::vector<std::string>{"d(100,200)", "m(120,260)", "u(130,270)", "d(400,500)"}));
  EXPECT_EQ(pointer_.held(), 8);
}

TEST_F(PrimaryPointerTest, ADragThatLeavesTheScreenEndsAtItsEdge) {
  struct Case {
    engine::Vec2 outside;  // where the drag went
    const char* release;   // the release the game sees
  };
  const Case cases[] = {
      {{-40, 1000}, "u(0,1000)"},    // off the left edge
      {{600, 2600}, "u(600,2532)"},  // off the top
      {{1300, -10}, "u(1170,0)"},    // off the bottom-right corner
  };
  for (const Case& c : cases) {
    fed_.clear();
    pointer_.Press(1, {600, 1200});
    pointer_.Move(1, c.outside, screen_);
    pointer_.Move(1, {600, 1200}, screen_);  // back on the screen: still released
    pointer_.Release(1, {600, 1200});
    EXPECT_EQ(fed_, (std::vector<std::string>{"d(600,1200)", c.release})) << c.release;
    EXPECT_FALSE(pointer_.held().has_value());
  }
}

TEST_F(PrimaryPointerTest, ACancelReleasesWhereThePointerLastWas) {
  pointer_.Press(PrimaryPointer::kMouse, {10, 20});
  pointer_.Move(PrimaryPointer::kMouse, {30, 40}, screen_);
  pointer_.Cancel();
  pointer_.Cancel();  // nothing held: nothing more
  EXPECT_EQ(fed_, (std::vector<std::string>{"d(10,20)", "m(30,40)", "u(30,40)"}));
}

}  // namespace
