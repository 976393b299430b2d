// Workers: their idle row and their places at the mill, the choice of an idle factory in need
// over a nearer busy one, the need formula, the choice of the nearest factory (ties
// in list order), never fetching with full hands, choosing again when a factory closes its
// intake, the wait after an empty mill pile, the idle spot while the mill is locked, and the
// controller switching on the workers whose record says so.
#include "workers/Worker.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/NavAgent.h"
#include "production/FactoryController.h"
#include "production/OilChanger.h"
#include "production/OilChangerSourceStorage.h"
#include "tests/src/support/DonutsFactoryRig.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/MasterTexts.h"
#include "workers/WorkerController.h"

namespace {

using engine::Vec3;
using testing_support::DonutsFactoryRig;
using testing_support::IdleField;

// Where the mill's walkers pick up, and the middle of the workers' idle row.
const Vec3 kMillPoint{0.0f, 0.0f, 0.0f};
const Vec3 kIdleSpot{0.0f, 0.0f, -10.0f};

// Master data of the tests: workers walk at 6 and carry at most 3; a built donut factory takes
// 6 yellow oil; the mill starts a unit every 3 s.
void LoadTestTables() {
  testing_support::MasterTexts texts;
  texts.Set("constants", R"([{"moneyPerDistance":1,"workerSpeed":6,"workerMaxStocks":3}])");
  texts.Set("donutsFactoryGrades",
            R"([{"grade":1,"processCountPerMin":6,"maxStocksSource1":6,"maxStocksSource2":6,
                 "maxStocksProcessing":1,"maxStocksDistribution":5},
                {"grade":2,"processCountPerMin":6,"maxStocksSource1":6,"maxStocksSource2":6,
                 "maxStocksProcessing":1,"maxStocksDistribution":5}])");
  texts.Load();
}

// The idle field with the mill, two built donut factories of chocolate donuts, a controller
// with three workers, and a stage goal of chocolate donuts (none when goal is 0).
class WorkerTest : public testing::Test {
 protected:
  struct Setup {
    Vec3 factoryA{-6.0f, 0.0f, 6.0f};  // first in the registry's list
    Vec3 factoryB{6.0f, 0.0f, 6.0f};
    int goal = 10;                         // chocolate donuts the stage asks for
    int millPile = 0;                      // yellow oil waiting at the mill
    bool millActive = true;                // the mill is built
    int activeWorkers = 1;                 // records 0 .. n-1 are active
    std::vector<int> flourStoredAB{0, 0};  // in each factory's intake
    std::vector<int> finishedAB{0, 0};     // in each factory's output
    std::vector<int> processingAB{0, 0};   // in each factory's machine
    int carriedDonuts = 0;                 // chocolate donuts in the player's backpack
  };

