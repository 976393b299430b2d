/*
 * Exercises the game's shared helper functions: short number texts, easing, weighted choice,
 * hierarchy searches, delayed calls, walking and scene reload. The pure functions are checked with
 * tables of values. The others get a small scene of their own, whose clock moves only by Step, so
 * a delay or a walk can be examined at a known moment. Random draws use fixed seeds and repeat
 * from run to run.
 */
#include "game/Helper.h"

#include <gtest/gtest.h>

#include <map>

#include "data/ItemType.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace {

// Below 1000 in magnitude the value keeps its own text, scale included. Above that it is divided
// down and given one fractional digit and a suffix, so 1249 becomes 1.249 thousand and then
// "1.2K". From 10^15 on there is no suffix left, and only the sign survives in front of
// "undefined".
TEST(HelperTest, ToSiSuffixedString) {
  struct Case {
    Decimal value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {999, "999"},
      {*Decimal::Parse("999.50"), "999.50"},
      {1000, "1.0K"},
      {1500, "1.5K"},
      {1050, "1.1K"},  // midpoint away from zero, not to even
      {1250, "1.3K"},
      {1249, "1.2K"},
      {999'999, "1000.0K"},  // the range is chosen before rounding
      {-2'500'000, "-2.5M"},
      {-1, "-1"},
      {1'234'567'890, "1.2G"},
      {1'000'000'000'000LL, "1.0T"},
      {999'999'999'999'999LL, "1000.0T"},
      {1'000'000'000'000'000LL, "undefined"},
      {-1'000'000'000'000'000LL, "-undefined"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Helper::ToSiSuffixedString(c.value), c.text);
  }
}

TEST(HelperTest, Gradually) {
  struct Case {
    float time, coefficient, baseTime, from, to, result;
  };
  const Case cases[] = {
      {0, 0.5f, 1, 10, 0, 10},   {1, 0.5f, 1, 10, 0, 5},
      {2, 0.5f, 1, 10, 0, 2.5f}, {0.5f, 1, 1, 10, 4, 4},
      {3, 0, 1, 10, 4, 10},      {1, -2, 1, 10, 4, 10},
      {1, 7, 1, 10, 4, 4},       {0.2f, 0.6f, 0.1f, 0, 1, 0.84f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    EXPECT_NEAR(Helper::Gradually(c.time, c.coefficient, c.baseTime, c.from, c.to), c.result,
                1e-5f);
  }
}

TEST(HelperTest, WeightedRandomChoiceFollowsTheWeights) {
  engine::Random random(7);
  int counts[3] = {0, 0, 0};
  for (int i = 0; i < 4000; ++i)
    ++counts[Helper::WeightedRandomChoice({0, 3, 1}, random)];
  // A weight of 0 is never drawn. The other two share 4000 draws at 3 to 1, about 3000 and 1000,
  // and the tolerance covers the scatter.
  EXPECT_EQ(counts[0], 0);
  EXPECT_NEAR(static_cast<double>(counts[1]) / counts[2], 3.0, 0.35);

  // With no weights, or none above 0, the result is index 0, which a caller cannot tell from a
  // real choice of the first entry.
  EXPECT_EQ(Helper::WeightedRandomChoice(std::vector<int>{}, random), 0);
  EXPECT_EQ(Helper::WeightedRandomChoice({0, 0}, random), 0);
  EXPECT_EQ(Helper::WeightedRandomChoice({0, 0, 5}, random), 2);
}

TEST(HelperTest, WeightedRandomChoiceOverKeys) {
  engine::Random random(3);
  const std::vector<std::pair<ItemType, int>> weights = {{ItemType::Donut02Chocolate, 0},
                                                         {ItemType::Donut05Pineapple, 2}};
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(Helper::WeightedRandomChoice(weights, random), ItemType::Donut05Pineapple);
  // Over keys the same situation yields ItemType::None, and not the first key as the index form
  // would suggest.
  const std::map<ItemType, int> none = {{ItemType::Donut01Plain, 0}};
  EXPECT_EQ(Helper::WeightedRandomChoice(none, random), ItemType::None);
}

// An empty component that gives the ancestor search a type to look for.
struct Marker : engine::Component {};

TEST(HelperTest, FindLowestAncestorAndDelay) {
  engine::Scene scene;
  auto& root = scene.CreateGameObject("root");
  auto& middle = scene.CreateGameObject("middle", &root.transform());
  auto& leaf = scene.CreateGameObject("leaf", &middle.transform());
  Marker& rootMarker = root.AddComponent<Marker>();
  // The search starts at the given transform itself and climbs: the leaf and the middle have no
  // marker here, so the root's is found. Once the leaf has its own, that nearer one wins.
  EXPECT_EQ(Helper::FindLowestAncestor<Marker>(leaf.transform()), &rootMarker);
  Marker& leafMarker = leaf.AddComponent<Marker>();
  EXPECT_EQ(Helper::FindLowestAncestor<Marker>(leaf.transform()), &leafMarker);
  EXPECT_EQ(Helper::FindLowestAncestor<engine::Transform>(leaf.transform()), &leaf.transform());

  // A zero delay calls back within the start of the routine; a positive one after game time.
  int calls = 0;
  scene.scheduler().StartRoutine(rootMarker, Helper::DelayCoroutine(0, [&] { ++calls; }));
  EXPECT_EQ(calls, 1);
  scene.scheduler().StartRoutine(rootMarker, Helper::DelayCoroutine(0.5f, [&] { ++calls; }));
  EXPECT_EQ(calls, 1);
  // Ten frames make 0.4 s, still short of the delay; the twenty after them reach 1.2 s, and a
  // count of 2 shows that the callback ran just once.
  for (int frame = 0; frame < 10; ++frame)
    scene.Step(0.04f);
  EXPECT_EQ(calls, 1);
  for (int frame = 0; frame < 20; ++frame)
    scene.Step(0.04f);
  EXPECT_EQ(calls, 2);
}

TEST(HelperTest, DisableAllRenderersInsideSkipsInactiveObjects) {
  engine::Scene scene;
  auto& root = scene.CreateGameObject("root");
  auto& child = scene.CreateGameObject("child", &root.transform());
  auto& hidden = scene.CreateGameObject("hidden", &root.transform());
  auto& a = root.AddComponent<engine::MeshRenderer>();
  auto& b = child.AddComponent<engine::MeshRenderer>();
  auto& c = hidden.AddComponent<engine::MeshRenderer>();
  hidden.SetActive(false);
  Helper::DisableAllRenderersInside(root.transform());
  EXPECT_FALSE(a.enabled());
  EXPECT_FALSE(b.enabled());
  // The renderer under the inactive object stays enabled, so it would be drawn again if that
  // object were activated later.
  EXPECT_TRUE(c.enabled());
}

TEST(HelperTest, DOMoveHumanLinearlyWalksAtConstantSpeed) {
  engine::Scene scene;
  scene.Emplace<engine::tween::TweenManager>();
  auto& human = scene.CreateGameObject("human");
  // Away from the start of the path, so that the check below proves the jump to it.
  human.transform().SetPosition({5, 0, 5});
  Helper::DOMoveHumanLinearly(human.transform(), {0, 0, 0}, {6, 0, 8}, 5.0f);  // 10 m in 2 s
  EXPECT_EQ(human.transform().position(), engine::Vec3(0, 0, 0));              // placed at once
  for (int frame = 0; frame < 25; ++frame)
    scene.Step(0.04f);  // 1 s
  // Half of the 2 s walk is over, hence half of (6, 0, 8). The facing is the path's direction, (6,
  // 8) / 10.
  EXPECT_NEAR(human.transform().position().x, 3.0f, 1e-3f);
  EXPECT_NEAR(human.transform().position().z, 4.0f, 1e-3f);
  const engine::Vec3 facing = human.transform().forward();
  EXPECT_NEAR(facing.x, 0.6f, 1e-3f);
  EXPECT_NEAR(facing.z, 0.8f, 1e-3f);
  // Runs to 2.2 s, past the end of the walk, to show that the human stops at the target.
  for (int frame = 0; frame < 30; ++frame)
    scene.Step(0.04f);
  EXPECT_NEAR(human.transform().position().x, 6.0f, 1e-4f);
  EXPECT_NEAR(human.transform().position().z, 8.0f, 1e-4f);
}

TEST(HelperTest, DOMoveHumanLinearlyInPlaceNeitherMovesNorTurns) {
  engine::Scene scene;
  scene.Emplace<engine::tween::TweenManager>();
  auto& human = scene.CreateGameObject("human");
  human.transform().SetPosition({1, 0, 1});
  human.transform().SetEulerAngles({0, 90, 0});
  const engine::Quat rotation = human.transform().rotation();
  // Equal ends give no direction to face and no distance to walk. The call then leaves the
  // transform alone altogether: the human is not even placed at (2, 0, 2), unlike in the walk
  // above.
  Helper::DOMoveHumanLinearly(human.transform(), {2, 0, 2}, {2, 0, 2}, 3.0f);
  for (int frame = 0; frame < 10; ++frame)
    scene.Step(0.04f);
  EXPECT_EQ(human.transform().position(), engine::Vec3(1, 0, 1));
  EXPECT_EQ(human.transform().rotation(), rotation);
}

TEST(HelperTest, ReloadEndsTweensAndRebuildsTheScene) {
  engine::Scene scene;
  scene.Emplace<engine::tween::TweenManager>();
  int builds = 0;
  scene.Load("field", [&builds](engine::Scene& s) {
    ++builds;
    s.CreateGameObject("thing");
  });
  auto* thing = scene.Find("thing");
  ASSERT_NE(thing, nullptr);
  // The tween lasts 5 s and has played a single frame before the reload, so only the reload can
  // have ended it.
  engine::tween::DOMove(thing->transform(), {0, 0, 10}, 5.0f);
  auto& tweens = engine::tween::TweenManager::Of(scene);
  scene.Step(0.04f);
  EXPECT_EQ(tweens.TotalCount(), 1);
  Helper::Reload(scene);
  scene.Step(0.04f);
  EXPECT_EQ(tweens.TotalCount(), 0);
  EXPECT_EQ(builds, 2);
  // The old pointer belongs to the scene that was replaced, so the object has to be looked up
  // again. Its position at the origin shows it is a new one that no leftover tween moves.
  ASSERT_NE(scene.Find("thing"), nullptr);
  EXPECT_EQ(scene.Find("thing")->transform().position(), engine::Vec3(0, 0, 0));
}

}  // namespace
