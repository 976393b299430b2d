// The factory frame: intake capacity with units in flight, cool times, overlap, the full
// indicator, the freeze at stage clear and the catch-up.
#include "production/FactoryController.h"

#include <gtest/gtest.h>

#include <vector>

#include "production/BaseFactory.h"
#include "tests/src/support/IdleField.h"

namespace {

using testing_support::IdleField;

// A factory whose motions finish only when the test says so.
class ManualFactory : public BaseFactory {
 public:
  // The counts that the controller reads and changes through State(). Tests write to them directly
  // to set up a situation.
  Store::BaseFactoryState state;
  // Room for 10 units of the one source kind, 3 in process and 5 finished.
  Store::Stock max{{10}, 3, 5};
  std::vector<ItemType> kinds{ItemType::Wheat};
  float coolTime = 2.0f;
  // Holds the controller's callbacks instead of running them. Calling one means that the unit has
  // landed, so a test can look at the time in between for as long as it likes.
  std::vector<Action> arriving;   // intake motions in flight
  std::vector<Action> finishing;  // processing motions in flight
  std::vector<bool> skipped;      // skipMotion of each processing start
  float advanced = 0.0f;

  const std::vector<ItemType>& SourceItemTypes() const override { return kinds; }
  Store::BaseFactoryState* State() const override {
    // The accessor is const, but its callers have to change the counts, so the constness is cast
    // away here.
    return const_cast<Store::BaseFactoryState*>(&state);
  }
  const Store::Stock& MaxStock() const override { return max; }
  float ProcessingCoolTime() const override { return coolTime; }
  const std::vector<ContributionList>& RequiredContributions() const override { return none; }
  GradeUpTargetList GradeUpTargets() const override { return {}; }
  void OnGradeUp(int) override {}
  bool IsContributable() const override { return false; }
  void AddToSources(Collectable*, Action done, bool, bool) override {
    arriving.push_back(std::move(done));
  }
  // With skipMotion the callback runs before this returns, so the unit is finished within the same
  // call. Otherwise it is stored in finishing and the unit stays in process until a test calls it.
  void MoveSourcesToDistribution(Action done, bool skipMotion) override {
    skipped.push_back(skipMotion);
    if (skipMotion)
      done();
    else
      finishing.push_back(std::move(done));
  }
  Collectable* FindLastDistributionIfExists() const override { return nullptr; }
  void ReleaseDistribution(Collectable&) override { state.stock.distributions -= 1; }
  // Adds up the time it is given, so a test can check how much was passed on.
  void ForceAdvanceTime(float dt) override { advanced += dt; }

 private:
  std::vector<ContributionList> none;
};

class FactoryControllerTest : public ::testing::Test {
 protected:
  // Declared before field, whose builder sets these pointers during construction; in the other
  // order their initializers would clear them again.
  ManualFactory* factory = nullptr;
  FactoryController* controller = nullptr;
  engine::GameObject* full = nullptr;
  IdleField field{[this](engine::Scene& s, IdleGameController&) {
    auto& go = s.CreateGameObject("Factory");
    factory = &go.AddComponent<ManualFactory>();
    factory->state.isActive = true;
    factory->state.grade = 1;
    // One entry for the one source kind, so that index 0 exists when the stock is read.
    factory->state.stock.sources = {0};
    controller = &go.AddComponent<FactoryController>();
    controller->factory = factory;
    full = &s.CreateGameObject("Full");
    controller->distributionIsFullUI = full;
  }};

