// The contribution loop: batch sizes over a stay, halving on short stock, entry order, grade-ups
// and their pauses, the streak a grade-up's pause restarts, flying items, and the balloon growing
// and shrinking with the player.
#include "contribution/ContributionArea.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "contribution/BaseContributable.h"
#include "contribution/IContributor.h"
#include "data/Tags.h"
#include "data/store/ConfigStore.h"
#include "engine/audio/AudioDevice.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/Resources.h"
#include "engine/services/Haptics.h"
#include "engine/tween/TweenManager.h"
#include "game/Collectable.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "sound/Sound.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/TempPrefs.h"
#include "tests/src/support/TestPlayer.h"
#include "ui/ContributionBalloon.h"
#include "ui/SmoothScaler.h"

namespace {

constexpr float kDt = 1.0f / 32.0f;  // a frame; sums of it are exact, so t = 1 and t = 2 are hit

// A contributable with a record of its own and the tables the test gives it.
class Target : public BaseContributable {
 public:
  std::vector<ContributionList> required;       // by grade
  GradeUpTargetList targets;                    // by grade
  mutable Store::BaseContributableState state;  // its saved record
  std::vector<int> gradeUps;                    // every OnGradeUp, in order

  const std::vector<ContributionList>& RequiredContributions() const override { return required; }
  GradeUpTargetList GradeUpTargets() const override { return targets; }
  void OnGradeUp(int newGrade) override { gradeUps.push_back(newGrade); }
  bool IsContributable() const override { return !IsMaxGrade(); }

 protected:
  Store::BaseContributableState* ContributableState() const override { return &state; }
};

// A contributor holding counts of each kind; it records what it was asked and what it gave.
class Giver : public IContributor {
 public:
  explicit Giver(engine::Scene& scene) : scene_(scene) {}

  std::map<ItemType, int> held;                   // what it has (money included)
  mutable std::vector<int> asked;                 // every count CanPopItem was asked for
  std::vector<std::pair<double, int>> batches;    // (game time, count) of every money batch
  std::vector<engine::Ref<Collectable>> objects;  // objects it hands out, top last
  int popped = 0;                                 // PopItem calls

  bool PlaySoundWhenContributing() const override { return true; }
  bool CanPopItem(ItemType itemType, int count) const override {
    asked.push_back(count);
    const auto it = held.find(itemType);
    return it != held.end() && it->second >= count;
  }
  Collectable* PopItem(ItemType itemType) override {
    held[itemType] -= 1;
    ++popped;
    if (objects.empty()) return nullptr;
    Collectable* item = objects.back().Get();
    objects.pop_back();
    return item;
  }
  bool CanPopAnyItem(const std::vector<ItemType>&) const override { return false; }
  Collectable* PopAnyItem(const std::vector<ItemType>&) override { return nullptr; }
  void AddMoney(int count) override {
    held[ItemType::Money] += count;
    batches.emplace_back(scene_.time().time(), -count);
  }

 private:
  engine::Scene& scene_;
};

class ContributionAreaTest : public testing::Test {
 protected:
  ContributionAreaTest() {
    prefs.Install(scene);
    scene.Emplace<engine::tween::TweenManager>();
    scene.Emplace<engine::PhysicsWorld>();
    engine::Scene::BuildScope build(scene);
    auto& targetObject = scene.CreateGameObject("Machine");
    target = &targetObject.AddComponent<Target>();
    auto& areaObject = scene.CreateGameObject("Area");
    areaObject.SetTag(ContributionArea::Tag);
    areaObject.AddComponent<engine::BoxCollider>(engine::Vec3(0), engine::Vec3(3))
        .SetIsTrigger(true);
    area = &areaObject.AddComponent<ContributionArea>();
    area->contributeTarget = target;
    auto& balloonObject = scene.CreateGameObject("Balloon");
    balloonObject.AddComponent<SmoothScaler>();
    balloon = &balloonObject.AddComponent<ContributionBalloon>();
    area->contributionUI = balloon;
  }