  void Build(const Setup& setup) {
    field = std::make_unique<IdleField>(
        [this, setup](engine::Scene& s, IdleGameController& idle) {
          AddMill(s, idle);
          a = testing_support::AddDonutsFactory(s, idle, setup.factoryA, 0, 1);
          b = testing_support::AddDonutsFactory(s, idle, setup.factoryB, 1, 1);
          if (setup.goal > 0) idle.donutSalesGoal = {{ItemType::Donut02Chocolate, setup.goal}};
          auto& root = s.CreateGameObject("Workers");
          controller = &root.AddComponent<WorkerController>();
          auto& spot = s.CreateGameObject("Idle");
          spot.transform().SetPosition(kIdleSpot);
          controller->destinationWhenIdle = &spot.transform();
          for (int i = 0; i < 3; ++i) {
            auto& body = s.CreateGameObject("Worker" + std::to_string(i), &root.transform());
            auto& agent = body.AddComponent<engine::NavAgent>();
            auto& worker = body.AddComponent<Worker>();
            worker.workerAgent = &agent;
            worker.workerFlourContainer =
                &s.CreateGameObject("Hands", &body.transform()).transform();
            body.SetActive(false);
            controller->workers.emplace_back(worker);
          }
          idle.maxWorkersCount = 3;
        },
        [setup](Store::PermanentStore& store) {
          LoadTestTables();
          for (int i = 0; i < 2; ++i) {
            auto& record = store.donutsFactories.at(static_cast<size_t>(i));
            record.isActive = true;
            record.grade = 1;
            record.maxGrade = 1;
            record.stock = {{setup.flourStoredAB[static_cast<size_t>(i)], 0},
                            setup.processingAB[static_cast<size_t>(i)],
                            setup.finishedAB[static_cast<size_t>(i)]};
          }
          store.oilChanger.isActive = setup.millActive;
          store.oilChanger.stock = {{0}, 0, setup.millPile};
          store.player.stock.donuts.at(1) = setup.carriedDonuts;  // chocolate
          for (int i = 0; i < setup.activeWorkers; ++i)
            store.workers.at(static_cast<size_t>(i)).isActive = true;
        });
  }
  void AddMill(engine::Scene& s, IdleGameController& idle) {
    auto& go = s.CreateGameObject("OilChanger");
    go.transform().SetPosition(kMillPoint + Vec3(0, 0, 3.0f));
    mill = &go.AddComponent<OilChanger>();
    auto& pacing = go.AddComponent<FactoryController>();
    pacing.factory = mill;
    mill->factoryController = &pacing;
    mill->sourceStorage =
        &s.CreateGameObject("Intake", &go.transform()).AddComponent<OilChangerSourceStorage>();
    mill->distributionsContainer = &s.CreateGameObject("Pile", &go.transform()).transform();
    mill->processingContainer = &s.CreateGameObject("Machine", &go.transform()).transform();
    auto& pickUp = s.CreateGameObject("PickUp");
    pickUp.transform().SetPosition(kMillPoint);
    mill->workerPickUpFlourPoint = &pickUp.transform();
    idle.oilChanger = mill;
  }
  Worker& worker(int i) { return *controller->workers[static_cast<size_t>(i)]; }
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    const double until = field->scene.time().time() + seconds;
    while (!done()) {
      if (field->scene.time().time() > until) return false;
      field->Frames(1);
    }
    return true;
  }
  // Puts a finished yellow oil in the mill's pile at once.
  void FinishOneAtTheMill() {
    mill->State()->stock.sources[0] += 1;
    mill->factoryController->ForceAdvanceTime(mill->ProcessingCoolTime());
  }

  std::unique_ptr<IdleField> field;
  OilChanger* mill = nullptr;
  DonutsFactoryRig a, b;
  WorkerController* controller = nullptr;
};

TEST_F(WorkerTest, ThreeWorkersStandInTheIdleRowAndAtTheMillOnAlternateSides) {
  // Where each worker stands once it has walked there, on the ground.
  const auto standsAt = [this](int i, const Vec3& place) {
    const Vec3 p = worker(i).transform().position();
    return glm::length(engine::Vec2(p.x - place.x, p.z - place.z)) < 0.05f;
  };
  Setup setup;
  setup.activeWorkers = 3;
  setup.goal = 0;
  setup.millActive = false;
  Build(setup);
  const float idleX[] = {0.0f, -1.0f, 1.0f};
  for (int i = 0; i < 3; ++i) {
    const Vec3 place = kIdleSpot + Vec3(idleX[i], 0, 0);
    EXPECT_NEAR(glm::distance(controller->GetIdlingPosition(i), place), 0.0f, 1e-5f) << i;
    EXPECT_TRUE(StepUntil([&] { return standsAt(i, place); }, 10.0)) << i;
  }
  field->Frames(30);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(standsAt(i, kIdleSpot + Vec3(idleX[i], 0, 0))) << i << " stays in the row";

  Setup toMill;
  toMill.activeWorkers = 3;
  toMill.millPile = 0;
  Build(toMill);
  field->Frames(2);
  const float millZ[] = {0.0f, -0.8f, 0.8f};
  for (int i = 0; i < 3; ++i) {
    const Vec3 place = kMillPoint + Vec3(0, 0, millZ[i]);
    ASSERT_TRUE(worker(i).DestinationIsMill()) << i;
    EXPECT_NEAR(glm::distance(worker(i).workerAgent->destination(), place), 0.0f, 1e-3f) << i;
    EXPECT_TRUE(StepUntil([&] { return standsAt(i, place); }, 10.0)) << i << " at the mill";
  }
}

