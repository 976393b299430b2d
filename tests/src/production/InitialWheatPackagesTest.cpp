// The starting pile of red oil.
#include "production/InitialWheatPackages.h"

#include <gtest/gtest.h>

#include "tests/src/support/IdleField.h"

namespace {

using testing_support::IdleField;

// The pile's address reaches the test through `pile`, written while the field builds its scene, so
// the caller's variable has to be declared before the IdleField.
IdleField::Extra AddPile(InitialWheatPackages** pile) {
  return [pile](engine::Scene& s, IdleGameController&) {
    *pile = &s.CreateGameObject("Pile").AddComponent<InitialWheatPackages>();
  };
}

TEST(InitialWheatPackages, APyramidOfTenFreeCanisters) {
  InitialWheatPackages* pile = nullptr;
  IdleField field(AddPile(&pile));
  auto items = pile->GetComponentsInChildren<Collectable>();
  ASSERT_EQ(items.size(), 10u);
  // Index 9 is the last of the ten, so this check depends on the order in which the children are
  // returned.
  EXPECT_NEAR(glm::distance(items[9]->transform().localPosition(), engine::Vec3(0.45f, 0.75f, 0)),
              0.0f, 1e-5f);
  for (auto* c : items)
    EXPECT_EQ(c->BelongsToFactory(), nullptr);
}

TEST(InitialWheatPackages, NoPileOnceTheFirstGardenIsGradedUp) {
  InitialWheatPackages* pile = nullptr;
  IdleField field(AddPile(&pile), [](Store::PermanentStore& store) {
    // The garden entry has to exist before its grade can be set, so the list is given one element
    // first.
    store.gardens.resize(1);
    store.gardens[0].grade = 1;
  });
  EXPECT_TRUE(pile->GetComponentsInChildren<Collectable>().empty());
}

}  // namespace