  // Grade 0 of max grade `grades`; every grade asks for `each`, and grades up as `kind`.
  void Require(const ContributionList& each, int grades = 1,
               GradeUpTarget kind = GradeUpTarget::SelfGrade) {
    target->required = {{}};
    target->targets = {{GradeUpTarget::None, 0}};
    for (int g = 1; g <= grades; ++g) {
      target->required.push_back(each);
      target->targets.emplace_back(kind, g);
    }
    target->state.maxGrade = grades;
  }
  // One frame, then a stay, as the contributor's stay handling offers every step.
  void StayOneFrame() {
    scene.Step(kDt);
    area->OnContributorStay(giver);
  }
  // Stays every frame until done() holds; false when it did not within maxSeconds.
  bool StayUntil(const std::function<bool()>& done, double maxSeconds = 10.0) {
    for (int i = 0; i < int(maxSeconds / kDt); ++i) {
      if (done()) return true;
      StayOneFrame();
    }
    return done();
  }
  double Now() const { return scene.time().time(); }

  testing_support::TempPrefs prefs;  // declared first: the store outlives the scene
  engine::Scene scene;
  Target* target = nullptr;
  ContributionArea* area = nullptr;
  ContributionBalloon* balloon = nullptr;
  Giver giver{scene};
};

TEST_F(ContributionAreaTest, BatchesGrowAsSevenToTheSecondsOfTheStayAndStopAtWhatIsMissing) {
  Require({{ItemType::Money, 1000}});
  giver.held[ItemType::Money] = 1000;
  ASSERT_TRUE(StayUntil([&] { return target->Grade() == 1; }));
  ASSERT_FALSE(giver.batches.empty());
  const double start = giver.batches.front().first;
  std::map<int, int> byFrame;  // frames since the streak began -> batch
  int total = 0;
  for (const auto& [time, count] : giver.batches) {
    byFrame[int((time - start) / kDt + 0.5)] = count;
    total += count;
  }
  EXPECT_EQ(byFrame.at(0), 1);
  EXPECT_EQ(byFrame.at(11), 1) << "t = 0.34 s";
  EXPECT_EQ(byFrame.at(12), 2) << "t = 0.375 s";
  EXPECT_EQ(byFrame.at(32), 7) << "t = 1 s";
  EXPECT_EQ(byFrame.at(64), 49) << "t = 2 s";
  EXPECT_EQ(total, 1000);
  EXPECT_EQ(giver.held[ItemType::Money], 0);
  EXPECT_EQ(target->gradeUps, std::vector<int>{1});
}

TEST_F(ContributionAreaTest, AShortStockHalvesTheBatchUntilItFits) {
  Require({{ItemType::Wheat, 100}});
  // Nothing to give: the streak runs on while every count is refused.
  ASSERT_TRUE(StayUntil([&] { return !giver.asked.empty(); }));
  const double start = Now();
  while (Now() < start + 2.0 - kDt - 1e-9)
    StayOneFrame();
  EXPECT_EQ(target->Contributions(), std::vector<int>{0});
  // The next stay comes two seconds into the streak: a batch of 49.
  giver.held[ItemType::Wheat] = 5;
  giver.asked.clear();
  StayOneFrame();
  ASSERT_DOUBLE_EQ(Now(), start + 2.0);
  ASSERT_GE(giver.asked.size(), 5u);
  EXPECT_EQ(std::vector<int>(giver.asked.begin(), giver.asked.begin() + 5),
            (std::vector<int>{49, 24, 12, 6, 3}));
  EXPECT_EQ(target->Contributions(), std::vector<int>{3});
  EXPECT_EQ(giver.held[ItemType::Wheat], 2);
  EXPECT_EQ(giver.popped, 3);
}

TEST_F(ContributionAreaTest, AnEntryTheContributorCannotServeIsSkipped) {
  Require({{ItemType::Wheat, 10}, {ItemType::Flour, 10}});
  giver.held[ItemType::Flour] = 3;
  StayUntil([] { return false; }, 1.5);
  EXPECT_EQ(target->Contributions(), (std::vector<int>{0, 3}));
  EXPECT_EQ(area->AggregateRemainingRequiredItems(),
            (ContributionList{{ItemType::Wheat, 10}, {ItemType::Flour, 7}}));
}

TEST_F(ContributionAreaTest, AnEmptyRequirementIsGrantedAtTheFirstStayAfterTheFirstWait) {
  Require({});
  StayUntil([&] { return Now() >= 0.78125; });
  EXPECT_EQ(target->Grade(), 0) << "a new area waits 0.8 s";
  StayOneFrame();
  EXPECT_EQ(target->Grade(), 1);
  EXPECT_EQ(target->gradeUps, std::vector<int>{1});
}

TEST_F(ContributionAreaTest, AGradeUpsPauseRestartsTheStreakAtOneItemForTheNextRequirement) {
  // The pause takes the stay calls away for longer than 0.2 s, so the stay after it begins a
  // new streak: the player who keeps standing is served at one item again, not at the speed
  // reached before the grade-up.
  Require({{ItemType::Money, 60}}, 2);
  target->required[2] = {{ItemType::Money, 1000}};
  giver.held[ItemType::Money] = 2000;
  ASSERT_TRUE(StayUntil([&] { return target->Grade() == 1; }));
  const double gradeUp = Now();
  const int before = giver.batches.back().second;
  EXPECT_GT(before, 1) << "the first requirement ended on an accelerated batch";
  const size_t served = giver.batches.size();
  ASSERT_TRUE(StayUntil([&] { return giver.batches.size() > served; }));
  const auto [first, firstCount] = giver.batches[served];
  EXPECT_NEAR(first - gradeUp, 0.8, kDt + 1e-6) << "after the 0.8 s pause";
  EXPECT_EQ(firstCount, 1) << "a new streak, not " << before << " or more";
  ASSERT_TRUE(StayUntil([&] { return Now() >= first + 1.0 - 1e-9; }));
  EXPECT_EQ(giver.batches.back().second, 7) << "one second into the new streak";
}

struct GapCase {
  float gap;  // seconds without a stay, one second into the streak
  int batch;  // the batch of the stay after the gap
};

class StreakGaps : public ContributionAreaTest, public testing::WithParamInterface<GapCase> {};

TEST_P(StreakGaps, AGapShorterThan02SecondsKeepsTheSpeedAndA02GapRestartsIt) {
  Require({{ItemType::Money, 100000}});
  giver.held[ItemType::Money] = 100000;
  ASSERT_TRUE(StayUntil([&] { return !giver.batches.empty(); }));
  const double start = giver.batches.front().first;
  while (Now() < start + 1.0 - 1e-9)
    StayOneFrame();
  ASSERT_EQ(giver.batches.back().second, 7) << "one second into the streak";
  scene.Step(GetParam().gap);  // the player stepped out and back
  area->OnContributorStay(giver);
  EXPECT_EQ(giver.batches.back().second, GetParam().batch);
}

INSTANTIATE_TEST_SUITE_P(ContributionAreaTest, StreakGaps,
                         testing::Values(GapCase{0.19f, 10},  // 7^1.19 = 10.1
                                         GapCase{0.2f, 1}));

struct PauseCase {
  GradeUpTarget kind;  // what the grade-up does
  double pause;        // seconds before the next batch
};

class GradeUpPauses : public ContributionAreaTest, public testing::WithParamInterface<PauseCase> {};

TEST_P(GradeUpPauses, AGradeUpPausesTheAreaByWhatItDid) {
  Require({{ItemType::Money, 1}}, 2, GetParam().kind);
  giver.held[ItemType::Money] = 10;
  ASSERT_TRUE(StayUntil([&] { return giver.batches.size() == 2; }));
  const double waited = giver.batches[1].first - giver.batches[0].first;
  EXPECT_GE(waited, GetParam().pause - 1e-6);
  EXPECT_LT(waited, GetParam().pause + kDt + 1e-6) << "the next stay after the pause is served";
  EXPECT_EQ(target->gradeUps, (std::vector<int>{1, 2}));
}

INSTANTIATE_TEST_SUITE_P(ContributionAreaTest, GradeUpPauses,
                         testing::Values(PauseCase{GradeUpTarget::SelfGrade, 0.8},
                                         PauseCase{GradeUpTarget::PlayerSpeed, 1.0},
                                         PauseCase{GradeUpTarget::BuildDirectSalesTable, 2.8}));

TEST_F(ContributionAreaTest, ItemsFlyToTheTargetIn015SecondsAndArriveWithTheShopSoundAndATap) {
  Sound::Attach(scene, engine::Resources(testing_support::ShippedResources()),
                engine::AudioDevice::OpenSilent());
  auto& haptics = scene.Emplace<engine::Haptics>(true);
  Store::ConfigStore::Instance().soundEnabled = true;
  Store::ConfigStore::Instance().vibrationEnabled = true;
  Require({{ItemType::Wheat, 2}});
  target->transform().SetPosition({4, 0, 0});
  giver.held[ItemType::Wheat] = 2;
  for (int i = 0; i < 2; ++i) {
    engine::Scene::BuildScope build(scene);
    auto& item = scene.CreateGameObject("Canister");
    item.transform().SetPosition({0, 1, 0});
    giver.objects.emplace_back(&item.AddComponent<Collectable>());
  }
  const engine::Ref<Collectable> first = giver.objects.back();
  ASSERT_TRUE(StayUntil([&] { return giver.popped == 1; }));
  // Linear over 0.15 s towards one unit above the target: a third of the way after 0.05 s.
  scene.Step(0.05f);
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->transform().position().x, 4.0f / 3.0f, 1e-3f);
  EXPECT_NEAR(first->transform().position().y, 1.0f, 1e-4f);
  EXPECT_TRUE(haptics.requests().empty()) << "the tap comes on arrival";
  scene.Step(0.1f);
  scene.Step(kDt);  // the destroy at the end of the frame after arrival
  EXPECT_FALSE(first) << "the default target destroys what arrives";
  EXPECT_EQ(haptics.requests(), std::vector<std::int64_t>{6});
  const int shopChannel = static_cast<int>(SE::FactoryShop);  // an effect's own channel
  ASSERT_TRUE(Sound::SEChannel(shopChannel));
  EXPECT_TRUE(Sound::SEChannel(shopChannel)->isPlaying());
  EXPECT_EQ(target->Contributions(), std::vector<int>{1}) << "booked before the flight";
  Sound::Shutdown();
}