TEST_F(WorkerTest, CarryingItPrefersAFactoryWithAnEmptySlotAndAnEmptyMachineToANearerBusyOne) {
  struct Stocks {
    int stored, processing;  // in the flour slot and in the machine
  };
  const struct {
    const char* name;
    Stocks near, far;
    int expectedIndex;
  } cases[] = {{"the near one holds oil in its slot", {1, 0}, {0, 0}, 1},
               {"the near one has a unit in its machine", {0, 1}, {0, 0}, 1},
               {"both busy: the nearer in need", {1, 0}, {0, 1}, 0},
               {"both idle: the nearer", {0, 0}, {0, 0}, 0}};
  Setup setup;
  setup.factoryA = {-3, 0, 4};  // near the mill, where the worker picks up
  setup.factoryB = {9, 0, 9};
  setup.goal = 30;  // both factories need oil whatever they hold
  setup.millPile = 2;
  Build(setup);
  ASSERT_TRUE(StepUntil([&] { return worker(0).CarryingCount() == 2; }, 10.0));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    a.factory->State()->stock.sources[0] = c.near.stored;
    a.factory->State()->stock.processing = c.near.processing;
    b.factory->State()->stock.sources[0] = c.far.stored;
    b.factory->State()->stock.processing = c.far.processing;
    EXPECT_EQ(worker(0).ChoosePreferredDestination().second, c.expectedIndex);
  }
}

TEST_F(WorkerTest, AFactoryNeedsOilWhileTheGoalExceedsItsSlotMachineOutputAndTheBackpack) {
  // The goal asks 10 chocolate donuts; the far factory needs nothing (5 stored, 5 made).
  const struct {
    int stored, processing, finished, carried;  // the near factory's, and the backpack's
    bool needs;
  } cases[] = {{0, 0, 0, 0, true}, {4, 0, 3, 3, false}, {4, 0, 3, 2, true},  {3, 1, 3, 3, false},
               {3, 0, 3, 3, true}, {4, 1, 3, 0, true},  {4, 1, 5, 0, false}, {0, 0, 0, 10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "stored " << c.stored << ", in the machine " << c.processing << ", made "
                 << c.finished << ", in the backpack " << c.carried);
    Setup setup;
    setup.flourStoredAB = {c.stored, 5};
    setup.processingAB = {c.processing, 0};
    setup.finishedAB = {c.finished, 5};
    setup.carriedDonuts = c.carried;
    Build(setup);
    EXPECT_EQ(worker(0).FactoryNeedsMoreFlour(*a.factory), c.needs);
    EXPECT_FALSE(worker(0).FactoryNeedsMoreFlour(*b.factory));
    // Empty-handed, a worker fetches oil only for a factory in need.
    field->Frames(2);
    EXPECT_EQ(worker(0).DestinationIsMill(), c.needs);
  }
}

TEST_F(WorkerTest, CarryingWithNoFactoryInNeedGoesToTheNearerFactoryAndOnATieToTheFirstListed) {
  struct Case {
    const char* name;
    Vec3 factoryA;
    Vec3 factoryB;
    int expectedIndex;
  };
  for (const Case& c :
       {Case{"B nearer", {-6, 0, 9}, {6, 0, 6}, 1}, Case{"a tie", {-6, 0, 6}, {6, 0, 6}, 0}}) {
    Setup setup;
    setup.factoryA = c.factoryA;
    setup.factoryB = c.factoryB;
    setup.millPile = 2;
    Build(setup);
    ASSERT_TRUE(StepUntil([&] { return worker(0).CarryingCount() == 2; }, 10.0)) << c.name;
    field->idle->donutSalesGoal.clear();  // no factory needs anything now
    ASSERT_TRUE(StepUntil([&] { return worker(0).DestinationFactoryIndex() >= 0; }, 2.0)) << c.name;
    EXPECT_EQ(worker(0).DestinationFactoryIndex(), c.expectedIndex) << c.name;
  }
}