  Collectable& Canister() {
    return field.idle->InstantiateCollectable(ItemType::Wheat, nullptr, false);
  }
};

TEST_F(FactoryControllerTest, UnitsInFlightCountAgainstTheIntakeAndCoolTimePacesIt) {
  factory->state.stock.sources = {9};
  controller->AddSource(Canister(), false, false);
  EXPECT_EQ(controller->receivingCount(), 1);
  EXPECT_EQ(factory->state.stock.sources[0], 9) << "counted only once it lands";
  // Three frames are 0.1 s, past the 0.05 s cool time. The refusal that follows can therefore only
  // be due to capacity.
  field.Frames(3);
  EXPECT_FALSE(controller->CanAddSource(ItemType::Wheat, 1, false))
      << "9 stored + 1 in flight fill 10";
  // The unit lands: it leaves the units in flight and is counted as stored, taking the stock from
  // 9 to 10.
  factory->arriving.front()();
  EXPECT_EQ(factory->state.stock.sources[0], 10);

  // Emptied so that capacity cannot be the reason for the next refusal. This leaves the cool time,
  // which passing true as the last argument ignores.
  factory->state.stock.sources = {0};
  controller->AddSource(Canister(), false, false);
  EXPECT_FALSE(controller->CanAddSource(ItemType::Wheat, 1, false)) << "within 0.05 s";
  EXPECT_TRUE(controller->CanAddSource(ItemType::Wheat, 1, true));
  EXPECT_FALSE(controller->CanAddSource(ItemType::Flour, 1, true))
      << "a kind the factory does not take";
}

TEST_F(FactoryControllerTest, StartsOneCoolTimeApartAndOverlapUpToTheProcessingCapacity) {
  factory->state.stock.sources = {10};
  std::vector<int> startedAt;  // frame of every start
  // Nine seconds would have room for starts at 0, 2, 4, 6 and 8 s if the cool time were the only
  // limit.
  for (int frame = 0; frame < 30 * 9; ++frame) {
    // A start adds one entry to skipped, so a larger size after the call marks this frame as a
    // start.
    const size_t before = factory->skipped.size();
    if (controller->CanMoveSourceToDistribution(false)) controller->MoveSourceToDistribution(false);
    if (factory->skipped.size() > before) startedAt.push_back(frame);
    field.Frames(1);
  }
  // 2 s apart; the fourth waits because three are already in the machine.
  ASSERT_EQ(startedAt.size(), 3u);
  // The 2 s cool time is 60 frames at 30 per second; one frame of rounding is allowed.
  EXPECT_NEAR(startedAt[1] - startedAt[0], 60, 1);
  EXPECT_EQ(factory->state.stock.processing, 3);
  // Finishing one unit brings the machine from three to two and the output to one. 2 + 1 stays
  // below 5, and the cool time is long over, so the next start is allowed.
  factory->finishing.front()();
  EXPECT_EQ(factory->state.stock.distributions, 1);
  EXPECT_TRUE(controller->CanMoveSourceToDistribution(false));
}

TEST_F(FactoryControllerTest, AFullOutputStopsProductionAndShowsTheIndicator) {
  factory->state.stock = {{5}, 1, 4};
  // Units in process already claim their place in the output, so production stops although sources
  // are left. The cool time is ignored here and cannot be the cause.
  EXPECT_FALSE(controller->CanMoveSourceToDistribution(true)) << "4 finished + 1 in process fill 5";
  field.Frames(1);
  // The indicator goes by finished units alone: with 4 finished and 1 in process it stays off,
  // although nothing more can start.
  EXPECT_FALSE(full->activeSelf());
  factory->state.stock = {{5}, 0, 5};
  field.Frames(1);
  EXPECT_TRUE(full->activeSelf());
}

TEST_F(FactoryControllerTest, NothingStartsOrIsTakenInOnceTheStageIsCleared) {
  factory->state.stock.sources = {3};
  field.idle->MarkStageCleared();
  // 70 frames are about 2.3 s, longer than both cool times, so what refuses below is the cleared
  // stage and not the pacing.
  field.Frames(70);
  EXPECT_FALSE(controller->CanMoveSourceToDistribution(true));
  EXPECT_FALSE(controller->CanAddSource(ItemType::Wheat, 1, true));
}

TEST_F(FactoryControllerTest, CatchingUpStartsAndFinishesUnitsAtOnce) {
  factory->state.stock = {{10}, 1, 0};
  // Both limits are raised so that elapsed time alone decides how many units are started.
  factory->max.distributions = 10;
  factory->max.processing = 10;
  controller->ForceAdvanceTime(10.0f);
  // floor(10 / 2) = 5 minus the one already in process.
  EXPECT_EQ(factory->skipped, (std::vector<bool>{true, true, true, true}));
  // The unit that was in process before is not finished by this, because none of its callbacks are
  // run here. The four started now take 10 - 4 = 6 sources with them.
  EXPECT_EQ(factory->state.stock.distributions, 4);
  EXPECT_EQ(factory->state.stock.sources[0], 6);
  EXPECT_FLOAT_EQ(factory->advanced, 10.0f);
}

}  // namespace
