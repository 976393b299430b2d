// Fruit areas: where the plots of a row lie, the saved list a root takes, a bought plot growing
// its model and revealing the next, setting a plot's root or a fruit's tree twice, a garden
// fruit and a tree fruit growing again, a shaken tree and a falling fruit.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "sales/FruitOnGarden.h"
#include "sales/FruitOnTree.h"
#include "sales/FruitTree.h"
#include "sales/FruitsAreaRoot.h"
#include "sales/FruitsAreaUnit.h"
#include "sales/RealMowingEffect.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/MasterTexts.h"
#include "tests/src/support/TestPlayer.h"

namespace {

using engine::Vec3;
using testing_support::IdleField;

// The idle field with a player, three garden and three tree plot rows open from the first stage
// and fruit that grows again in 8 s (garden) and 12 s (trees).
class FruitAreaTest : public testing::Test {
 protected:
  // The rows and the 8 s garden period set here are what the expected plot counts, prices and
  // ripening times further down rest on, so a change here must be carried through to those tests.
  FruitAreaTest()
      : field(
            [this](engine::Scene& s, IdleGameController& idle) {
              player = &testing_support::AddTestPlayer(s, idle);
            },
            [](Store::PermanentStore&) {
              testing_support::MasterTexts texts;
              texts.Set("constants",
                        R"([{"gardenFruitsGrowingPeriod":8,"treeFruitsGrowingPeriod":12}])");
              const std::string rows =
                  R"({"gardenNumber":1,"minStageNumber":1,"requiredWheat":2},
                       {"gardenNumber":2,"minStageNumber":1,"requiredWheat":3},
                       {"gardenNumber":3,"minStageNumber":1,"requiredWheat":4})";
              texts.Set("fruitsGardens", "[" + rows + "]");
              std::string trees = rows;
              // Turns the garden rows into tree rows by renaming the key, so both kinds share
              // stages and prices. The 12 is the length of "gardenNumber". The loop ends because
              // the new key does not contain the old one: three rows take three passes, then find
              // returns npos.
              for (size_t at; (at = trees.find("gardenNumber")) != std::string::npos;)
                trees.replace(at, 12, "treeNumber");
              texts.Set("fruitsTrees", "[" + trees + "]");
              texts.Load();
            }) {}

  // A plot template: the unit with its two looks.
  static engine::PrefabRef PlotPrefab() {
    // Both looks are children of the plot, so they move and hide with it. The active container is
    // the look of a bought plot, the inactive one that of a plot still to be bought.
    return engine::Prefab::Make("Plot", [](engine::GameObject& root) {
      auto& unit = root.AddComponent<FruitsAreaUnit>();
      auto& unbought = root.scene().CreateGameObject("Unbought", &root.transform());
      auto& grown = root.scene().CreateGameObject("Grown", &root.transform());
      unit.inactiveModelContainer = &unbought;
      unit.activeModelContainer = &grown;
    });
  }
  // A fruit object of a kind with its harvest volume (and an ear when asked), under parent.
  template <class Fruit>
  Fruit& MakeFruit(ItemType kind, engine::Transform* parent, const Vec3& local, bool ear = false) {
    // The scope spans the whole making, because the kind and the models are filled in only after
    // AddComponent has returned. The error for a wrong kind is expected in the log as soon as this
    // method returns, with no frame run.
    engine::Scene::BuildScope scope(field.scene);
    auto& go = field.scene.CreateGameObject("Fruit", parent);
    go.transform().SetLocalPosition(local);
    go.AddComponent<engine::SphereCollider>(Vec3(0.0f), 0.5f).SetIsTrigger(true);
    auto& fruit = go.AddComponent<Fruit>();
    fruit.itemType = kind;
    fruit.matureModel = &field.scene.CreateGameObject("Mature", &go.transform());
    // With if constexpr this branch is dropped for FruitOnTree, so that type needs no
    // immatureModel member for the template to compile.
    if constexpr (std::is_same_v<Fruit, FruitOnGarden>)
      fruit.immatureModel = &field.scene.CreateGameObject("Immature", &go.transform());
    if (ear)
      go.AddComponent<RealMowingEffect>().earPrefab =
          engine::Prefab::Make("Ear", [](engine::GameObject&) {});
    return fruit;
  }
  // A tree at the origin whose fruits hang at the given local points.
  FruitTree& MakeTree(const std::vector<Vec3>& spots) {
    // The fruits are finished first, each in its own build scope, and hang directly under the
    // root. The tree is then added in a second scope that also fills its crown and fruit list.
    // Tests run a frame after this call before they use the tree.
    std::vector<FruitOnTree*> hanging;
    auto& root = field.scene.CreateGameObject("Tree");
    for (const Vec3& at : spots)
      hanging.push_back(&MakeFruit<FruitOnTree>(ItemType::Topping05Apple, &root.transform(), at));
    engine::Scene::BuildScope scope(field.scene);
    auto& tree = root.AddComponent<FruitTree>();
    tree.shakingOrigin = &field.scene.CreateGameObject("Crown", &root.transform()).transform();
    for (FruitOnTree* f : hanging)
      tree.fruits.emplace_back(*f);
    return tree;
  }
  // Steps the scene until done() holds and tells whether it did within the given scene time. The
  // condition is checked before the clock, so one that already holds costs no frame. The moment
  // found can be late by up to one dt, so a test that measures time passes a small dt.
  bool StepUntil(const std::function<bool()>& done, double seconds, float dt = 1.0f / 30.0f) {
    const double until = field.scene.time().time() + seconds;
    while (!done()) {
      if (field.scene.time().time() > until) return false;
      field.Frames(1, dt);
    }
    return true;
  }

