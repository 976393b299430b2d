// The oil jack: production pacing, the output pile and loading a saved pile.
#include "production/OilJack.h"

#include <gtest/gtest.h>

#include "data/MasterData.h"
#include "production/DistributionPile.h"
#include "production/FactoryController.h"
#include "tests/src/support/IdleField.h"

namespace {

using engine::Vec3;
using testing_support::IdleField;

// The returned callback fills in the caller's pointer while the IdleField is being built, so the
// pointer must be declared before the field, and it is usable only as long as the field lives.
IdleField::Extra AddJack(OilJack** jack) {
  return [jack](engine::Scene& s, IdleGameController& idle) {
    auto& go = s.CreateGameObject("OilJack");
    *jack = &go.AddComponent<OilJack>();
    auto& controller = go.AddComponent<FactoryController>();
    // Factory and controller refer to each other, so both links are set here before the jack is
    // registered with the idle controller.
    controller.factory = *jack;
    (*jack)->factoryController = &controller;
    (*jack)->distributionsContainer = &s.CreateGameObject("Pile", &go.transform()).transform();
    idle.oilJack = *jack;
  };
}

TEST(DistributionPile, FiveColumnsThreeRowsLayersOfFifteen) {
  struct Case {
    int index;
    Vec3 position;
  };
  // Columns and rows are 1.6 apart: index 14 is column 4 of row 2, so x = -3.2 + 4 × 1.6 = 3.2 and
  // z = -2 × 1.6 = -3.2. Index 15 starts the next layer at y = 2.32.
  for (const Case& c : {Case{0, {-3.2f, 0, 0}}, Case{4, {3.2f, 0, 0}}, Case{5, {-3.2f, 0, -1.6f}},
                        Case{14, {3.2f, 0, -3.2f}}, Case{15, {-3.2f, 2.32f, 0}}}) {
    Vec3 p = DistributionPile::LocalPositionOf(ItemType::Wheat, c.index);
    EXPECT_NEAR(glm::distance(p, c.position), 0.0f, 1e-4f) << c.index;
  }
}

TEST(OilJack, ProducesOneCanisterPerCoolTimeUntilThePileIsFull) {
  OilJack* jack = nullptr;
  IdleField field(AddJack(&jack));
  const float cool = jack->ProcessingCoolTime();
  EXPECT_FLOAT_EQ(cool, 60.0f / MasterData::OilJackProcessCountPerMinOfGrade()[1]);
  // Stopping half a cool time after the second canister keeps frame rounding from changing the
  // count.
  field.Seconds(cool * 2.5);
  EXPECT_EQ(jack->State()->stock.distributions, 2);
  const int capacity = jack->MaxStock().distributions;
  field.Seconds(cool * (capacity + 2));
  EXPECT_EQ(jack->State()->stock.distributions, capacity) << "a full pile stops production";
  EXPECT_EQ(jack->State()->stock.processing, 0);
}

TEST(OilJack, ATakenCanisterFreesItsPlaceForTheNextOne) {
  OilJack* jack = nullptr;
  IdleField field(AddJack(&jack));
  // Five canisters fill positions 0 to 4, so the one taken below has neighbours on both sides.
  field.Seconds(jack->ProcessingCoolTime() * 5.2);
  ASSERT_GE(jack->distributions().size(), 5);
  // Take the canister at position 2 as the player would.
  Collectable* taken = nullptr;
  for (auto* c : jack->distributionsContainer->GetComponentsInChildren<Collectable>())
    if (glm::distance(c->transform().localPosition(),
                      DistributionPile::LocalPositionOf(ItemType::Wheat, 2)) < 1e-3f)
      taken = c;
  ASSERT_NE(taken, nullptr);
  jack->ReleaseDistribution(*taken);
  EXPECT_EQ(taken->BelongsToFactory(), nullptr);
  // With 0, 1, 3 and 4 still occupied, the gap at 2 must be found before the free place at the
  // end.
  EXPECT_EQ(jack->distributions().FindMinimumDistributableIndex(), 2);
}

TEST(OilJack, ASavedPileIsRebuiltWithUnitsInTheMachineFinished) {
  OilJack* jack = nullptr;
  IdleField field(AddJack(&jack), [](Store::PermanentStore& store) {
    // No sources, one unit in the machine and three in the pile: 1 + 3 gives the four expected
    // below.
    store.oilJack.stock = {{}, 1, 3};
    store.oilJack.isActive = true;
  });
  // The unit in the machine came out at once; the first frame may already have started another.
  EXPECT_EQ(jack->State()->stock.distributions, 4);
  EXPECT_EQ(jack->distributions().size(), 4);
  EXPECT_GE(jack->Grade(), 1) << "the jack is never below grade 1";
  EXPECT_THROW(jack->AddToSources(nullptr, nullptr, true, true), engine::NotImplementedException);
}

// Lays out a saved pile `beyond` canisters over the jack's capacity at load and counts the
// over-capacity warnings; `canisters` is how many the jack then holds.
struct OverfullLoad {
  int warnings = 0;
  std::size_t canisters = 0;
  std::size_t capacity = 0;
};
OverfullLoad LoadPileBeyondCapacity(int beyond) {
  OilJack* jack = nullptr;
  // The capture has to exist before the field, because the pile is laid out, and the warning
  // logged, during the field's construction.
  engine::LogCapture log;
  IdleField field(AddJack(&jack), [beyond](Store::PermanentStore& store) {
    // A saved grade of 0 is raised to 1, as the jack itself never runs below grade 1; otherwise
    // the capacity looked up here could differ from the jack's.
    const int grade = std::max(store.oilJack.grade, 1);
    store.oilJack.stock = {
        {}, 0, MasterData::OilJackMaxStocksOfGrade().at(grade).distributions + beyond};
    store.oilJack.isActive = true;
  });
  OverfullLoad load;
  for (const engine::LogEntry& e : log.Entries())
    load.warnings +=
        e.level == engine::LogLevel::Warning && e.channel == "production" &&
        e.message == "置こうとした処理後アイテムの数が、定義された最大数を超えています";
  // The numbers are copied out because the jack is destroyed with the field on return.
  load.canisters = jack->distributions().size();
  load.capacity = std::size_t(jack->MaxStock().distributions);
  return load;
}

TEST(OilJack, APileSavedBeyondTheCapacityIsLaidOutWithAWarning) {
  const OverfullLoad load = LoadPileBeyondCapacity(1);
  // Only the one canister beyond the capacity is warned about.
  EXPECT_EQ(load.warnings, 1);
  EXPECT_EQ(load.canisters, load.capacity + 1) << "placed all the same";
}

TEST(OilJack, APileFarBeyondTheCapacityIsWarnedOnceNotPerCanister) {
  // With one canister too many, a warning per load and a warning per canister both give 1; with 40
  // they would give 1 and 40.
  const OverfullLoad load = LoadPileBeyondCapacity(40);
  EXPECT_EQ(load.warnings, 1);
  EXPECT_EQ(load.canisters, load.capacity + 40);
}

}  // namespace
