// The donut factory: loading a saved stock, the legacy unit's timing and its glaze swap, the
// chimney unit's reveal and snap, building it to the highest saved max grade, the output grid's
// lowest free position, the source storages' places and box contents, the model's
// donut look and the factory's warnings and errors.
#include "production/DonutsFactory.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "production/DonutsFactoryModel.h"
#include "production/DonutsFactorySourceStorage.h"
#include "production/FactoryController.h"
#include "production/ItemBox.h"
#include "tests/src/support/DonutsFactoryRig.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/MasterTexts.h"

namespace {

using engine::Vec3;
using testing_support::DonutsFactoryRig;
using testing_support::IdleField;
using testing_support::RigModel;

// One frame at 30 fps; the legacy test subtracts it to date a unit back to the start of the frame
// that began it.
constexpr float kFrame = 1.0f / 30.0f;

// Donut factory grades of the tests: grade index 1 (the first built grade) starts a unit every
// 2 s, has 3 in the machine at once and 5 in process and output together.
void LoadFactoryGrades() {
  testing_support::MasterTexts texts;
  // Two entries are needed because grade index 1 selects the second one. Its 30 units per minute
  // give the interval of 60 / 30 = 2 s, and a unit stays in the machine for that interval times
  // maxStocksProcessing, here 2 × 3 = 6 s.
  texts.Set("donutsFactoryGrades",
            R"([{"grade":1,"requiredFlour":10,"processCountPerMin":30,"maxStocksSource1":4,
                 "maxStocksSource2":4,"maxStocksProcessing":1,"maxStocksDistribution":5},
                {"grade":2,"requiredFlour":20,"processCountPerMin":30,"maxStocksSource1":6,
                 "maxStocksSource2":6,"maxStocksProcessing":3,"maxStocksDistribution":5}])");
  texts.Load();
}

// An idle field with one built donut factory of chocolate donuts whose record starts as stock.
class DonutsFactoryTest : public testing::Test {
 protected:
  // Builds the field through two callbacks: one adds the factory and its model to the scene, the
  // other loads the grades and fills the saved record. An inactive factory also gets grade 0 and
  // max grade 0, as one that has not been built yet.
  void Build(const Store::Stock& stock, RigModel model = RigModel::None, bool active = true) {
    field = std::make_unique<IdleField>(
        [this, model](engine::Scene& s, IdleGameController& idle) {
          rig = testing_support::AddDonutsFactory(s, idle, Vec3(0.0f), 0, 1, model);
        },
        [stock, active](Store::PermanentStore& store) {
          LoadFactoryGrades();
          auto& record = store.donutsFactories.at(0);
          record.isActive = active;
          record.grade = active ? 1 : 0;
          record.maxGrade = active ? 1 : 0;
          // The tests write a stock as sources, processing, distributions: {{0, 0}, 2, 3} has no
          // sources, two units in process and three finished donuts.
          record.stock = stock;
        });
  }
  DonutsFactory& factory() { return *rig.factory; }
  // Returns a reference into the live record, so each call shows the current counts.
  const Store::Stock& stock() { return factory().State()->stock; }
  // The finished donut of the unit in the machine: the factory's, not yet on the grid (its
  // plain twin belongs to no factory).
  Collectable* DonutInMachine() {
    auto& output = factory().distributionsContainer->gameObject();
    for (auto* c : output.GetComponentsInChildren<Collectable>(true)) {
      bool placed = false;
      // Eight positions cover more than the five the grades allow, and also the six that one test
      // loads, so a donut already on the grid is not mistaken for one in the machine.
      for (int k = 0; k < 8; ++k)
        placed = placed || factory().DistributionAt(k) == c;
      if (c->BelongsToFactory() == &factory() && !placed) return c;
    }
    // Null means that no unit is in the machine.
    return nullptr;
  }

  std::unique_ptr<IdleField> field;
  // Points into the scene that the field owns, so it is usable only after Build and as long as
  // that field exists.
  DonutsFactoryRig rig;
};