  // Must stay declared before field: members are initialized in declaration order, and field's
  // constructor is handed the callback that writes this pointer. Declared after it, the nullptr
  // initializer would run last and wipe a pointer set during that construction.
  Player* player = nullptr;
  IdleField field;
};

TEST(FruitsAreaGeometry, GardenPlotsLieTwoApartAndTreePlotsFourApartBehindTheRoot) {
  struct Case {
    ItemType kind;
    int i;
    Vec3 position;
  };
  // Garden plots follow x = 2 * i. Tree plots follow x = -1.37 + 4 * i at z = -2.72, so plot 2
  // lies at -1.37 + 8 = 6.63. The distance is compared with a tolerance because these sums are
  // rounded in float.
  for (const Case& c : {Case{ItemType::Topping02Strawberry, 0, {0, 0, 0}},
                        Case{ItemType::Topping02Strawberry, 1, {2, 0, 0}},
                        Case{ItemType::Topping02Strawberry, 2, {4, 0, 0}},
                        Case{ItemType::Topping05Apple, 0, {-1.37f, 0, -2.72f}},
                        Case{ItemType::Topping05Apple, 1, {2.63f, 0, -2.72f}},
                        Case{ItemType::Topping05Apple, 2, {6.63f, 0, -2.72f}}})
    EXPECT_NEAR(glm::distance(FruitsAreaRoot::PlotLocalPosition(c.kind, c.i), c.position), 0.0f,
                1e-5f)
        << c.i;
}

TEST_F(FruitAreaTest, InitializeLaysOutTheStagesPlotsAndShowsEachOnceTheOneBeforeIsBought) {
  auto& root = field.scene.CreateGameObject("Area").AddComponent<FruitsAreaRoot>();
  root.transform().SetPosition({10, 0, 10});
  // Root index 1 goes with the saved list fruitsAreas2, which is why the grade is put into that
  // list. It has to be there before Initialize, which decides from it which plots to show.
  root.FruitsAreaRootIndex = 1;
  field.store().fruitsAreas2.at(0).grade = 1;  // the first plot was bought
  root.Initialize(ItemType::Topping05Apple, PlotPrefab());
  const auto& plots = root.FruitsAreaUnits();
  ASSERT_EQ(plots.size(), 3u);
  // Plot positions are relative to the root: 10 + 6.63 = 16.63 and 10 - 2.72 = 7.28.
  EXPECT_NEAR(glm::distance(plots[2]->transform().position(), Vec3(16.63f, 0, 7.28f)), 0.0f, 1e-4f);
  EXPECT_EQ(plots[1]->AreaIndex, 1);
  // Plot 0 is bought, so plot 1 is shown; plot 1 is not, so plot 2 stays hidden.
  EXPECT_TRUE(plots[1]->gameObject().activeSelf());
  EXPECT_FALSE(plots[2]->gameObject().activeSelf());
  // The hidden plot has its record filled in as well: a plot has a single grade to buy.
  EXPECT_EQ(field.store().fruitsAreas2[2].maxGrade, 1);
  field.Frames(1);
  EXPECT_TRUE(plots[0]->IsUnlocked());
  EXPECT_TRUE(plots[0]->activeModelContainer->activeSelf());
  EXPECT_FALSE(plots[1]->IsUnlocked());
  // Entry 1 is the price of reaching grade 1, taken from the second row of the master text: 3
  // wheat.
  EXPECT_EQ(plots[1]->RequiredContributions()[1], (ContributionList{{ItemType::Wheat, 3}}));
  EXPECT_TRUE(root.CorrespondingDonutsFactories.empty()) << "no donut takes a fruit";
  // The plot is visible and unpaid, yet it takes nothing as long as no donut factory uses its
  // fruit.
  EXPECT_FALSE(plots[1]->IsContributable());
}

