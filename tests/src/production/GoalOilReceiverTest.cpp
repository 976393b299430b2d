// The goal tank: pacing, the heap, what is counted, and the hand-over to the jetpack.
#include "production/GoalOilReceiver.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/Collectable.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "production/Jetpack.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/TestPlayer.h"

namespace {

using testing_support::IdleField;

class GoalOilReceiverTest : public ::testing::Test {
 protected:
  Player* player = nullptr;
  GoalOilReceiver* goal = nullptr;
  Jetpack* jetpack = nullptr;
  IdleField field{[this](engine::Scene& s, IdleGameController& idle) {
    player = &testing_support::AddTestPlayer(s, idle);
    goal = &s.CreateGameObject("Goal").AddComponent<GoalOilReceiver>();
    idle.goalOilReceiver = goal;
    jetpack = &s.CreateGameObject("Jetpack").AddComponent<Jetpack>();
  }};

  // Offers a unit every physics step for the given time, as the player's stay handling does.
  void Stay(double seconds) {
    const double until = field.scene.time().time() + seconds - 1e-6;
    while (field.scene.time().time() < until) {
      goal->OnContributorStay(*player);
      field.scene.Step(0.02f);
    }
  }
};

TEST(GoalOilReceiver, ASavedGoalIsRebuiltAsAHeapMixedByTheScenesRandom) {
  GoalOilReceiver* goal = nullptr;
  IdleField field(
      [&goal](engine::Scene& s, IdleGameController& idle) {
        s.random().Seed(7);
        auto& tank = s.CreateGameObject("Goal");
        goal = &tank.AddComponent<GoalOilReceiver>();
        auto& point = s.CreateGameObject("PutItemPoint", &tank.transform());
        point.transform().SetLocalPosition({0.5f, 1.0f, 0.0f});
        goal->putItemPoint = &point.transform();
        idle.goalOilReceiver = goal;
      },
      [](Store::PermanentStore& store) {
        store.goal.chargedCounts = {4, 3};
      });
  // Four red and three yellow canisters, each given one draw of Random(7) in that order and laid
  // out by ascending draw; six to a row from the anchor, rows running backward.
  struct Slot {
    engine::Vec3 position;
    ItemType kind;
  };
  const Slot heap[] = {{{0.5f, 1, 0}, ItemType::Wheat},    {{2.1f, 1, 0}, ItemType::Wheat},
                       {{3.7f, 1, 0}, ItemType::Flour},    {{5.3f, 1, 0}, ItemType::Flour},
                       {{6.9f, 1, 0}, ItemType::Flour},    {{8.5f, 1, 0}, ItemType::Wheat},
                       {{0.5f, 1, -1.6f}, ItemType::Wheat}};
  EXPECT_EQ(goal->heapCount(), 7);
  const auto items = goal->GetComponentsInChildren<Collectable>();
  EXPECT_EQ(items.size(), 7u);
  for (const Slot& slot : heap) {
    int found = 0;
    for (const Collectable* item : items)
      if (glm::distance(item->transform().localPosition(), slot.position) < 1e-4f) {
        ++found;
        EXPECT_EQ(item->GetItemType(), slot.kind) << slot.position.x << ", " << slot.position.z;
        EXPECT_EQ(item->transform().parent(), &goal->transform());
      }
    EXPECT_EQ(found, 1) << slot.position.x << ", " << slot.position.z;
  }
  EXPECT_EQ(field.store().goal.chargedCounts, (std::vector<int>{4, 3})) << "not counted again";
}

TEST_F(GoalOilReceiverTest, TakesOneUnitPerCoolTimeTopmostFirst) {
  for (int i = 0; i < 10; ++i)
    player->PutItem(i % 2 ? ItemType::Flour : ItemType::Wheat, nullptr);
  goal->OnContributorStay(*player);
  EXPECT_EQ(field.store().goal.chargedCounts, (std::vector<int>{0, 1})) << "the top was yellow oil";
  Stay(0.2);
  EXPECT_GE(goal->heapCount(), 4);
  EXPECT_LE(goal->heapCount(), 5) << "at most one unit per 0.05 s";
  Stay(1.0);
  EXPECT_EQ(goal->heapCount(), 10);
  EXPECT_EQ(field.store().goal.chargedCounts, (std::vector<int>{5, 5}));
  EXPECT_EQ(field.store().stats.putToGoalOilReceiverCountInStage, 10);
}

TEST_F(GoalOilReceiverTest, WasteGoesOnTheHeapButIsNotCounted) {
  player->PutItem(ItemType::Unchi, nullptr);
  goal->OnContributorStay(*player);
  EXPECT_EQ(goal->heapCount(), 1);
  EXPECT_EQ(player->backpackCount(), 0);
  EXPECT_EQ(field.store().goal.chargedCounts, (std::vector<int>{0, 0}));
}

TEST_F(GoalOilReceiverTest, TheThirtyFirstUnitLiesAboveTheFirst) {
  const auto first = goal->GetLocalPositionOfIndex(0, ItemType::Wheat);
  const auto above = goal->GetLocalPositionOfIndex(30, ItemType::Wheat);
  EXPECT_NEAR(glm::distance(above - first, engine::Vec3(0, 2.32f, 0)), 0.0f, 1e-4f);
}

TEST_F(GoalOilReceiverTest, NothingIsTakenAfterTheStageIsCleared) {
  player->PutItem(ItemType::Wheat, nullptr);
  field.idle->MarkStageCleared();
  Stay(0.2);
  EXPECT_EQ(goal->heapCount(), 0);
  EXPECT_FALSE(goal->IsWorking());
}

TEST_F(GoalOilReceiverTest, TheHeapFliesIntoTheJetpackLastReceivedFirst) {
  jetpack->transform().SetPosition({0, 30, 0});  // well away from the heap
  struct Case {
    int units;
    double spacing;  // seconds between two hand-overs within 1.5 s
    double last;     // seconds after the call when the first received one leaves
  };
  // 0.1 s apart, or (1.5 - 0.2) / 40 = 0.0325 s apart when 0.1 s would end too late.
  for (const Case& c : {Case{8, 0.1, 0.7}, Case{40, 0.0325, 1.2675}}) {
    SCOPED_TRACE(c.units);
    for (int i = 0; i < c.units; ++i)
      player->PutItem(ItemType::Wheat, nullptr);
    Stay(0.1 * c.units);  // one unit per 0.05 s at most
    field.Seconds(0.2);   // every receive motion has ended
    ASSERT_EQ(goal->heapCount(), c.units);
    // Each canister of the heap, by the position it was received into.
    std::vector<Collectable*> byIndex(static_cast<size_t>(c.units), nullptr);
    for (auto* item : goal->GetComponentsInChildren<Collectable>())
      for (int k = 0; k < c.units; ++k)
        if (glm::distance(item->transform().localPosition(),
                          goal->GetLocalPositionOfIndex(k, ItemType::Wheat)) < 1e-3f)
          byIndex[static_cast<size_t>(k)] = item;
    std::vector<engine::Vec3> rest;
    for (Collectable* item : byIndex) {
      ASSERT_NE(item, nullptr);
      rest.push_back(item->transform().position());
    }

    const int charged = field.store().goal.chargedCounts[0];
    const double start = field.scene.time().time();
    goal->PutOilInJetpack(*jetpack, 1.5f);
    EXPECT_EQ(goal->heapCount(), 0);
    EXPECT_EQ(field.store().goal.chargedCounts[0], charged) << "the counts stay";
    std::vector<double> leftAt(static_cast<size_t>(c.units), -1.0);
    while (field.scene.time().time() < start + c.last + 0.1) {
      field.scene.Step(0.005f);
      for (size_t k = 0; k < byIndex.size(); ++k)
        if (leftAt[k] < 0 && glm::distance(byIndex[k]->transform().position(), rest[k]) > 1e-4f)
          leftAt[k] = field.scene.time().time() - start;
    }
    // The last received (the highest index) goes at once, the first received last.
    for (int k = 0; k < c.units; ++k)
      EXPECT_NEAR(leftAt[static_cast<size_t>(k)], c.spacing * (c.units - 1 - k), 0.011)
          << "heap index " << k;
    EXPECT_NEAR(leftAt[0], c.last, 0.011);
    field.Seconds(0.3);
    EXPECT_EQ(goal->GetComponentsInChildren<Collectable>().size(), 0u)
        << "every canister was swallowed";
  }
}

}  // namespace
