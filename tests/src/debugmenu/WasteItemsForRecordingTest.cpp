// The recording block: each activation lays out xCount × yCount × zCount items of its kind under
// itself, spaced as the kind is piled, after clearing the previous block.
#include "debugmenu/WasteItemsForRecording.h"

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "game/Collectable.h"
#include "tests/src/support/IdleField.h"

namespace {

TEST(WasteItemsForRecording, LaysOutTheBlockByColumnRowAndLayer) {
  DebugMenu::WasteItemsForRecording* block = nullptr;
  testing_support::IdleField field([&block](engine::Scene& s, IdleGameController&) {
    engine::GameObject& go = s.CreateGameObject("WasteItemsForRecording");
    block = &go.AddComponent<DebugMenu::WasteItemsForRecording>();
    block->xCount = 2;
    block->yCount = 2;
    block->zCount = 3;
    block->itemType = ItemType::Flour;
    go.SetActive(false);
  });
  EXPECT_EQ(block->transform().childCount(), 0) << "nothing while inactive";
  block->gameObject().SetActive(true);
  ASSERT_EQ(block->transform().childCount(), 12);
  // Item i sits at (-(i mod 2), i div 6, (i div 2) mod 3) times the yellow oil's spacing.
  const struct {
    int index;
    engine::Vec3 position;
  } cases[] = {{0, {0.0f, 0.0f, 0.0f}},  {1, {-1.6f, 0.0f, 0.0f}}, {2, {0.0f, 0.0f, 1.6f}},
               {5, {-1.6f, 0.0f, 3.2f}}, {6, {0.0f, 2.32f, 0.0f}}, {11, {-1.6f, 2.32f, 3.2f}}};
  for (const auto& c : cases) {
    const engine::Transform* item = block->transform().GetChild(c.index);
    const engine::Vec3 p = item->localPosition();
    EXPECT_NEAR(p.x, c.position.x, 1e-5f) << c.index;
    EXPECT_NEAR(p.y, c.position.y, 1e-5f) << c.index;
    EXPECT_NEAR(p.z, c.position.z, 1e-5f) << c.index;
    const auto* collectable = item->gameObject().GetComponent<Collectable>();
    ASSERT_NE(collectable, nullptr);
    EXPECT_EQ(collectable->GetItemType(), ItemType::Flour);
    const auto* collider = item->gameObject().GetComponent<engine::Collider>();
    EXPECT_TRUE(!collider || !collider->enabled()) << "scenery: no pick-up volume";
  }
  // Switched off and on again, the old block goes and a new one takes its place.
  block->gameObject().SetActive(false);
  block->gameObject().SetActive(true);
  field.Frames(1);
  EXPECT_EQ(block->transform().childCount(), 12);
}

}  // namespace