TEST_F(FruitAreaTest, ABoughtPlotGrowsItsModelAndRevealsTheNextPlotOnly) {
  auto& root = field.scene.CreateGameObject("Area").AddComponent<FruitsAreaRoot>();
  root.Initialize(ItemType::Topping02Strawberry, PlotPrefab());
  field.Frames(1);
  const auto& plots = root.FruitsAreaUnits();
  ASSERT_EQ(plots.size(), 3u);
  ASSERT_FALSE(plots[1]->gameObject().activeSelf());
  // Bought as the plot's contribution area buys it: the grade raised, then OnGradeUp.
  plots[0]->SetGrade(1);
  plots[0]->OnGradeUp(1);
  engine::Transform& grown = plots[0]->activeModelContainer->transform();
  EXPECT_TRUE(grown.gameObject().activeSelf());
  EXPECT_FALSE(plots[0]->inactiveModelContainer->activeSelf());
  EXPECT_NEAR(grown.localScale().x, 0.01f, 1e-4f) << "the grown model starts small";
  EXPECT_TRUE(plots[1]->gameObject().activeSelf()) << "the next plot is revealed";
  EXPECT_FALSE(plots[2]->gameObject().activeSelf()) << "and only the next";
  field.Seconds(0.2);
  EXPECT_GT(grown.localScale().x, 1.0f) << "ease out back overshoots half way";
  field.Seconds(0.2 + 1.0 / 30.0);
  EXPECT_NEAR(grown.localScale().x, 1.0f, 1e-4f) << "full size after 0.4 s";
  plots[1]->SetGrade(1);
  plots[1]->OnGradeUp(1);
  EXPECT_TRUE(plots[2]->gameObject().activeSelf());
}

