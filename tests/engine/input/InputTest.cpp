#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace {

TEST(Input, EdgesAreSeenForExactlyOneFrameEvenWhenPressAndReleaseShareIt) {
  engine::Scene scene;
  auto& input = scene.Emplace<engine::Input>();
  struct Case {
    const char* events;  // d = down, m = move, u = up, before the frame
    bool down, held, up;
  };
  const Case cases[] = {
      {"d", true, true, false},   // press
      {"m", false, true, false},  // hold and move
      {"", false, true, false},   // still held
      {"u", false, false, true},  // release
      {"", false, false, false},  // idle
      {"du", true, false, true},  // a tap between two frames
      {"dud", true, true, true},  // tap, then press again
  };
  float x = 0;
  for (const Case& c : cases) {
    for (const char* e = c.events; *e; ++e) {
      x += 10;
      if (*e == 'd') input.PointerDown({x, 5});
      if (*e == 'm') input.PointerMove({x, 5});
      if (*e == 'u') input.PointerUp({x, 5});
    }
    scene.Step(1 / 30.0f);
    EXPECT_EQ(input.GetMouseButtonDown(0), c.down) << c.events;
    EXPECT_EQ(input.GetMouseButton(0), c.held) << c.events;
    EXPECT_EQ(input.GetMouseButtonUp(0), c.up) << c.events;
    EXPECT_EQ(input.mousePosition().x, x);
  }
}

TEST(Input, APressAndAMoveBeforeOneFrameKeepThePressPosition) {
  engine::Scene scene;
  auto& input = scene.Emplace<engine::Input>();
  input.PointerDown({10, 20});
  input.PointerMove({40, 60});
  scene.Step(1 / 30.0f);
  EXPECT_EQ(input.pressPosition(), engine::Vec2(10, 20));
  EXPECT_EQ(input.mousePosition(), engine::Vec2(40, 60));
  scene.Step(1 / 30.0f);
  EXPECT_EQ(input.pressPosition(), engine::Vec2(40, 60))
      << "after the press frame it follows the pointer";
}

}  // namespace