TEST(DonutsFactoryGeometry, OutputPositionsRunInRowsOfThreeBackwardAndStackUpward) {
  struct Case {
    int k;
    Vec3 position;
  };
  // The remainder of k / 3 gives the place in the row and the quotient gives the layer. For k = 7
  // the remainder 1 gives z = -0.64 and the quotient 2 gives y = 2 × 0.2 = 0.4.
  for (const Case& c : {Case{0, {0, 0, 0}}, Case{2, {0, 0, -1.28f}}, Case{3, {0, 0.2f, 0}},
                        Case{7, {0, 0.4f, -0.64f}}})
    EXPECT_NEAR(glm::distance(DonutsFactory::DistributionLocalPosition(c.k), c.position), 0.0f,
                1e-5f)
        << c.k;
}

TEST(DonutsFactoryGeometry, StoredSourcesStandInTwoColumnsStackedUpward) {
  struct Case {
    int n;
    Vec3 position;
  };
  // The same scheme with two per layer: n = 5 has remainder 1, so z = -0.6, and quotient 2, so y =
  // 0.4.
  for (const Case& c : {Case{0, {0, 0, 0}}, Case{1, {0, 0, -0.6f}}, Case{2, {0, 0.2f, 0}},
                        Case{5, {0, 0.4f, -0.6f}}})
    EXPECT_NEAR(glm::distance(DonutsFactorySourceStorage::LocalPositionOf(c.n), c.position), 0.0f,
                1e-5f)
        << c.n;
}

TEST_F(DonutsFactoryTest, ThreeFinishedAndTwoInProcessLoadAsFiveFinishedAtPositionsZeroToFour) {
  // Units saved in process are not resumed on loading; they are counted as finished, so 2 + 3
  // becomes 5 and processing drops to 0.
  Build({{0, 0}, 2, 3});
  EXPECT_EQ(stock().processing, 0);
  EXPECT_EQ(stock().distributions, 5);
  const Vec3 expected[] = {
      {0, 0, 0}, {0, 0, -0.64f}, {0, 0, -1.28f}, {0, 0.2f, 0}, {0, 0.2f, -0.64f}};
  for (int k = 0; k < 5; ++k) {
    Collectable* donut = factory().DistributionAt(k);
    ASSERT_NE(donut, nullptr) << k;
    EXPECT_EQ(donut->GetItemType(), ItemType::Donut02Chocolate);
    EXPECT_NEAR(glm::distance(donut->transform().localPosition(), expected[k]), 0.0f, 1e-5f) << k;
  }
  // The next position is empty, so no donut was created beyond the five.
  EXPECT_EQ(factory().DistributionAt(5), nullptr);
}

TEST_F(DonutsFactoryTest, MoreFinishedDonutsThanTheGridHoldsWarnAndArePlacedAnyway) {
  // The capture must exist before Build, because the warning is given while the record is loaded.
  engine::LogCapture log;
  Build({{0, 0}, 0, 6});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "置こうとした処理後アイテムの数が、定義された最大数を超えています"));
  // The grade allows five, so index 5 holds the surplus sixth donut.
  EXPECT_NE(factory().DistributionAt(5), nullptr);
}

TEST_F(DonutsFactoryTest, ALegacyUnitTakesSixSecondsAndItsGlazedDonutShowsAfter4Point726Seconds) {
  Build({{1, 0}, 0, 0}, RigModel::Legacy);
  ASSERT_EQ(stock().processing, 1) << "the unit started on the first frame";
  // The unit began on the frame that has just run, so its start lies one frame before the current
  // time.
  const double start = field->scene.time().time() - kFrame;
  const float dt = 0.005f;
  // Moves to a moment counted from the unit's start by stepping the difference from the current
  // time, so rounding in earlier calls does not add up. The moments have to be given in rising
  // order.
  auto at = [&](double seconds) {
    field->Seconds(start + seconds - field->scene.time().time(), dt);
  };
  Collectable* donut = DonutInMachine();
  ASSERT_NE(donut, nullptr);
  // The two checks lie 0.011 s on either side of 4.726 s, about two steps of 0.005 s.
  at(4.715);
  // The finished donut exists from the start of the unit at a tenth of its size; reaching full
  // size marks the swap with the plain twin.
  EXPECT_NEAR(donut->transform().localScale().x, 0.1f, 1e-5f) << "the plain twin is still shown";
  at(4.737);
  EXPECT_NEAR(donut->transform().localScale().x, 1.0f, 1e-5f);
  // Checks 10 ms on either side of the unit's 6 s in the machine.
  at(5.99);
  EXPECT_EQ(stock().distributions, 0);
  at(6.01);
  EXPECT_EQ(stock().processing, 0);
  EXPECT_EQ(stock().distributions, 1);
  // The donut on the grid is the same object that was in the machine, not a new one.
  EXPECT_EQ(factory().DistributionAt(0), donut);
}

