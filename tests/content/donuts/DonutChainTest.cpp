// The donut chain in the real game scene: without the switch the game builds no chain, and a
// chain that nothing switches on stays inactive; the development switch reloads a running game
// with the chain, writes the record it starts from, and the chain works — a worker carries
// yellow oil into the first factory and donuts fill its grid, a customer group comes to the
// first table, and fruit the character harvests grows again.
#include "content/donuts/DonutChainBuilder.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/common/GameSystems.h"
#include "content/donuts/FruitAreaBuilder.h"
#include "content/idle/IdleFieldBuilder.h"
#include "data/MasterData.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/SphereCollider.h"
#include "game/FpsCounter.h"
#include "game/Game.h"
#include "production/DonutsFactory.h"
#include "sales/DirectSalesArea.h"
#include "sales/DirectSalesCustomer.h"
#include "sales/DirectSalesTable.h"
#include "sales/DonutChain.h"
#include "sales/FruitOnGarden.h"
#include "sales/FruitsAreaRoot.h"
#include "stage/IdleGameController.h"
#include "tests/content/support/SandboxDriver.h"
#include "workers/Worker.h"
#include "workers/WorkerController.h"

namespace {

using engine::Vec3;
using testing_support::SandboxDriver;

// The game switched on while it runs, as the debug menu does: the scene is reloaded with the
// chain and the start panel closed again. edit changes the saved record before the reload.
void SwitchOn(SandboxDriver& d, std::function<void(Store::PermanentStore&)> edit = nullptr) {
  // The edit has to come before the save, and the save before the switch, because the reloaded
  // scene starts from the saved record.
  if (edit) edit(d.store());
  d.store().Save(false);
  // False means the scene had no chain and was reloaded to get one; true, as in the run-time test
  // below, means an existing chain was switched on in place.
  ASSERT_FALSE(DonutChain::ActivateForDevelopment(d.scene)) << "the running game had no chain";
  // The reload replaced the scene's objects, so the driver's old player pointer is stale and must
  // be renewed before the driver is used again.
  d.player = d.scene.FindObjectOfType<Player>();
  d.Frames(1);
  d.TapStartButton();
}

template <class T>
T& Find(engine::Scene& scene) {
  // Throws instead of returning null, so a missing object ends the test with a message and callers
  // can use the reference unchecked.
  T* found = scene.FindObjectOfType<T>(true);
  if (!found) throw std::runtime_error("not in the scene");
  return *found;
}

// Runs the plain game for one second (30 frames). The saved lists stay empty because no factory or
// worker is there to be given a record.
TEST(DonutChain, WithoutTheSwitchTheGameBuildsNoChainAndSavesNoFactoryOrWorker) {
  SandboxDriver driver;
  driver.Frames(30);
  EXPECT_EQ(driver.scene.FindObjectOfType<DonutChain>(true), nullptr);
  EXPECT_EQ(driver.scene.FindObjectOfType<DonutsFactory>(true), nullptr);
  EXPECT_TRUE(driver.store().donutsFactories.empty());
  EXPECT_TRUE(driver.store().workers.empty());
  EXPECT_EQ(IdleGameController::Instance()->AggregateRemainingRequiredItemCounts().size(), 2u);
}

// The game scene's shell, idle controller and field with the chain built on its annex, but not
// switched on: what a stage of the game flow would make of a scene that has the chain.
class BuiltChain {
 public:
  // The order matters: the preferences, resources, screen and engine systems have to be in the
  // scene before Load runs the builder, whose components may look for them. The log level is
  // raised first so that it covers the whole set-up, and the destructor puts it back.
  BuiltChain() {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    prefs.Install(scene);
    scene.Emplace<engine::Resources>(testing_support::ShippedResources());
    scene.Emplace<engine::Screen>();
    content::InstallGameSystems(scene);
    scene.Load("chain", [this](engine::Scene& s) {
      auto& gameObject = s.CreateGameObject("Game");
      gameObject.SetTag(Game::Tag);
      auto& game = gameObject.AddComponent<Game>();
      game.fpsCounter = &s.CreateGameObject("FpsCounter").AddComponent<FpsCounter>();
      auto& idleObject = s.CreateGameObject("IdleGameController");
      idleObject.SetTag(IdleGameController::Tag);
      auto& idle = idleObject.AddComponent<IdleGameController>();
      game.idleGameController = &idle;
      // One layout goes to both builders, so the chain stands on the annex that the field was
      // built with.
      const content::IdleFieldLayout field = content::WithDonutChainAnnex({});
      content::BuildIdleField(s, idle, field);
      chain = content::BuildDonutChain(s, s.CreateGameObject("Chain"), idle, field);
    });
  }
  // The console level is global, so it is put back here for the tests that follow in the same
  // process.
  ~BuiltChain() { engine::Log::SetConsoleLevel(engine::LogLevel::Info); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      scene.Step(1.0f / 30.0f);
  }

