// The oil changer: intake pile, the minimum time in the machine and loading a saved state.
#include "production/OilChanger.h"

#include <gtest/gtest.h>

#include "data/MasterData.h"
#include "production/FactoryController.h"
#include "production/OilChangerSourceStorage.h"
#include "tests/src/support/IdleField.h"

namespace {

using engine::Vec3;
using testing_support::IdleField;

// The changer and its controller point at each other, and the intake, pile and machine containers
// are children of the changer's object. The caller's pointer is filled while the field builds its
// scene.
IdleField::Extra AddChanger(OilChanger** changer) {
  return [changer](engine::Scene& s, IdleGameController& idle) {
    auto& go = s.CreateGameObject("OilChanger");
    *changer = &go.AddComponent<OilChanger>();
    auto& controller = go.AddComponent<FactoryController>();
    controller.factory = *changer;
    (*changer)->factoryController = &controller;
    (*changer)->sourceStorage =
        &s.CreateGameObject("Intake", &go.transform()).AddComponent<OilChangerSourceStorage>();
    (*changer)->distributionsContainer = &s.CreateGameObject("Pile", &go.transform()).transform();
    (*changer)->processingContainer = &s.CreateGameObject("Machine", &go.transform()).transform();
    idle.oilChanger = *changer;
  };
}

// The index runs along z first, then x, then up: z is -1.6 times index % 3, x is -1.6 times (index
// / 3) % 2, and y is 2.32 times index / 6. Index 3 therefore starts the second column and index 6
// the second layer.
TEST(OilChangerSourceStorage, RowsOfThreeTwoColumnsLayersOfSix) {
  struct Case {
    int index;
    Vec3 position;
  };
  for (const Case& c : {Case{0, {0, 0, 0}}, Case{2, {0, 0, -3.2f}}, Case{3, {-1.6f, 0, 0}},
                        Case{6, {0, 2.32f, 0}}}) {
    Vec3 p = OilChangerSourceStorage::LocalPositionOf(ItemType::Wheat, c.index);
    EXPECT_NEAR(glm::distance(p, c.position), 0.0f, 1e-4f) << c.index;
  }
}

TEST(OilChanger, ASavedStateRefillsBothPilesAndTheIntakeGivesBackTheLastFirst) {
  OilChanger* changer = nullptr;
  IdleField field(AddChanger(&changer), [](Store::PermanentStore& store) {
    // A full output keeps the machine from starting on the first frame.
    const int grade = std::max(store.oilChanger.grade, 1);
    const int capacity = MasterData::OilChangerMaxStocksOfGrade().at(grade).distributions;
    // Four canisters wait in the intake, one is in the machine and the output is one short of
    // full. Loading finishes the unit in the machine, which fills the last place.
    store.oilChanger.stock = {{4}, 1, capacity - 1};
    store.oilChanger.isActive = true;
  });
  EXPECT_EQ(changer->sourceStorage->count(), 4);
  EXPECT_EQ(changer->distributions().size(), changer->MaxStock().distributions);
  EXPECT_EQ(changer->State()->stock.sources[0], 4) << "rebuilding does not count again";
  // The four canisters hold indices 0 to 3, so the one given back first must lie at index 3.
  Collectable* last = changer->sourceStorage->Take();
  ASSERT_NE(last, nullptr);
  EXPECT_NEAR(glm::distance(last->transform().localPosition(),
                            OilChangerSourceStorage::LocalPositionOf(ItemType::Wheat, 3)),
              0.0f, 1e-4f);
}

TEST(OilChanger, ACanisterTakesTheCoolTimesProcessingButAtLeastTheTwoMoves) {
  OilChanger* changer = nullptr;
  IdleField field(AddChanger(&changer), [](Store::PermanentStore& store) {
    store.oilChanger.stock = {{1}, 0, 0};
    store.oilChanger.isActive = true;
  });
  // The time is the cool time multiplied by the machine's capacity, but no less than 0.55 s. A
  // cool time of 0.1 s with room for two would give 0.2 s, so 0.55 s would apply.
  const double inMachine =
      std::max(0.55, double(changer->ProcessingCoolTime()) * changer->MaxStock().processing);
  ASSERT_EQ(changer->State()->stock.processing, 1) << "started on the first frame";
  // The two waits look 0.1 s before and 0.1 s after the expected end, leaving room for frame
  // rounding.
  field.Seconds(inMachine - 0.1);
  EXPECT_EQ(changer->State()->stock.processing, 1);
  field.Seconds(0.2);
  EXPECT_EQ(changer->State()->stock.processing, 0);
  EXPECT_EQ(changer->State()->stock.distributions, 1);
  EXPECT_THROW(
      changer->AddToSources(&field.idle->InstantiateCollectable(ItemType::Flour, nullptr, false),
                            nullptr, true, true),
      engine::ArgumentOutOfRangeException);
}

}  // namespace