TEST_F(DonutsFactoryTest, AChimneyUnitShowsItsDonutAfter0Point6sAndSnapsAt0Point11sFor1s) {
  // Built without sources, so no unit starts under the shared grades; the test starts one itself
  // after loading the one-second grades below.
  Build({{0, 0}, 0, 0}, RigModel::Chimney);
  // A unit a second, one at a time: a = 1 × 1 − 0.15 = 0.85 s; the snap runs at speed
  // 1.7 / (0.85 + 0.15) × 1 = 1.7 for 1.7 / 1.7 = 1 s, from 0.85 + 0.15 + 0.1 − 1.683 / 1.7 s.
  testing_support::MasterTexts texts;
  texts.Set("donutsFactoryGrades",
            R"([{"grade":1,"processCountPerMin":60,"maxStocksSource1":4,"maxStocksSource2":4,
                 "maxStocksProcessing":1,"maxStocksDistribution":5},
                {"grade":2,"processCountPerMin":60,"maxStocksSource1":4,"maxStocksSource2":4,
                 "maxStocksProcessing":1,"maxStocksDistribution":5}])");
  texts.Load();
  engine::Transform& snapper = rig.model->snappingDonutContainer->transform();
  // The start and end of the snap in local coordinates. They are kept apart from the rest pose,
  // which the container holds until the snap begins.
  const Vec3 snapFrom{0.009000064f, 0.7702875f, 0.3377466f};
  const Vec3 snapTo{0.009000064f, 0.6383791f, 0.4464225f};
  const Vec3 rest = snapper.localPosition();
  // The second argument is the skip-motion flag, so false plays the whole motion.
  factory().MoveSourcesToDistribution(nullptr, false);
  // The unit was started directly by the call above, so no frame has to be subtracted here.
  const double start = field->scene.time().time();
  auto at = [&](double seconds) {
    field->Seconds(start + seconds - field->scene.time().time(), 0.005f);
  };
  Collectable* donut = DonutInMachine();
  ASSERT_NE(donut, nullptr);
  EXPECT_NEAR(donut->transform().localScale().x, 0.1f, 1e-5f);
  at(0.105);
  EXPECT_NEAR(glm::distance(snapper.localPosition(), rest), 0.0f, 1e-6f) << "no snap yet";
  at(0.115);
  const double snapStart = 0.85 + 0.15 + 0.1 - 1.683 / 1.7;  // 0.11 s
  // The expected path is a straight line covered at even speed over one second. At 0.6 s the snap
  // has run for 0.49 s, so the container should be 49 % of the way along.
  const auto snapAt = [&](double t) {
    return snapFrom + (snapTo - snapFrom) * float((t - snapStart) / 1.0);
  };
  // The whole path is about 0.17 long, so one step of 0.005 s moves the container by less than
  // 0.001. The tolerance of 0.002 therefore allows for a start that is about two steps off.
  EXPECT_NEAR(glm::distance(snapper.localPosition(), snapAt(0.115)), 0.0f, 2e-3f)
      << "snapping from its start pose";
  at(0.6);
  EXPECT_NEAR(donut->transform().localScale().x, 0.1f, 1e-5f) << "the plain twin until 0.6035 s";
  EXPECT_NEAR(glm::distance(snapper.localPosition(), snapAt(0.6)), 0.0f, 2e-3f);
  at(0.61);
  EXPECT_NEAR(donut->transform().localScale().x, 1.0f, 1e-5f) << "the donut shows";
  // Just before the snap ends at 0.11 + 1 = 1.11 s, so the container is almost at its end pose.
  at(1.105);
  EXPECT_NEAR(glm::distance(snapper.localPosition(), snapAt(1.105)), 0.0f, 2e-3f);
  at(1.12);
  // When the snap is over, the container returns to the pose the snap started from, not to the
  // earlier rest pose.
  EXPECT_NEAR(glm::distance(snapper.localPosition(), snapFrom), 0.0f, 1e-5f)
      << "back at its start pose after 1 s";
  // The donut has already left the machine at 1 s, before the snap motion ends at 1.11 s.
  EXPECT_EQ(factory().DistributionAt(0), donut) << "out of the machine at 1 s";
}

