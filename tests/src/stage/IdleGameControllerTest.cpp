// The idle controller as registry and item factory.
#include "stage/IdleGameController.h"

#include <gtest/gtest.h>

#include "data/MasterData.h"
#include "tests/src/support/IdleField.h"

namespace {

using testing_support::IdleField;

TEST(IdleGameController, MakesItemsOfTheKindsItHasTemplatesFor) {
  IdleField field;
  EXPECT_EQ(IdleGameController::Instance(), field.idle);
  auto& parent = field.scene.CreateGameObject("Parent");
  // The last argument is false here, and the item is expected to arrive with its collider switched
  // off.
  Collectable& flour =
      field.idle->InstantiateCollectable(ItemType::Flour, &parent.transform(), false);
  EXPECT_EQ(flour.GetItemType(), ItemType::Flour);
  EXPECT_EQ(flour.transform().parent(), &parent.transform());
  EXPECT_FALSE(flour.GetComponent<engine::Collider>()->enabled());
  // Each kind must throw: ADD_FAILURE is reached only if the call returns, and being non-fatal it
  // still lets the loop go on to None after Money.
  for (ItemType kind : {ItemType::Money, ItemType::None}) {
    try {
      field.idle->InstantiateCollectable(kind, nullptr, true);
      ADD_FAILURE() << "no template for " << static_cast<int>(kind);
    } catch (const engine::ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), "itemType");
    }
  }
}

TEST(IdleGameController, TheGoalIsWhatTheJetpackGradeAsksLessWhatWasCharged) {
  IdleField field;
  const auto& row = MasterData::JetpackGrades().at(0);
  struct Case {
    std::vector<int> charged;
    int red, yellow;
  };
  // Nothing charged, part of the red charged, then red overcharged by 4: with 32 asked, 36 charged
  // must give 0, not -4.
  for (const Case& c : {Case{{0, 0}, row.requiredOil01, row.requiredOil02},
                        Case{{3, 0}, row.requiredOil01 - 3, row.requiredOil02},
                        Case{{row.requiredOil01 + 4, row.requiredOil02}, 0, 0}}) {
    field.store().goal.chargedCounts = c.charged;
    auto goal = field.idle->AggregateRemainingRequiredItemCounts();
    // Fatal on a wrong size, because the next lines index both entries.
    ASSERT_EQ(goal.size(), 2u);
    EXPECT_EQ(goal[0], (RequiredContribution{ItemType::Wheat, c.red}));
    EXPECT_EQ(goal[1], (RequiredContribution{ItemType::Flour, c.yellow}));
  }
}

TEST(IdleGameController, AStageBeyondTheFieldTemplatesUsesTheLastOne) {
  // Declared before the field because the template callbacks hold a reference to it.
  std::vector<std::string> built;
  IdleField field(
      [&](engine::Scene&, IdleGameController& idle) {
        // Makes Field1 to Field5, so the last valid index is 4 and stage index 7 lies past the
        // end.
        for (int i = 0; i < 5; ++i)
          idle.stageFieldPrefabs.push_back(
              engine::Prefab::Make("Field" + std::to_string(i + 1),
                                   [&built](engine::GameObject& g) { built.push_back(g.name()); }));
      },
      nullptr,
      [] {
        auto& store = Store::PermanentStore::Instance();
        store.schemeVersion = Store::PermanentStore::SCHEME_VERSION;
        store.stageIndex = 7;
        store.Save(true);
      });
  // Without the saved index in place, the check below would not exercise the out-of-range case.
  ASSERT_EQ(field.store().stageIndex, 7);
  // Comparing the whole list also proves that no other template was built.
  EXPECT_EQ(built, (std::vector<std::string>{"Field5"}));
}

}  // namespace