TEST_F(ContributionAreaTest, TheBalloonGrowsOnEntryOnlyWhileContributableAndAlwaysShrinksOnExit) {
  Require({{ItemType::Money, 50}});
  scene.Step(kDt);
  scene.Step(kDt);
  ASSERT_TRUE(balloon->gameObject().activeSelf()) << "it shows the price";
  auto& player = [&]() -> engine::GameObject& {
    engine::Scene::BuildScope build(scene);
    auto& p = scene.CreateGameObject("Player");
    p.SetTag(PlayerTag);
    p.transform().SetPosition({10, 0, 0});
    p.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    p.AddComponent<engine::SphereCollider>(engine::Vec3(0), 0.5f);
    return p;
  }();
  auto scale = [&] { return balloon->transform().localScale().x; };
  auto moveTo = [&](float x) {
    player.transform().SetPosition({x, 0, 0});
    for (int i = 0; i < 12; ++i)
      scene.Step(kDt);
  };
  EXPECT_FLOAT_EQ(scale(), 0.75f);
  moveTo(0);
  EXPECT_FLOAT_EQ(scale(), 1.0f) << "grown while the player is inside";
  target->state.grade = 1;  // now at max grade
  moveTo(10);
  EXPECT_FLOAT_EQ(scale(), 0.75f) << "shrunk on leaving, contributable or not";
  moveTo(0);
  EXPECT_FLOAT_EQ(scale(), 0.75f) << "no growth while nothing is taken";
}

