// The goal tank: pacing, the heap, what is counted, and the hand-over to the jetpack.
#include "production/GoalOilReceiver.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "production/Jetpack.h"
#include "tests/src/support/IdleField.h"

namespace {

using testing_support::IdleField;

class GoalOilReceiverTest : public ::testing::Test {
 protected:
  Player* player = nullptr;
  GoalOilReceiver* goal = nullptr;
  Jetpack* jetpack = nullptr;
  IdleField field{[this](engine::Scene& s, IdleGameController& idle) {
    auto& p = s.CreateGameObject("Player");
    p.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    auto& move = p.AddComponent<PlayerMove>();
    player = &p.AddComponent<Player>();
    player->playerMove = &move;
    player->backpackContainer = &s.CreateGameObject("Backpack", &p.transform());
    idle.player = player;
    goal = &s.CreateGameObject("Goal").AddComponent<GoalOilReceiver>();
    idle.goalOilReceiver = goal;
    jetpack = &s.CreateGameObject("Jetpack").AddComponent<Jetpack>();
  }};

  // Offers a unit every physics step for the given time, as the player's stay handling does.
  void Stay(double seconds) {
    const double until = field.scene.time().time() + seconds - 1e-6;
    while (field.scene.time().time() < until) {
      goal->OnPlayerStay(*player);
      field.scene.Step(0.02f);
    }
  }
};

TEST_F(GoalOilReceiverTest, TakesOneUnitPerCoolTimeTopmostFirst) {
  for (int i = 0; i < 10; ++i)
    player->PutItem(i % 2 ? ItemType::Flour : ItemType::Wheat, nullptr);
  goal->OnPlayerStay(*player);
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
  goal->OnPlayerStay(*player);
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
  for (int i = 0; i < 8; ++i)
    player->PutItem(ItemType::Wheat, nullptr);
  Stay(0.5);
  ASSERT_EQ(goal->heapCount(), 8);
  goal->PutOilInJetpack(*jetpack, 1.5f);
  EXPECT_EQ(goal->heapCount(), 0);
  EXPECT_EQ(field.store().goal.chargedCounts[0], 8) << "the counts stay";
  field.Seconds(1.2);
  int visible = 0;
  for (auto* c : goal->GetComponentsInChildren<Collectable>())
    visible += c->gameObject().activeSelf();
  EXPECT_EQ(visible, 0) << "every canister was swallowed";
}

}  // namespace