TEST_F(FruitAreaTest, AHarvestedTreeFruitHangsAgainAfterTwelveSecondsAndRipensHalfASecondLater) {
  const Vec3 hanging{1.0f, 2.5f, 0.0f};
  FruitTree& tree = MakeTree({hanging});
  field.Frames(1);
  FruitOnTree& fruit = *tree.fruits.front();
  tree.StartShaking({6, 0, 0});
  ASSERT_TRUE(StepUntil([&] { return fruit.IsDropped && fruit.ColliderIsEnabled(); }, 3.0));
  tree.StopShaking();
  field.Seconds(0.5);  // the fruit lies on the ground
  ASSERT_NE(fruit.transform().parent(), tree.shakingOrigin.Get());
  fruit.Mow();
  const double mowed = field.scene.time().time();
  EXPECT_FALSE(fruit.ColliderIsEnabled());
  EXPECT_FALSE(fruit.matureModel->activeSelf());
  EXPECT_FALSE(fruit.IsMature);
  EXPECT_FALSE(fruit.IsDropped);
  field.Seconds(11.95);
  EXPECT_FALSE(fruit.matureModel->activeSelf()) << "not before 12 s";
  EXPECT_NE(fruit.transform().parent(), tree.shakingOrigin.Get());
  field.Seconds(mowed + 12.02 - field.scene.time().time(), 0.01f);
  EXPECT_EQ(fruit.transform().parent(), tree.shakingOrigin.Get()) << "back on the tree";
  EXPECT_NEAR(glm::distance(fruit.transform().localPosition(), hanging), 0.0f, 1e-4f)
      << "where it hung";
  EXPECT_TRUE(fruit.matureModel->activeSelf());
  EXPECT_LT(fruit.matureModel->transform().localScale().x, 0.1f) << "growing from small";
  EXPECT_FALSE(fruit.IsMature);
  EXPECT_FALSE(fruit.ColliderIsEnabled()) << "hanging fruit is not picked up";
  field.Seconds(mowed + 12.45 - field.scene.time().time(), 0.01f);
  EXPECT_FALSE(fruit.IsMature) << "still growing at 12.45 s";
  field.Seconds(mowed + 12.52 - field.scene.time().time(), 0.01f);
  EXPECT_TRUE(fruit.IsMature) << "ripe 0.5 s after it hangs again";
  EXPECT_FALSE(fruit.IsDropped);
  EXPECT_NEAR(fruit.matureModel->transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(FruitAreaTest, ARootIndexOutsideZeroToThreeIsAnArgumentOutOfRangeNamingIt) {
  auto& root = field.scene.CreateGameObject("Area").AddComponent<FruitsAreaRoot>();
  root.FruitsAreaRootIndex = 4;
  // FAIL inside the try block turns a missing exception into a failure; without it the test would
  // pass when Initialize returned normally. An exception of another type is not caught here, and
  // gtest reports it.
  try {
    root.Initialize(ItemType::Topping02Strawberry, PlotPrefab());
    FAIL() << "no error";
  } catch (const engine::ArgumentOutOfRangeException& e) {
    EXPECT_NE(std::string(e.what()).find("FruitsAreaRootIndex"), std::string::npos) << e.what();
  }
}

TEST_F(FruitAreaTest, SettingAPlotsRootOrAFruitsTreeTwiceIsAnInvalidOperationSayingSo) {
  auto& root = field.scene.CreateGameObject("Area").AddComponent<FruitsAreaRoot>();
  root.Initialize(ItemType::Topping02Strawberry, PlotPrefab());
  try {
    // Initialize has already set the root on each plot it made, so this call is the second one.
    root.FruitsAreaUnits().front()->SetBelongsToFruitsAreaRoot(root);
    FAIL() << "no error";
  } catch (const engine::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "FruitsAreaUnit の所属する FruitsAreaRoot を複数回設定しました");
  }
  FruitTree& tree = MakeTree({{1, 2, 0}});
  // The tree makes itself known to its fruits by the end of this frame, which makes the call below
  // the second one.
  field.Frames(1);
  try {
    tree.fruits.front()->SetBelongsToTree(tree);
    FAIL() << "no error";
  } catch (const engine::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "Fruit の所属する木を複数回設定しました");
  }
}

TEST_F(FruitAreaTest, ATreeFruitOfAGardenKindIsAnErrorWithItsText) {
  // The capture has to exist before the fruit is made, since the error is logged during the
  // making.
  engine::LogCapture log;
  MakeFruit<FruitOnTree>(ItemType::Topping02Strawberry, nullptr, Vec3(0.0f));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "FruitOnTree の itemType が不正です"));
}

TEST_F(FruitAreaTest,
       AHarvestedGardenFruitSproutsAtHalfTimeRipensHalfASecondBeforeTheEndAndIsReady) {
  FruitOnGarden& fruit =
      MakeFruit<FruitOnGarden>(ItemType::Topping02Strawberry, nullptr, Vec3(0, 0, 5), true);
  field.Frames(1);
  ASSERT_TRUE(fruit.IsHarvestable());
  fruit.Mow();
  // No frame runs between Mow and this reading, so it is the exact scene time of the harvest.
  const double mowed = field.scene.time().time();
  struct Case {
    double at;
    bool immature, mature, harvestable;
  };
  // The cases sit just before and after each change in the 8 s period: the sprout at 8 / 2 = 4 s,
  // the ripe model at 8 - 0.5 = 7.5 s, readiness at 8 s. At 7.52 s both models are visible; by 7.8
  // s the sprout is gone, while the fruit still can't be harvested.
  for (const Case& c : {Case{0.1, false, false, false}, Case{3.98, false, false, false},
                        Case{4.02, true, false, false}, Case{7.48, true, false, false},
                        Case{7.52, true, true, false}, Case{7.8, false, true, false},
                        Case{7.98, false, true, false}, Case{8.02, false, true, true}}) {
    // Each wait is computed from the harvest time, not from the case before, so a frame's overrun
    // does not add up over the eight cases.
    field.Seconds(mowed + c.at - field.scene.time().time(), 0.01f);
    EXPECT_EQ(fruit.immatureModel->activeSelf(), c.immature) << c.at;
    EXPECT_EQ(fruit.matureModel->activeSelf(), c.mature) << c.at;
    EXPECT_EQ(fruit.IsHarvestable(), c.harvestable) << c.at;
  }
}