// The player offers its stay only while standing still and while its contributions are not
// suspended.
TEST(ContributionAreaPlayer, APlayerPaysWhileStandingInTheAreaUnlessSuspended) {
  Player* player = nullptr;
  Target* target = nullptr;
  testing_support::IdleField field([&](engine::Scene& s, IdleGameController& idle) {
    player = &testing_support::AddTestPlayer(s, idle);
    player->gameObject().AddComponent<engine::SphereCollider>(engine::Vec3(0), 0.5f);
    target = &s.CreateGameObject("Machine").AddComponent<Target>();
    target->required = {{}, {{ItemType::Money, 1000}}};
    target->targets = {{GradeUpTarget::None, 0}, {GradeUpTarget::SelfGrade, 1}};
    target->state.maxGrade = 1;
    auto& a = s.CreateGameObject("Area");
    a.SetTag(ContributionArea::Tag);
    a.AddComponent<engine::BoxCollider>(engine::Vec3(0), engine::Vec3(3)).SetIsTrigger(true);
    a.AddComponent<ContributionArea>().contributeTarget = target;
  });
  field.store().money = 1000;
  player->TemporarilyDisableContribution(1.5f);
  field.Seconds(1.4);
  EXPECT_EQ(field.store().money, 1000) << "suspended";
  field.Seconds(1.0);
  EXPECT_LT(field.store().money, 1000);
  EXPECT_EQ(field.store().money + target->Contributions().at(0), 1000);
}

}  // namespace