TEST_F(DonutsFactoryTest, BuildingTheFactoryTakesTheHighestMaxGradeOfAllTheFactories) {
  Build({{0, 0}, 0, 0}, RigModel::None, false);
  auto& records = field->store().donutsFactories;
  // Growing the vector may move its records, so they are reached by index from here on and not
  // through a pointer taken earlier.
  records.resize(3);  // as a record of a chain of three factories is saved
  records[1].maxGrade = 3;
  records[2].maxGrade = 2;
  // Without the other records this factory would begin with max grade 1; here the largest of the
  // three records, 3, is written into its own.
  factory().Activate();
  EXPECT_EQ(records[0].maxGrade, 3) << "the chain's highest, not 1";
  EXPECT_EQ(factory().MaxGrade(), 3);
}

TEST_F(DonutsFactoryTest, ATakenPositionIsFilledFirstWhileTheLastDonutStaysTheHighest) {
  // Five finished donuts fill the output, so the one waiting source cannot start a unit until a
  // donut is released.
  Build({{1, 0}, 0, 5});
  Collectable* last = factory().DistributionAt(4);
  EXPECT_EQ(factory().FindLastDistributionIfExists(), last);
  Collectable* taken = factory().DistributionAt(2);
  // Releasing clears the donut's factory and lowers the count, but the other donuts keep their
  // places. That leaves a gap at index 2 below the donut at index 4.
  factory().ReleaseDistribution(*taken);
  EXPECT_EQ(taken->BelongsToFactory(), nullptr);
  EXPECT_EQ(stock().distributions, 4);
  EXPECT_EQ(factory().LowestFreeDistributionIndex(), 2);
  // Covers the 6 s a unit spends in the machine, with half a second to spare.
  field->Seconds(6.5);
  Collectable* refill = factory().DistributionAt(2);
  ASSERT_NE(refill, nullptr);
  EXPECT_NE(refill, taken);
  EXPECT_EQ(stock().distributions, 5);
  // The last donut is judged by its position and not by its age: the refill at index 2 is newer,
  // yet index 4 remains the highest.
  EXPECT_EQ(factory().FindLastDistributionIfExists(), last);
}

TEST_F(DonutsFactoryTest, ASourceOfAKindItDoesNotTakeIsAnArgumentOutOfRangeNamingSource) {
  Build({{0, 0}, 0, 0});
  Collectable& red = field->idle->InstantiateCollectable(ItemType::Wheat, nullptr, false);
  // Caught by hand rather than with EXPECT_THROW because the message is checked too: it has to
  // name the source argument.
  try {
    factory().AddToSources(&red, nullptr, true, true);
    FAIL() << "no error";
  } catch (const engine::ArgumentOutOfRangeException& e) {
    EXPECT_NE(std::string(e.what()).find("source"), std::string::npos) << e.what();
  }
}

TEST_F(DonutsFactoryTest, AMachineWithNoRoomForAUnitWarnsThatItsProcessingTimeIsBelowZero) {
  Build({{0, 0}, 0, 0}, RigModel::None, false);
  testing_support::MasterTexts texts;
  // The inactive record has grade 0, so a single entry at index 0 is enough. With
  // maxStocksProcessing at 0 the interval times the room in the machine is 2 × 0 = 0 s, which
  // leaves no time for a unit.
  texts.Set("donutsFactoryGrades",
            R"([{"grade":1,"processCountPerMin":30,"maxStocksProcessing":0,
                 "maxStocksDistribution":5}])");
  texts.Load();
  engine::LogCapture log;
  factory().MoveSourcesToDistribution(nullptr, false);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "ドーナツ工場の処理時間が 0 秒を下回っています。処理可能数 "
                           "maxStocks.processing を増やしてください。"));
}