TEST_F(FruitAreaTest, AFruitHanging2Point6HighFallsIn0Point283Seconds) {
  // A free fall from height h takes sqrt(2h / a). With h = 2.6 and a = 65 that is sqrt(5.2 / 65) =
  // sqrt(0.08), about 0.283 s.
  EXPECT_NEAR(FruitTree::FallSeconds(2.6f), std::sqrt(5.2f / 65.0f), 1e-6f);
  EXPECT_NEAR(FruitTree::FallSeconds(2.6f), 0.283f, 0.0005f);
  FruitTree& tree = MakeTree({{1.0f, 2.6f, 0.0f}});
  field.Frames(1);
  FruitOnTree& fruit = *tree.fruits.front();
  tree.StartShaking({6, 0, 0});
  // The drop comes 1.5 to 2 s after the shake begins, so 2.5 s is enough. The 2 ms step keeps both
  // measured moments sharp; the 0.006 allowed below is three such steps.
  ASSERT_TRUE(StepUntil([&] { return fruit.IsDropped; }, 2.5, 0.002f));
  // The collider is off while the fruit falls and comes back on landing, which is how the end of
  // the fall is found.
  EXPECT_FALSE(fruit.ColliderIsEnabled());
  const double dropped = field.scene.time().time();
  ASSERT_TRUE(StepUntil([&] { return fruit.ColliderIsEnabled(); }, 1.0, 0.002f));
  EXPECT_NEAR(field.scene.time().time() - dropped, 0.283, 0.006);
  EXPECT_LT(fruit.transform().position().y, 0.05f) << "on the ground";
}

TEST_F(FruitAreaTest, AShakeDuringAShakeDoesNothingAndStopShakingStandsTheTreeUprightIn0Point1s) {
  FruitTree& tree = MakeTree({{1, 2.5f, 0}});
  field.Frames(1);
  tree.StartShaking({0, 0, 6});
  field.Seconds(0.6);
  const engine::Quat tilted = tree.shakingOrigin->localRotation();
  // Guards the checks that follow: on a crown that had not tilted, they would hold without proving
  // anything.
  ASSERT_GT(engine::math::Angle(tilted, engine::math::Identity), 1.0f);
  // The other direction is asked for and the rotation compared with no frame in between, so it
  // must be exactly equal; a shake begun afresh from upright would show here.
  tree.StartShaking({6, 0, 0});
  EXPECT_EQ(tree.shakingOrigin->localRotation(), tilted) << "the running shake goes on";
  tree.StopShaking();
  // The shake counts as over at once, although the crown still needs 0.1 s to swing upright. The
  // extra 1/30 s of waiting carries the last frame past that end.
  EXPECT_FALSE(tree.IsShaking());
  field.Seconds(0.1 + 1.0 / 30.0);
  EXPECT_LT(engine::math::Angle(tree.shakingOrigin->localRotation(), engine::math::Identity),
            0.01f);
}

TEST_F(FruitAreaTest, AnUnripeFruitStaysOnTheTreeAndOneRipeningBeforeItsDelayFalls) {
  FruitTree& tree = MakeTree({{1, 2.5f, 0}, {-1, 2.5f, 0}});
  field.Frames(1);
  FruitOnTree& unripe = *tree.fruits[0];
  FruitOnTree& ripening = *tree.fruits[1];
  unripe.IsMature = false;
  ripening.IsMature = false;
  tree.StartShaking({0, 0, 6});
  // One second in is still before the earliest drop at 1.5 s. The further 1.5 s lead to 2.5 s,
  // past the latest drop at 2 s. Ripeness therefore counts when the drop is due, not when the
  // shake starts.
  field.Seconds(1.0);
  ripening.IsMature = true;  // before its drop, 1.5 - 2 s after the shake began
  field.Seconds(1.5);
  EXPECT_FALSE(unripe.IsDropped);
  // The fruits were made under the tree's root, but a hanging one belongs to the crown and so
  // sways with it.
  EXPECT_EQ(unripe.transform().parent(), tree.shakingOrigin.Get());
  EXPECT_TRUE(ripening.IsDropped);
}

}  // namespace
