// The trash bin: one item per 0.05 s while the player idles on it.
#include "player/TrashBox.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/Collectable.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/TestPlayer.h"

namespace {

using testing_support::IdleField;

// Returns the scene builder both tests share: a player with a capsule collider, and a trigger box
// tagged as the bin. The builder stores the player's address through out while the field is being
// constructed, so the pointer behind out must still exist then.
IdleField::Extra PlayerOnABin(Player** out) {
  return [out](engine::Scene& s, IdleGameController& idle) {
    Player* player = &testing_support::AddTestPlayer(s, idle);
    player->gameObject().AddComponent<engine::CapsuleCollider>(engine::Vec3(0, 1, 0), 0.5f, 2.0f,
                                                               1);
    *out = player;
    auto& b = s.CreateGameObject("Bin");
    b.SetTag(TrashBox::Tag);
    b.AddComponent<engine::BoxCollider>(engine::Vec3(0), engine::Vec3(3)).SetIsTrigger(true);
    b.AddComponent<TrashBox>();
  };
}

TEST(TrashBox, EmptiesAnIdlingPlayersBackpackTopFirst) {
  Player* player = nullptr;
  IdleField field(PlayerOnABin(&player));
  for (ItemType kind : {ItemType::Wheat, ItemType::Wheat, ItemType::Flour, ItemType::Unchi,
                        ItemType::Wheat, ItemType::Flour})
    player->PutItem(kind, nullptr);
  // Remembers the items from bottom to top, so a kind can be looked up after its item has left the
  // backpack.
  std::vector<engine::Ref<Collectable>> pile;
  for (int i = 0; i < player->backpackCount(); ++i)
    pile.emplace_back(*player->BackpackItemAt(i));
  // The player stands on the bin: the physics stay handling offers an item every step.
  std::vector<int> leftFrom;        // the pile positions in the order they are taken
  std::vector<ItemType> leftKinds;  // and their kinds
  // A failed ASSERT leaves only this lambda, not the whole test, and needs the lambda to return
  // void.
  const auto step = [&](double seconds) {
    // The small margin keeps rounding in the summed time from adding an extra step.
    const double until = field.scene.time().time() + seconds - 1e-6;
    while (field.scene.time().time() < until) {
      const int before = player->backpackCount();
      field.scene.Step(0.02f);
      const int after = player->backpackCount();
      ASSERT_GE(after, before - 1) << "one item at a time";
      // As at most one item leaves per step, the new count is also the index of the one taken:
      // going from 6 to 5 means that index 5 left.
      if (after < before) {
        leftFrom.push_back(after);
        leftKinds.push_back(pile[static_cast<size_t>(after)]->GetItemType());
      }
      for (int i = 0; i < after; ++i)
        ASSERT_EQ(player->BackpackItemAt(i), pile[static_cast<size_t>(i)].Get())
            << "what stays is the bottom of the pile, untouched";
    }
  };
  // Six steps at one item per 0.05 s take two or three of the six items, which leaves three or
  // four.
  step(0.12);
  EXPECT_GE(player->backpackCount(), 3) << "at most one per 0.05 s";
  EXPECT_LE(player->backpackCount(), 4);
  const auto& stock = field.store().player.stock;
  EXPECT_EQ(stock.wheat + stock.flour + player->stockUnchiCount(), player->backpackCount())
      << "counts drop as each item is taken";
  step(0.5);
  EXPECT_EQ(player->backpackCount(), 0);
  // The indices fall from 5 to 0, so the kinds come out in the reverse of the order they were put
  // in.
  EXPECT_EQ(leftFrom, (std::vector<int>{5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(leftKinds, (std::vector<ItemType>{ItemType::Flour, ItemType::Wheat, ItemType::Unchi,
                                              ItemType::Flour, ItemType::Wheat, ItemType::Wheat}));
  EXPECT_EQ(field.store().player.stock.flour, 0);
  EXPECT_EQ(field.store().player.stock.wheat, 0);
  EXPECT_EQ(player->stockUnchiCount(), 0.0f);
}

TEST(TrashBox, APlayerWhoKeepsSwipingDiscardsNothing) {
  Player* player = nullptr;
  IdleField field(PlayerOnABin(&player));
  player->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);  // held on the bin
  auto& input = engine::Input::Of(field.scene);
  input.PointerDown({100, 100});
  input.PointerMove({100, 300});  // a long drag asks for full speed
  // The swipe must be under way before there are items to take, or the bin could treat the player
  // as idling.
  field.Frames(1);
  for (int i = 0; i < 4; ++i)
    player->PutItem(ItemType::Wheat, nullptr);
  // Long enough for the bin to empty four items at its usual rate, so the swipe alone keeps them.
  field.Seconds(0.5, 0.02f);
  EXPECT_EQ(player->backpackCount(), 4);
  input.PointerUp({100, 300});
  field.Seconds(0.5, 0.02f);
  EXPECT_EQ(player->backpackCount(), 0) << "standing still again, the bin takes everything";
}

}  // namespace