TEST_F(DonutsFactoryTest, TheChimneyModelWarnsThatSkippingItsMotionIsNotImplemented) {
  Build({{0, 0}, 0, 0}, RigModel::Chimney);
  engine::LogCapture log;
  // The true asks to skip the motion, which the chimney model answers with a warning.
  factory().MoveSourcesToDistribution(nullptr, true);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "MoveSourcesToDistributionChimneyModel: skipMotion=True "
                           "の挙動は実装されていません"));
  EXPECT_EQ(factory().DistributionCount(), 0) << "the motion plays normally";
  // A little more than the 2 × 3 = 6 s of a normal unit, so the donut arrives at the usual time
  // despite the flag.
  field->Seconds(6.2);
  EXPECT_EQ(factory().DistributionCount(), 1);
}

TEST_F(DonutsFactoryTest, AnInactiveRecordLeavesTheFactorySwitchedOffAndNotContributable) {
  Build({{0, 0}, 0, 0}, RigModel::Legacy, false);
  EXPECT_FALSE(factory().State()->isActive);
  EXPECT_FALSE(factory().IsUnlocked());
  EXPECT_FALSE(factory().IsContributable());
  EXPECT_FALSE(rig.controller->CanAddSource(ItemType::Flour, 1, true));
  // Activation changes the running factory and its record at once, without a new scene, and raises
  // the max grade from 0 to 1.
  factory().Activate();
  EXPECT_TRUE(factory().State()->isActive);
  EXPECT_EQ(factory().MaxGrade(), 1);
  EXPECT_TRUE(factory().IsContributable());
}

TEST(DonutsFactorySourceStorage, OfFiveBoxesOnlyTheTopTwoShowTheirContents) {
  testing_support::TempPrefs prefs;
  engine::Scene scene;
  prefs.Install(scene);
  auto& storage = scene.CreateGameObject("Storage").AddComponent<DonutsFactorySourceStorage>();
  std::vector<ItemBox*> boxes;
  for (int i = 0; i < 5; ++i) {
    auto& go = scene.CreateGameObject("Box" + std::to_string(i));
    go.AddComponent<Collectable>().itemType = ItemType::Flour;
    auto& box = go.AddComponent<ItemBox>();
    // The contents are a child object of their own, so they can be hidden while the box itself
    // stays visible.
    box.boxContents.emplace_back(scene.CreateGameObject("Contents", &go.transform()));
    boxes.push_back(&box);
    storage.Add(*go.GetComponent<Collectable>(), nullptr, true, true);
  }
  // Takes a snapshot in the order the boxes were added, bottom box first.
  auto shown = [&] {
    std::vector<bool> s;
    for (ItemBox* b : boxes)
      s.push_back(b->boxContents[0]->activeSelf());
    return s;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true, true}));
  // Take returns the box added last. Box 2 then belongs to the top two and shows its contents,
  // while the box just taken keeps its own visible.
  Collectable* top = storage.Take();
  EXPECT_EQ(top, boxes[4]->GetComponent<Collectable>());
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, true, true}));
}