  testing_support::TempPrefs prefs;  // declared first: the store outlives the scene
  engine::Scene scene;               // the game's scene with the chain
  content::DonutChainObjects chain;  // what was built
};

// Builds the chain without calling the switch, then checks the saved record and the scene objects
// side by side, since either could be switched on without the other.
TEST(DonutChain, ANewStageLeavesABuiltChainThatNothingSwitchesOnInactive) {
  BuiltChain built;
  // 150 frames at 1/30 s are five seconds, the same time in which the next test expects a customer
  // group at a chain that is switched on.
  built.Frames(150);
  const content::DonutChainObjects& chain = built.chain;
  auto& store = Store::PermanentStore::Instance();
  // Asserted before the loop, which indexes the list: the records exist for both factories even
  // though neither is active.
  ASSERT_EQ(store.donutsFactories.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_FALSE(store.donutsFactories[i].isActive) << i;
    EXPECT_EQ(store.donutsFactories[i].grade, 0) << i;
    EXPECT_FALSE(chain.factories[i].factory->IsUnlocked()) << i;
    // The shadow and the models are opposites: a locked factory shows its shadow and hides its
    // models.
    EXPECT_TRUE(chain.factories[i].factory->inactiveShadowContainer->activeSelf()) << i;
    EXPECT_FALSE(chain.factories[i].factory->containerToHideModelsWhenInactive->activeSelf()) << i;
  }
  ASSERT_EQ(store.workers.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_FALSE(store.workers[i].isActive) << i;
    EXPECT_FALSE(chain.workers.workers[i]->gameObject().activeSelf()) << i;
  }
  DirectSalesTable& first = *chain.directSales.tables.front();
  // The table's own record is active, yet no group comes while the chain is off, so an active
  // table alone is not enough to bring customers.
  EXPECT_TRUE(store.directSalesTables[0].isActive) << "the first table is free in stage 1";
  EXPECT_TRUE(first.Customers().empty());
  EXPECT_TRUE(first.DesiredDonuts().empty());
  EXPECT_FALSE(chain.chain->IsActive());
  for (FruitsAreaRoot* area : chain.fruitAreas)
    EXPECT_TRUE(area->FruitsAreaUnits().empty());
}

TEST(DonutChain, TheSwitchAtRunTimeSwitchesOnABuiltChainAtOnce) {
  BuiltChain built;
  built.Frames(30);
  // True: the chain was already there, so nothing is reloaded and the pointers in built.chain stay
  // valid for the checks below.
  ASSERT_TRUE(DonutChain::ActivateForDevelopment(built.scene)) << "the scene has its chain";
  auto& store = Store::PermanentStore::Instance();
  DonutsFactory& first = *built.chain.factories.front().factory;
  EXPECT_TRUE(first.IsUnlocked());
  EXPECT_TRUE(first.containerToHideModelsWhenInactive->activeSelf());
  EXPECT_TRUE(store.workers[0].isActive);
  EXPECT_TRUE(built.chain.workers.workers.front()->gameObject().activeSelf());
  // The switch starts the chain with one worker; the second stays off.
  EXPECT_FALSE(built.chain.workers.workers[1]->gameObject().activeSelf());
  EXPECT_TRUE(built.chain.chain->IsActive());
  DirectSalesTable& table = *built.chain.directSales.tables.front();
  // Steps a frame at a time for at most 150 frames (5 s) and stops as soon as a group has come, so
  // the order is read while it is fresh.
  for (int i = 0; i < 150 && table.Customers().empty(); ++i)
    built.Frames(1);
  EXPECT_FALSE(table.Customers().empty()) << "the first table, activated again, calls a group";
  EXPECT_EQ(table.DesiredDonuts().front().first, ItemType::Donut02Chocolate);
}

// Checks the record right after the switch, then saves and reloads once more to show that the
// chain comes back from the record without the switch being used again.
TEST(DonutChain, TheSwitchWritesTheRecordTheChainStartsFromAndAReloadKeepsIt) {
  SandboxDriver driver;
  SwitchOn(driver);
  auto& store = driver.store();
  ASSERT_EQ(store.workers.size(), 2u) << "sized for the scene's workers";
  EXPECT_TRUE(store.workers[0].isActive);
  EXPECT_FALSE(store.workers[1].isActive);
  ASSERT_EQ(store.donutsFactories.size(), 2u);
  EXPECT_TRUE(store.donutsFactories[0].isActive);
  EXPECT_EQ(store.donutsFactories[0].grade, 1);
  EXPECT_FALSE(store.donutsFactories[1].isActive);
  EXPECT_TRUE(store.directSalesTables[0].isActive);
  EXPECT_EQ(IdleGameController::Instance()->GetRemainingRequiredCountOfDonut(1), 12);
  EXPECT_TRUE(Find<DonutChain>(driver.scene).IsActive());
  EXPECT_TRUE(Find<Worker>(driver.scene).gameObject().activeSelf());

  // Starts capturing after the switch, so the count covers the save and this second reload and not
  // the first set-up.
  engine::LogCapture log;
  store.Save(false);
  driver.scene.Reload();
  driver.Frames(2);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "no saved list is cut on the way back";
  EXPECT_EQ(driver.store().workers.size(), 2u);
  EXPECT_TRUE(Find<DonutChain>(driver.scene).IsActive());
}

TEST(DonutChain, WithTheSwitchAWorkerCarriesYellowOilIntoTheFirstFactoryAndItsGridFillsWithDonuts) {
  SandboxDriver driver;
  // The edit is saved before the reload, so the mill already has stock when the worker starts and
  // the test need not wait for it to be produced.
  SwitchOn(driver, [](Store::PermanentStore& store) { store.oilChanger.stock = {{0}, 0, 4}; });
  auto& factory = *IdleGameController::Instance()->DonutsFactories().front();
  // The first worker is the one the switch activates.
  Worker& worker = *Find<WorkerController>(driver.scene).workers.front();
  bool carried = false;
  int handedIn = 0;
  const bool baked = driver.StepUntil(
      [&] {
        // Latched, because the worker's hands may be empty again by the time the donut is baked.
        carried = carried || worker.CarryingCount() > 0;
        const auto& stock = factory.State()->stock;
        // Oil moves from source to processing to finished donut, so the sum counts it at whichever
        // step it is; keeping the highest value means a later drop does not hide a delivery.
        handedIn = std::max(handedIn, stock.sources[0] + stock.processing + stock.distributions);
        return factory.DistributionCount() >= 1;
      },
      60.0f);
  EXPECT_TRUE(carried) << "the worker took yellow oil from the mill";
  EXPECT_GE(handedIn, 1) << "and handed it into the factory";
  // Rules out the character as the carrier, so what reached the factory came through the worker.
  EXPECT_EQ(driver.store().player.stock.flour, 0) << "the character carried nothing";
  // Asserted after the checks above, so that a timeout still reports how far the oil came, and
  // before DistributionAt(0), which needs a donut in the grid.
  ASSERT_TRUE(baked);
  EXPECT_EQ(factory.DistributionAt(0)->GetItemType(), ItemType::Donut02Chocolate);
}

TEST(DonutChain, WithTheSwitchACustomerGroupComesToTheFirstTableAndOrdersChocolate) {
  SandboxDriver driver;
  SwitchOn(driver);
  // The switch reloaded the scene, so the table is looked up afterwards.
  DirectSalesTable& table = *Find<DirectSalesArea>(driver.scene).tables.front();
  ASSERT_TRUE(driver.StepUntil(
      [&] { return !table.Customers().empty() && driver.store().directSalesTables[0].grade == 0; },
      20.0f))
      << "the group sat down and the order is open";
  ASSERT_FALSE(table.DesiredDonuts().empty());
  EXPECT_EQ(table.DesiredDonuts().front().first, ItemType::Donut02Chocolate);
  for (const auto& customer : table.Customers())
    EXPECT_LT(SandboxDriver::GroundDistance(customer->transform().position(),
                                            table.itemStackOriginPlaceholder->position()),
              0.61f);
}

// Harvests by walking alone: the character goes up to the bed, a fruit there loses its mature
// model, and after the growing period it is harvestable again.
TEST(DonutChain, WithTheSwitchFruitTheCharacterHarvestsGrowsAgain) {
  SandboxDriver driver;
  SwitchOn(driver);
  const content::DonutChainLayout layout;
  ASSERT_TRUE(driver.WalkTo(Vec3(-0.5f, 0, 1.0f)));
  ASSERT_TRUE(driver.WalkTo(layout.kitchenBed + Vec3(1.2f, 0, 0)));
  // Any fruit that is no longer harvestable will do; the loop keeps the last one it meets.
  FruitOnGarden* harvested = nullptr;
  for (FruitOnGarden* fruit :
       Find<DonutChain>(driver.scene).gameObject().GetComponentsInChildren<FruitOnGarden>())
    if (!fruit->IsHarvestable()) harvested = fruit;
  ASSERT_NE(harvested, nullptr) << "the character harvested the bed it walked up to";
  EXPECT_FALSE(harvested->matureModel->activeSelf());
  ASSERT_TRUE(driver.WalkTo(Vec3(-0.5f, 0, 1.0f)));  // away, so it is not harvested again
  // The period comes from the master data, so the test follows a change of the constant; the extra
  // second leaves room for frame steps.
  const float period = MasterData::Constants().gardenFruitsGrowingPeriod;
  EXPECT_TRUE(driver.StepUntil([&] { return harvested->IsHarvestable(); }, period + 1.0f));
  EXPECT_TRUE(harvested->matureModel->activeSelf());
}

// The fruit is switched off after the chain has listed it, so this covers entries of a kept list
// whose objects are inactive, and their return without a new walk to the bed.
TEST(DonutChain, FruitSwitchedOffIsLeftAndHarvestedOnceShownAgain) {
  SandboxDriver driver;
  SwitchOn(driver);
  driver.Frames(10);  // a few looks for fruit in reach: the chain knows the fruit areas
  const content::DonutChainLayout layout;
  std::vector<FruitOnGarden*> bed;
  for (FruitOnGarden* fruit :
       Find<DonutChain>(driver.scene).gameObject().GetComponentsInChildren<FruitOnGarden>())
    if (SandboxDriver::GroundDistance(fruit->transform().position(), layout.kitchenBed) < 2.0f)
      bed.push_back(fruit);
  // An empty bed would let the loops below pass without checking anything.
  ASSERT_FALSE(bed.empty());
  for (FruitOnGarden* fruit : bed)
    fruit->gameObject().SetActive(false);
  ASSERT_TRUE(driver.WalkTo(Vec3(-0.5f, 0, 1.0f)));
  ASSERT_TRUE(driver.WalkTo(layout.kitchenBed + Vec3(1.2f, 0, 0)));
  for (FruitOnGarden* fruit : bed)
    EXPECT_TRUE(fruit->IsHarvestable()) << "a switched-off fruit is not harvested";
  // The character still stands beside the bed, so showing the fruit is the one thing that changes
  // before the harvest.
  for (FruitOnGarden* fruit : bed)
    fruit->gameObject().SetActive(true);
  driver.Frames(10);
  // Each harvested fruit adds one. One is enough, as the character need not reach the whole bed
  // from where it stands.
  int harvested = 0;
  for (FruitOnGarden* fruit : bed)
    harvested += !fruit->IsHarvestable();
  EXPECT_GE(harvested, 1) << "shown again beside the character, it is harvested";
}

// The chain keeps its lists of the fruit under each harvest area between looks; fruit that joins
// an area after a look is found, however it joins.
struct LateFruitCase {
  const char* name;
  // Puts fruit under area (the kitchen garden) at `at`, after the chain has looked at it.
  std::vector<FruitOnGarden*> (*join)(SandboxDriver& d, engine::GameObject& area, Vec3 at);
};

// GoogleTest finds this overload by argument lookup and prints the case's name in its messages
// instead of the struct's raw bytes.
void PrintTo(const LateFruitCase& c, std::ostream* os) {
  *os << c.name;
}

class DonutChainLateFruit : public ::testing::TestWithParam<LateFruitCase> {};

// Each case adds fruit in its own way, then the same walk follows. The harvest is counted over the
// fruit that join returned, so fruit from the beds already there cannot make the test pass.
TEST_P(DonutChainLateFruit, FruitThatJoinsAHarvestAreaAfterALookIsHarvested) {
  SandboxDriver driver;
  SwitchOn(driver);
  DonutChain& chain = Find<DonutChain>(driver.scene);
  ASSERT_FALSE(chain.harvestAreas.empty());
  engine::GameObject& kitchen = *chain.harvestAreas.front();
  // 2.4 along z from the kitchen bed, so the new fruit has ground of its own beside the existing
  // bed.
  const Vec3 at = content::DonutChainLayout{}.kitchenBed + Vec3(0, 0, 2.4f);
  const std::vector<FruitOnGarden*> fruits = GetParam().join(driver, kitchen, at);
  ASSERT_FALSE(fruits.empty());
  driver.Frames(2);
  // Goes to a point away from the beds first, then approaches the new fruit from its side.
  ASSERT_TRUE(driver.WalkTo(Vec3(-0.5f, 0, 1.0f)));
  ASSERT_TRUE(driver.WalkTo(at + Vec3(1.2f, 0, 0)));
  driver.Frames(10);
  int harvested = 0;
  for (FruitOnGarden* fruit : fruits)
    harvested += !fruit->IsHarvestable();
  EXPECT_GE(harvested, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Joins, DonutChainLateFruit,
    ::testing::Values(
        LateFruitCase{"PlantedUnderTheArea",
                      [](SandboxDriver& d, engine::GameObject& area, Vec3 at) {
                        d.Frames(10);  // a few looks for fruit in reach
                        return content::BuildGardenBed(area, at, ItemType::Topping06Blueberry)
                            .GetComponentsInChildren<FruitOnGarden>();
                      }},
        LateFruitCase{"MovedUnderTheArea",
                      [](SandboxDriver& d, engine::GameObject& area, Vec3 at) {
                        // A root object that is not under the harvest area, so the looks during
                        // the frames below do not find this bed there.
                        engine::GameObject& outside = d.scene.CreateGameObject("Outside");
                        engine::GameObject& bed =
                            content::BuildGardenBed(outside, at, ItemType::Topping06Blueberry);
                        d.Frames(10);
                        // True keeps the world position, so the bed stays at the spot the test
                        // walks to although its parent has changed.
                        bed.transform().SetParent(&area.transform(), true);
                        return bed.GetComponentsInChildren<FruitOnGarden>();
                      }},
        LateFruitCase{
            "GrownOnAnObjectOfTheArea",
            [](SandboxDriver& d, engine::GameObject& area, Vec3 at) {
              // The object is under the area from the start; what arrives after the looks is its
              // fruit component, with no change to the hierarchy.
              engine::GameObject& spot = d.scene.CreateGameObject("Spot", &area.transform());
              spot.transform().SetPosition(at);
              // The trigger is in place before the frames run, so the fruit component added later
              // is the one new thing on the object.
              spot.AddComponent<engine::SphereCollider>(Vec3(0, 0.4f, 0), 0.6f).SetIsTrigger(true);
              d.Frames(10);
              auto& fruit = spot.AddComponent<FruitOnGarden>();
              fruit.itemType = ItemType::Topping06Blueberry;
              return std::vector<FruitOnGarden*>{&fruit};
            }}),
    [](const ::testing::TestParamInfo<LateFruitCase>& info) { return info.param.name; });

}  // namespace
