#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Feeds the pointer from a frame hook: before Input samples (as the bot does) or after it.
class Feeder : public engine::SceneSystem {
 public:
  Feeder(int order, bool afterUpdate) : order_(order), afterUpdate_(afterUpdate) {}
  int Order() const override { return order_; }
  void BeforeFrame() override {
    if (!afterUpdate_) input->PointerMove({1, 1});
  }
  void AfterUpdate() override {
    if (afterUpdate_) input->PointerMove({2, 2});
  }
  engine::Input* input = nullptr;  // the scene's

 private:
  int order_;
  bool afterUpdate_;
};

TEST(Input, EveryEventFedIsToldWithTheFrameThatSamplesIt) {
  engine::Scene scene;
  auto& input = scene.Emplace<engine::Input>();
  scene.Emplace<Feeder>(engine::SystemOrder::Input - 1, false).input = &input;
  std::vector<std::string> told;  // "frame kind text"
  input.OnFed.Subscribe([&](const engine::InputEvent& e) {
    static const char* const kinds[] = {"down", "move", "up", "text", "backspace", "enter"};
    told.push_back(std::to_string(e.frame) + " " + kinds[int(e.kind)] + " " + e.text);
  });
  input.PointerDown({5, 5});  // before frame 0
  input.NoteKeyboard(engine::InputEvent::Kind::Text, "7");
  scene.Step(1 / 30.0f);    // frame 0: the feeder before Input moves the pointer
  input.PointerUp({5, 5});  // between frames 0 and 1
  input.NoteKeyboard(engine::InputEvent::Kind::Enter);
  EXPECT_EQ(told,
            (std::vector<std::string>{"0 down ", "0 text 7", "0 move ", "1 up ", "1 enter "}));
  EXPECT_EQ(input.SamplingFrame(), 1);
}

TEST(Input, AnEventFedAfterTheFrameSampledIsToldWithTheNextFrame) {
  engine::Scene scene;
  auto& input = scene.Emplace<engine::Input>();
  scene.Emplace<Feeder>(engine::SystemOrder::Default, true).input = &input;
  std::vector<long> frames;
  input.OnFed.Subscribe([&](const engine::InputEvent& e) { frames.push_back(e.frame); });
  scene.Step(1 / 30.0f);  // frame 0 feeds after its sampling
  scene.Step(1 / 30.0f);  // frame 1 sees that move, and feeds again
  EXPECT_EQ(frames, (std::vector<long>{1, 2}));
  EXPECT_EQ(input.mousePosition(), engine::Vec2(2, 2));
}

}  // namespace
