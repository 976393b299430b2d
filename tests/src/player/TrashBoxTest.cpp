// The trash bin: one item per 0.05 s while the player idles on it.
#include "player/TrashBox.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "tests/src/support/IdleField.h"

namespace {

using testing_support::IdleField;

IdleField::Extra PlayerOnABin(Player** out) {
  return [out](engine::Scene& s, IdleGameController& idle) {
    auto& p = s.CreateGameObject("Player");
    p.SetTag(Player::Tag);
    p.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    p.AddComponent<engine::CapsuleCollider>(engine::Vec3(0, 1, 0), 0.5f, 2.0f, 1);
    auto& move = p.AddComponent<PlayerMove>();
    Player* player = &p.AddComponent<Player>();
    player->playerMove = &move;
    player->backpackContainer = &s.CreateGameObject("Backpack", &p.transform());
    idle.player = player;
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
  player->PutItem(ItemType::Wheat, nullptr);
  player->PutItem(ItemType::Flour, nullptr);
  for (int i = 0; i < 4; ++i)
    player->PutItem(ItemType::Wheat, nullptr);
  // The player stands on the bin: the physics stay handling offers an item every step.
  field.Seconds(0.12, 0.02f);
  EXPECT_GE(player->backpackCount(), 3) << "at most one per 0.05 s";
  EXPECT_LE(player->backpackCount(), 4);
  const auto& stock = field.store().player.stock;
  EXPECT_EQ(stock.wheat + stock.flour, player->backpackCount())
      << "counts drop as each item is taken";
  field.Seconds(0.5, 0.02f);
  EXPECT_EQ(player->backpackCount(), 0);
  EXPECT_EQ(field.store().player.stock.flour, 0);
}

TEST(TrashBox, APlayerWhoKeepsSwipingDiscardsNothing) {
  Player* player = nullptr;
  IdleField field(PlayerOnABin(&player));
  player->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);  // held on the bin
  auto& input = engine::Input::Of(field.scene);
  input.PointerDown({100, 100});
  input.PointerMove({100, 300});  // a long drag asks for full speed
  field.Frames(1);
  for (int i = 0; i < 4; ++i)
    player->PutItem(ItemType::Wheat, nullptr);
  field.Seconds(0.5, 0.02f);
  EXPECT_EQ(player->backpackCount(), 4);
  input.PointerUp({100, 300});
  field.Seconds(0.5, 0.02f);
  EXPECT_EQ(player->backpackCount(), 0) << "standing still again, the bin takes everything";
}

}  // namespace