TEST(DonutsFactoryModel, EachFlavouredDonutIndexGetsItsOwnGlaze) {
  testing_support::TempPrefs prefs;
  engine::Scene scene;
  prefs.Install(scene);
  auto& model = scene.CreateGameObject("Model").AddComponent<DonutsFactoryModel>();
  auto& sauce = scene.CreateGameObject("Sauce").AddComponent<engine::MeshRenderer>();
  model.sauceRenderers.emplace_back(sauce);
  const char* names[] = {"Chocolate", "Pink",   "White",  "Yellow",
                         "Red",       "Purple", "Orange", "Green"};
  // Gives each flavour its own material and a named worker, so that a mix-up between any two of
  // them would be noticed.
  for (int f = 0; f < 8; ++f) {
    model.flavors[size_t(f)].sauceMaterial = engine::Material::Create();
    model.flavors[size_t(f)].worker = &scene.CreateGameObject(names[f]);
  }
  using F = DonutsFactoryModel::Flavor;
  // Donut index 0 is the plain one, so flavoured donuts start at 1 while the flavour values index
  // arrays that start at 0: donut 3 is white, whose worker is names[2].
  const std::pair<int, F> table[] = {{1, F::Chocolate}, {2, F::Pink}, {3, F::White},
                                     {4, F::Yellow},    {5, F::Red},  {6, F::Purple},
                                     {7, F::Orange},    {8, F::Green}};
  for (const auto& [donut, flavor] : table) {
    model.SetDonutIndex(donut);
    EXPECT_EQ(sauce.sharedMaterial(), model.PartsOf(flavor).sauceMaterial) << "donut " << donut;
    ASSERT_NE(model.ActiveFlavorWorker(), nullptr);
    EXPECT_EQ(model.ActiveFlavorWorker()->name(), names[int(flavor)]) << "donut " << donut;
  }
  // One past the last flavour, so the worker of donut 8 must not remain active.
  model.SetDonutIndex(9);
  EXPECT_EQ(model.ActiveFlavorWorker(), nullptr) << "donut 9 has no glaze";
}

TEST(DonutsFactoryModel, APlainDonutShowsNoSauceFiguresOrFlavourWorkerAndChocolateShowsTheirs) {
  testing_support::TempPrefs prefs;
  engine::Scene scene;
  prefs.Install(scene);
  auto& root = scene.CreateGameObject("Model");
  auto& model = root.AddComponent<DonutsFactoryModel>();
  // Three display donuts cover indices 0 to 2, so index 7 further down lies outside them.
  for (int i = 0; i < 3; ++i)
    model.donutObjects.emplace_back(scene.CreateGameObject("Donut" + std::to_string(i)));
  auto& part = scene.CreateGameObject("FlavoringPart");
  model.factoryPartsForFlavoring.emplace_back(part);
  auto& worker = scene.CreateGameObject("WorkerDefault");
  model.workerDefault = &worker;
  auto& chocolate = scene.CreateGameObject("FlavorWorkerChocolate");
  model.PartsOf(DonutsFactoryModel::Flavor::Chocolate).worker = &chocolate;
  auto& sauce = scene.CreateGameObject("Sauce").AddComponent<engine::MeshRenderer>();
  model.sauceRenderers.emplace_back(sauce);
  model.PartsOf(DonutsFactoryModel::Flavor::Chocolate).sauceMaterial = engine::Material::Create();

  // Index 0 has no flavour: the flavouring part and the default worker are switched off, and the
  // sauce renderer has no material.
  model.SetDonutIndex(0);
  EXPECT_TRUE(model.donutObjects[0]->activeSelf());
  EXPECT_FALSE(model.donutObjects[1]->activeSelf());
  EXPECT_FALSE(part.activeSelf());
  EXPECT_FALSE(worker.activeSelf());
  EXPECT_EQ(model.ActiveFlavorWorker(), nullptr);
  EXPECT_EQ(sauce.sharedMaterial(), nullptr);

  // Moving from plain to chocolate has to switch everything back on, which shows that the earlier
  // call left nothing permanently off.
  model.SetDonutIndex(1);
  EXPECT_TRUE(model.donutObjects[1]->activeSelf());
  EXPECT_TRUE(part.activeSelf());
  EXPECT_TRUE(worker.activeSelf());
  EXPECT_EQ(model.ActiveFlavorWorker(), &chocolate);
  EXPECT_TRUE(chocolate.activeSelf());
  EXPECT_EQ(sauce.sharedMaterial(),
            model.PartsOf(DonutsFactoryModel::Flavor::Chocolate).sauceMaterial);

  model.SetDonutIndex(7);  // beyond the display donuts: the first one is shown
  EXPECT_TRUE(model.donutObjects[0]->activeSelf());
  // Index 7 stands for orange, which has no worker here, so chocolate's worker goes off and none
  // takes its place.
  EXPECT_FALSE(chocolate.activeSelf());
}

}  // namespace