TEST_F(WorkerTest, AWorkerCarryingAsMuchAsItMayNeverGoesToTheMill) {
  Setup setup;
  setup.millPile = 5;
  setup.goal = 30;
  setup.flourStoredAB = {6, 6};  // both intakes full and their output too: nowhere to deliver,
  setup.finishedAB = {5, 5};     // yet both still need oil for the goal
  Build(setup);
  ASSERT_TRUE(StepUntil([&] { return worker(0).CarryingCount() == 3; }, 10.0));
  ASSERT_TRUE(StepUntil([&] { return !worker(0).DestinationIsMill(); }, 2.0));
  bool wentToMill = false;
  StepUntil(
      [&] {
        wentToMill = wentToMill || worker(0).DestinationIsMill();
        return false;
      },
      3.0);
  EXPECT_FALSE(wentToMill);
  EXPECT_EQ(worker(0).CarryingCount(), 3);
  EXPECT_NEAR(glm::distance(worker(0).workerAgent->destination(), kIdleSpot), 0.0f, 1e-3f);
}

TEST_F(WorkerTest,
       AFactoryThatClosesItsIntakeOnTheWayMakesTheWorkerChooseAgainWithin0Point2Seconds) {
  Setup setup;
  setup.millPile = 1;
  setup.factoryB = {25, 0, 25};  // far: the worker heads for A
  setup.finishedAB = {5, 0};     // A's output is full: it takes oil in but makes nothing
  Build(setup);
  ASSERT_TRUE(StepUntil([&] { return worker(0).DestinationFactoryIndex() == 0; }, 10.0));
  field->Frames(10);  // on its way
  ASSERT_GT(worker(0).workerAgent->remainingDistance(), 1.0f);
  a.factory->State()->stock.sources[0] = 6;  // the intake is full now
  const double closed = field->scene.time().time();
  ASSERT_TRUE(StepUntil([&] { return worker(0).DestinationFactoryIndex() != 0; }, 1.0));
  EXPECT_LE(field->scene.time().time() - closed, 0.2 + 1.0 / 30.0 + 1e-6);
  EXPECT_EQ(worker(0).DestinationFactoryIndex(), 1);
}

TEST_F(WorkerTest, AnEmptyMillPileMakesTheWorkerWait0Point4SecondsBeforeTryingAgain) {
  Setup setup;
  Build(setup);
  engine::NavAgent& agent = *worker(0).workerAgent;
  // The frame in which it arrives it finds the pile empty.
  ASSERT_TRUE(StepUntil(
      [&] {
        return worker(0).DestinationIsMill() && !agent.pathPending() &&
               agent.remainingDistance() < 0.2f;
      },
      10.0));
  const double failed = field->scene.time().time();
  FinishOneAtTheMill();
  ASSERT_TRUE(StepUntil([&] { return worker(0).CarryingCount() == 1; }, 2.0));
  EXPECT_NEAR(field->scene.time().time() - failed, 0.4, 1.0 / 30.0 + 1e-6);
}

TEST_F(WorkerTest, WithTheMillLockedTheWorkerGoesToItsIdleSpotAndFacesBackward) {
  Setup setup;
  setup.millActive = false;
  setup.millPile = 3;
  Build(setup);
  worker(0).transform().SetPosition({4, 0, 4});
  worker(0).workerAgent->Warp({4, 0, 4});
  field->Seconds(5.0);
  EXPECT_FALSE(worker(0).DestinationIsMill());
  EXPECT_EQ(worker(0).CarryingCount(), 0);
  EXPECT_LT(glm::length(engine::Vec2(worker(0).transform().position().x - kIdleSpot.x,
                                     worker(0).transform().position().z - kIdleSpot.z)),
            0.3f);
  EXPECT_GT(glm::dot(worker(0).transform().forward(), Vec3(0, 0, -1)), 0.99f);
}

TEST_F(WorkerTest, TheControllerSwitchesOnOnlyTheWorkersWhoseRecordIsActive) {
  Setup setup;
  setup.activeWorkers = 2;
  setup.goal = 0;
  Build(setup);
  EXPECT_TRUE(worker(0).gameObject().activeSelf());
  EXPECT_TRUE(worker(1).gameObject().activeSelf());
  EXPECT_FALSE(worker(2).gameObject().activeSelf());
  EXPECT_EQ(worker(1).WorkerIndex(), 1);
  EXPECT_THROW(controller->ActivateWorker(3), engine::ArgumentOutOfRangeException);
  controller->ActivateWorker(2);
  EXPECT_TRUE(field->store().workers[2].isActive);
}

}  // namespace
