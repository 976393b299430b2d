// The backpack: capacity, pile layout, pops, money fractions and the hand-over to the jetpack.
#include "player/Player.h"

#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "player/PlayerMove.h"
#include "production/Jetpack.h"
#include "publishing/GameAnalyticsEventTracker.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/TestPlayer.h"

namespace {

using engine::Vec3;
using testing_support::IdleField;

// Compares axis by axis, so a failure shows which coordinate is off. The tolerance absorbs float
// rounding in the stacked heights.
void ExpectNear(const Vec3& a, const Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class PlayerTest : public ::testing::Test {
 protected:
  // Both pointers must be declared before field. Its builder assigns them while field is being
  // constructed, and initializers that ran later would set them back to null.
  Player* player = nullptr;
  Jetpack* jetpack = nullptr;
  IdleField field{[this](engine::Scene& s, IdleGameController& idle) {
    player = &testing_support::AddTestPlayer(s, idle);
    player->gameObject().AddComponent<engine::CapsuleCollider>(Vec3(0, 1, 0), 0.5f, 2.0f, 1);
    idle.playerMove = player->playerMove;
    auto& jetpackObject = s.CreateGameObject("Jetpack");
    jetpackObject.transform().SetPosition({20, 0, 0});
    jetpack = &jetpackObject.AddComponent<Jetpack>();
  }};

  void Put(ItemType kind, int count) {
    for (int i = 0; i < count; ++i)
      player->PutItem(kind, nullptr);
  }
};

TEST_F(PlayerTest, OilLiesOnItsSideInColumnsOfTheStackHeight) {
  const int h = player->MaxStackHeight();
  // One unit more than a column holds, which forces the start of a second column. Level 2 of the
  // first one lies at 0.8 + 1.2 x 2 = 3.2.
  Put(ItemType::Wheat, h + 1);
  for (int level = 0; level < h; ++level)
    ExpectNear(player->BackpackItemAt(level)->transform().localPosition(),
               {1.16f, 0.8f + 1.2f * level, 0.0f});
  // The extra unit starts again at the bottom height, one column further back at z = -1.2.
  ExpectNear(player->BackpackItemAt(h)->transform().localPosition(), {1.16f, 0.8f, -1.2f});
  EXPECT_NEAR(player->BackpackItemAt(0)->transform().localScale().x, 0.75f, 1e-5f);
  EXPECT_NEAR(engine::math::Angle(player->BackpackItemAt(0)->transform().localRotation(),
                                  engine::math::Euler(0, 0, 90)),
              0.0f, 0.01f);
}

TEST_F(PlayerTest, CapacityIsSharedByEveryKindAndCountsWaste) {
  const int max = player->MaxStock();
  // Leaves exactly one free place. The waste item put in next uses it up, after which neither the
  // kind already carried nor a new one fits.
  Put(ItemType::Wheat, max - 1);
  EXPECT_TRUE(player->CanPutItem(ItemType::Flour, 1));
  player->PutItem(ItemType::Unchi, nullptr);
  EXPECT_FALSE(player->CanPutItem(ItemType::Flour, 1));
  EXPECT_FALSE(player->CanPutItem(ItemType::Wheat, 1));
  EXPECT_TRUE(player->CanPutItem(ItemType::Money, 1)) << "money always fits";
}

TEST_F(PlayerTest, PoppingFromTheMiddleReseatsTheEntriesAboveAtOnce) {
  // The pile becomes wheat, wheat, flour, wheat from the bottom up, so the flour at position 2 has
  // one entry above it.
  Put(ItemType::Wheat, 2);
  Put(ItemType::Flour, 1);
  Put(ItemType::Wheat, 1);
  // Without this wait a placement motion could still be moving the top item when its position is
  // read.
  field.Frames(10);  // every placement motion ends
  Collectable* top = player->BackpackItemAt(3);
  Collectable* flour = player->PopItem(ItemType::Flour);
  ASSERT_NE(flour, nullptr);
  EXPECT_EQ(flour->GetItemType(), ItemType::Flour);
  EXPECT_EQ(player->backpackCount(), 3);
  EXPECT_EQ(player->BackpackItemAt(2), top);
  // The old top drops from position 3 to 2, from height 4.4 to 3.2. No frame runs after the pop,
  // so the new seat has to be set inside PopItem.
  ExpectNear(top->transform().localPosition(), {1.16f, 0.8f + 1.2f * 2, 0.0f});
  EXPECT_EQ(field.store().player.stock.flour, 0);
  EXPECT_EQ(field.store().player.stock.wheat, 3);
}

TEST_F(PlayerTest, PopAnyItemTakesTheTopmostListedKind) {
  Put(ItemType::Wheat, 1);
  Put(ItemType::Flour, 1);
  player->PutItem(ItemType::Unchi, nullptr);
  // The waste on top is not listed and is passed over. Flour at position 1 then wins over wheat at
  // position 0, although wheat comes first in the list: the place in the pile decides, not the
  // order of the list.
  Collectable* first = player->PopAnyItem({ItemType::Wheat, ItemType::Flour});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetItemType(), ItemType::Flour);
  EXPECT_EQ(player->PopAnyItem({ItemType::Flour}), nullptr);
  EXPECT_EQ(player->PopItem(ItemType::Money), nullptr);
}

TEST_F(PlayerTest, MoneyFractionsAddUpToWholeUnits) {
  field.store().money = 0;
  player->AddMoney(0.4);
  player->AddMoney(0.4);
  EXPECT_EQ(field.store().money, 0);
  // 0.4 three times makes 1.2: one whole unit is paid out and 0.2 is carried over.
  player->AddMoney(0.4);
  EXPECT_EQ(field.store().money, 1);
  EXPECT_NEAR(player->moneyFraction(), 0.2, 1e-9);
  // 0.2 + 0.7999995 = 0.9999995, just short of a unit. It still counts as a whole one, and the
  // remainder becomes exactly zero instead of a tiny negative number.
  player->AddMoney(0.7999995);
  EXPECT_EQ(field.store().money, 2);
  EXPECT_EQ(player->moneyFraction(), 0.0);
  EXPECT_THROW(player->PutItem(ItemType::None, nullptr), engine::ArgumentOutOfRangeException);
}

TEST_F(PlayerTest, OilGoesIntoTheJetpackOneTenthOfASecondApartOrFaster) {
  struct Case {
    int units;
    double spacing;  // seconds between two hand-overs within 1.5 s
    // The first unit leaves at 0, so this is spacing x (units - 1): 4 x 0.1 = 0.4 for five units
    // and 29 x 0.04333 = 1.2567 for thirty. At 0.1 s apart, thirty would need 2.9 s.
    double last;     // seconds after the call when the last unit leaves the pile
  };
  // 0.1 s apart, or (1.5 - 0.2) / 30 = 0.04333 s apart when 0.1 s would end too late.
  for (const Case& c : {Case{5, 0.1, 0.4}, Case{8, 0.1, 0.7}, Case{30, 0.0433333, 1.2566667}}) {
    SCOPED_TRACE(c.units);
    Put(ItemType::Wheat, c.units);
    // Kept apart from the backpack, because the player no longer gives access to a unit once it
    // has left the pile, and its object is checked at the end.
    std::vector<engine::Ref<engine::GameObject>> pile;
    for (int i = 0; i < c.units; ++i)
      pile.emplace_back(player->BackpackItemAt(i)->gameObject());
    const double start = field.scene.time().time();
    player->PutOilInJetpack(*jetpack, 1.5f);
    EXPECT_EQ(player->backpackCount(), c.units - 1) << "the first unit goes at once";
    // The first unit is entered by hand, since it leaves inside the call before any step runs.
    std::vector<double> leftAt = {0.0};  // when each unit left the pile
    // The time limit ends the loop if units stop leaving; the size check below then fails instead
    // of the test hanging.
    while (player->backpackCount() > 0 && field.scene.time().time() < start + 2.0) {
      // Steps of 5 ms keep a recorded time within one step of the true one, which the 6 ms
      // tolerance allows for.
      field.scene.Step(0.005f);
      // A loop rather than a single test, so that two units leaving in the same step both get an
      // entry.
      while (static_cast<int>(leftAt.size()) < c.units - player->backpackCount())
        leftAt.push_back(field.scene.time().time() - start);
    }
    ASSERT_EQ(static_cast<int>(leftAt.size()), c.units);
    for (size_t i = 0; i < leftAt.size(); ++i)
      EXPECT_NEAR(leftAt[i], c.spacing * static_cast<double>(i), 0.006) << "unit " << i;
    EXPECT_NEAR(leftAt.back(), c.last, 0.006);
    // Leaving the pile is not yet arriving: the last unit needs this time to reach the jetpack and
    // be switched off.
    field.Seconds(0.3);
    for (const auto& unit : pile)
      EXPECT_FALSE(unit->activeSelf()) << "swallowed by the jetpack";
  }
}

TEST_F(PlayerTest, TheFirstRedOilOfAStageIsReportedOnce) {
  std::vector<std::string> events;
  auto id = GameAnalyticsEventTracker::Sink().Subscribe(
      [&](const std::string& e) { events.push_back(e); });
  // A count of zero makes the next red oil the first of the stage. Of the three put in below, the
  // second and third must add no further event.
  field.store().stats.getOil01CountInStage = 0;
  Put(ItemType::Wheat, 3);
  // The handler refers to the local events, so it has to be removed before that vector goes out of
  // scope.
  GameAnalyticsEventTracker::Sink().Unsubscribe(id);
  EXPECT_EQ(std::count(events.begin(), events.end(), "Progress:Stage01_00_RedStackUU"), 1);
}

}  // namespace
