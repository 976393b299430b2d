// Direct sales: what the first two stages open, a group's lanes and its fan around the table,
// eating a delivery, an order that finishes (confetti, the group leaving, a new group) and the
// order progress a load empties, the choice of wanted donuts limited by other tables' promises,
// and the table's area set once.
#include <gtest/gtest.h>

#include <cmath>

#include "contribution/ContributionArea.h"
#include "engine/anim/Animator.h"
#include "animation/CustomerController.h"
#include "player/Player.h"
#include "sales/DirectSalesArea.h"
#include "sales/DirectSalesCustomer.h"
#include "sales/DirectSalesTable.h"
#include "sales/DirectSalesTableActivator.h"
#include "tests/src/support/DonutsFactoryRig.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/MasterTexts.h"
#include "tests/src/support/TestPlayer.h"

namespace {

using engine::Vec3;
using testing_support::IdleField;

// Customers appear and vanish south of the gate and walk north through it, across their lanes.
const Vec3 kAppear{0.0f, 0.0f, -12.0f};
// The gate points share the x of the appearing point, so the walk up to the gate runs along z and
// a customer's lane shows as its offset in x.
const Vec3 kGateOut{0.0f, 0.0f, -6.0f};
const Vec3 kGateIn{0.0f, 0.0f, -4.0f};

// The yard of the tests: two tables whose stacks stand at (0, 1, 4) and (6, 1, 4).
struct Yard {
  // Non-owning pointers into the scene. The index of a table, its activator and its record in the
  // store's directSalesTables is the same.
  DirectSalesArea* area = nullptr;
  std::vector<DirectSalesTable*> tables;
  std::vector<DirectSalesTableActivator*> activators;
};

Yard BuildYard(engine::Scene& s) {
  Yard yard;
  engine::Scene::BuildScope scope(s);  // everything is made before the yard sets itself up
  auto& root = s.CreateGameObject("Yard");
  yard.area = &root.AddComponent<DirectSalesArea>();
  // Makes a marker under the yard's root at the given position and returns its transform.
  auto point = [&](const char* name, const Vec3& at) {
    auto& go = s.CreateGameObject(name, &root.transform());
    go.transform().SetPosition(at);
    return &go.transform();
  };
  // Appearing and vanishing use the same spot, so a leaving group walks back out through the gate
  // to where it came from.
  yard.area->customerGenerationPoint = point("Appear", kAppear);
  yard.area->customerDestructionPoint = point("Vanish", kAppear);
  yard.area->gatewayOutsidePoint = point("GateOut", kGateOut);
  yard.area->gatewayInsidePoint = point("GateIn", kGateIn);
  auto controller = CustomerController::Build();
  yard.area->customerPrefabs = {
      engine::Prefab::Make("Customer", [controller](engine::GameObject& c) {
        // The controller is captured by value and shared by the customers, while each customer
        // gets an animator of its own for the eating flag the tests read.
        c.AddComponent<DirectSalesCustomer>().animator =
            &c.AddComponent<engine::Animator>(controller);
      })};
  for (int i = 0; i < 2; ++i) {
    auto& go = s.CreateGameObject("Table" + std::to_string(i), &root.transform());
    auto& table = go.AddComponent<DirectSalesTable>();
    // A fast walk and a short interval keep the waits below to a few simulated seconds.
    table.customerWalkSpeed = 20.0f;
    table.customerGenerationInterval = 1.0f;
    table.itemStackOriginPlaceholder = point("Stack", Vec3(6.0f * i, 1.0f, 4.0f));
    // The marker was made under the yard's root, so it is moved under its table here.
    table.itemStackOriginPlaceholder->SetParent(&go.transform(), true);
    auto& built = s.CreateGameObject("Built", &go.transform());
    table.activeTableContainer = &built;
    auto& site = s.CreateGameObject("Site", &go.transform());
    auto& activator = site.AddComponent<DirectSalesTableActivator>();
    activator.table = &table;
    table.tableActivator = &activator;
    // Both the site and the table start hidden. What the tests find active was therefore switched
    // on by the area's setup from the stage and the saved records.
    site.SetActive(false);
    go.SetActive(false);
    yard.area->tables.emplace_back(table);
    yard.tables.push_back(&table);
    yard.activators.push_back(&activator);
  }
  return yard;
}

// The idle field at a stage with a player, a chocolate donut factory (built when factoryBuilt),
// a stage goal of chocolate donuts and two table rows open from the first stage; groups have
// `customers` customers who want `wanted` donuts.
class DirectSalesTest : public testing::Test {
 protected:
  // What a test may vary. The defaults give the second stage with a built factory, a goal of 5
  // donuts and groups of 2 who want 2.
  struct Setup {
    // Counted from zero: 0 is the first stage, 1 the second.
    int stageIndex = 1;
    bool factoryBuilt = true;
    int goal = 5;
    int customers = 2;
    int wanted = 2;
    std::vector<int> savedOrder;  // table 0's saved given counts
  };
  // Prepares the idle game and the saved records through the field's two callbacks, then adds the
  // yard and runs one frame so that it sets itself up. The records have to be in place before that
  // frame, since the yard decides from them which tables are open.
  void Build(const Setup& setup) {
    field = std::make_unique<IdleField>(
        [this, setup](engine::Scene& s, IdleGameController& idle) {
          player = &testing_support::AddTestPlayer(s, idle);
          factory = testing_support::AddDonutsFactory(s, idle, Vec3(0, 0, 20), 0, 1).factory;
          // A goal of 0 leaves the sales goal untouched, which is how a test gets a stage without
          // a donut to sell.
          if (setup.goal > 0) idle.donutSalesGoal = {{ItemType::Donut02Chocolate, setup.goal}};
        },
        [setup](Store::PermanentStore& store) {
          testing_support::MasterTexts texts;
          texts.Set("directSalesTables",
                    R"([{"tableNumber":1,"minStageNumber":1,"requiredWheat":10,"requiredFlour":5},
                        {"tableNumber":2,"minStageNumber":1,"requiredWheat":20,"requiredFlour":0}])");
          // Minimum and maximum are equal, so the size of a group and the number of donuts it
          // wants are fixed in spite of the draw.
          texts.Set("directSalesCustomers",
                    "[{\"stageNumber\":-1,\"minCustomers\":" + std::to_string(setup.customers) +
                        ",\"maxCustomers\":" + std::to_string(setup.customers) +
                        ",\"minDesiredDonuts\":" + std::to_string(setup.wanted) +
                        ",\"maxDesiredDonuts\":" + std::to_string(setup.wanted) + "}]");
          texts.Set("donutsFactoryGrades",
                    R"([{"grade":1,"processCountPerMin":6,"maxStocksSource1":4,
                         "maxStocksProcessing":1,"maxStocksDistribution":5},
                        {"grade":2,"processCountPerMin":6,"maxStocksSource1":4,
                         "maxStocksProcessing":1,"maxStocksDistribution":5}])");
          texts.Load();
          store.stageIndex = setup.stageIndex;
          auto& record = store.donutsFactories.at(0);
          record.isActive = setup.factoryBuilt;
          // An unbuilt factory has grade 0 but keeps its maximum grade of 1, so a test can build
          // it later by raising the grade alone.
          record.grade = setup.factoryBuilt ? 1 : 0;
          record.maxGrade = 1;
          store.directSalesTables.at(0).contributions = setup.savedOrder;
        });
    yard = BuildYard(field->scene);
    field->Frames(1);
  }
  DirectSalesTable& table(int i) { return *yard.tables[static_cast<size_t>(i)]; }
  // Steps frames until the condition holds or the given simulated time has passed. The condition
  // is tested before each frame, so it may already hold without any step, and it runs once per
  // frame, which lets some tests do per-frame work inside it.
  bool StepUntil(const std::function<bool()>& done, double seconds, float dt = 1.0f / 30.0f) {
    const double until = field->scene.time().time() + seconds;
    while (!done()) {
      if (field->scene.time().time() > until) return false;
      field->Frames(1, dt);
    }
    return true;
  }
  // The group of table i is seated and its order is open.
  bool Seated(int i) {
    // Customers() already lists a group that is still walking in, so the grade is needed too: it
    // is 0 while the order is open and becomes 1 when the order is complete.
    return !table(i).Customers().empty() && field->store().directSalesTables[i].grade == 0;
  }

  // Owns the scene that the pointers below refer to.
  std::unique_ptr<IdleField> field;
  Player* player = nullptr;
  DonutsFactory* factory = nullptr;
  Yard yard;
};

TEST_F(DirectSalesTest, InTheFirstStageNoTableOrActivatorTakesAnything) {
  Setup setup;
  setup.stageIndex = 0;
  Build(setup);
  ASSERT_TRUE(StepUntil([&] { return Seated(0); }, 6.0)) << "the free first table has a group";
  // Checked only once the group is seated, so the refusal cannot come from a missing group. The
  // factory is built as well, which leaves the stage as the reason.
  EXPECT_FALSE(table(0).IsContributable());
  EXPECT_TRUE(table(1).gameObject().activeSelf());
  EXPECT_TRUE(yard.activators[1]->gameObject().activeSelf());
  EXPECT_FALSE(yard.activators[1]->IsContributable());
}

TEST_F(DirectSalesTest,
       InTheSecondStageTheFirstTableIsFreeAndTheSecondAsksItsOilOnceAFactoryIsBuilt) {
  Setup setup;
  setup.factoryBuilt = false;
  Build(setup);
  EXPECT_TRUE(field->store().directSalesTables[0].isActive);
  EXPECT_FALSE(yard.activators[0]->gameObject().activeSelf());
  EXPECT_TRUE(table(0).activeTableContainer->activeSelf());
  EXPECT_FALSE(field->store().directSalesTables[1].isActive);
  EXPECT_TRUE(yard.activators[1]->gameObject().activeSelf());
  // Table 2 asks for 20 wheat and 0 flour, and an item with a requirement of 0 is left out of the
  // list.
  EXPECT_EQ(yard.activators[1]->RequiredItems(), (ContributionList{{ItemType::Wheat, 20}}));
  EXPECT_FALSE(yard.activators[1]->IsContributable()) << "no donut factory is built yet";
  // No frame runs between the change and the check, so the activator has to look at the factory's
  // grade when asked rather than remember an earlier answer.
  field->store().donutsFactories[0].grade = 1;
  EXPECT_TRUE(yard.activators[1]->IsContributable());
  // Called directly instead of paying the 20 wheat; it opens the table's record and hides the
  // site.
  yard.activators[1]->OnGradeUp(1);
  EXPECT_TRUE(field->store().directSalesTables[1].isActive);
  EXPECT_FALSE(yard.activators[1]->gameObject().activeSelf());
}

TEST_F(DirectSalesTest, AGroupOfThreeWalksInAtLanesAroundZeroAndStandsAtMinus70_0_70Degrees) {
  Setup setup;
  setup.customers = 3;
  Build(setup);
  // Lanes are 0.85 apart and centred on zero: for three customers (i - 1) × 0.85 gives -0.85, 0
  // and 0.85.
  const float lanes[] = {-0.85f, 0.0f, 0.85f};
  // Each customer is checked once, on the first frame it is seen active, while it is still in its
  // lane. The flags also prove afterwards that none was skipped.
  std::vector<bool> checked(3, false);
  ASSERT_TRUE(StepUntil(
      [&] {
        const auto& group = table(0).Customers();
        for (size_t i = 0; i < group.size(); ++i)
          if (!checked[i] && group[i] && group[i]->gameObject().activeSelf()) {
            // Walking north in its lane: the lane's middle give or take 0.2.
            const Vec3 p = group[i]->transform().position();
            // The sideways scatter is at most 0.2; the extra 1e-4 only absorbs float rounding.
            EXPECT_LE(std::abs(p.x - kAppear.x - lanes[i]), 0.2f + 1e-4f) << i;
            checked[i] = true;
          }
        return Seated(0);
      },
      6.0, 0.005f));
  EXPECT_EQ(checked, (std::vector<bool>{true, true, true}));
  // The table's stack stands at (0, 1, 4); the seats are measured from the point below it on the
  // ground.
  const Vec3 base(0.0f, 0.0f, 4.0f);
  // Seats lie on a circle of radius 0.6 around the stack, 70 degrees apart: 0.6 × sin 70° = 0.5638
  // sideways and 0.6 × cos 70° = 0.2052 to the north.
  const Vec3 seats[] = {base + Vec3(-0.563816f, 0, 0.205212f), base + Vec3(0, 0, 0.6f),
                        base + Vec3(0.563816f, 0, 0.205212f)};
  for (int i = 0; i < 3; ++i) {
    // The seat formula is checked by itself first, then the places where the customers really
    // stand, with a wider tolerance for the end of the walk.
    EXPECT_NEAR(glm::distance(DirectSalesTable::SeatOf(Vec3(0, 1, 4), i, 3), seats[i]), 0.0f,
                1e-4f);
    EXPECT_NEAR(glm::distance(table(0).Customers()[static_cast<size_t>(i)]->transform().position(),
                              seats[i]),
                0.0f, 1e-3f)
        << i;
  }
}

TEST_F(DirectSalesTest, FiveDeliveredDonutsAreEatenOneEveryQuarterSecondAfterOneSecond) {
  Setup setup;
  setup.wanted = 5;
  Build(setup);
  ASSERT_TRUE(StepUntil([&] { return Seated(0); }, 6.0));
  // Hands the donuts straight to the table, without a player or a flight, so all five arrive at
  // the same moment and the eating clock has one clear start.
  for (int i = 0; i < 5; ++i)
    table(0).ReceiveContributionItemModel(
        field->idle->InstantiateCollectable(ItemType::Donut02Chocolate, nullptr, false));
  // A donut counts as sold when the table receives it, not when it is eaten. Index 1 is the
  // chocolate donut.
  EXPECT_EQ(field->store().player.soldDonuts[1], 5);
  auto eating = [&] {
    return table(0).Customers().front()->animator->GetBool(DirectSalesCustomer::IsEating);
  };
  EXPECT_TRUE(eating());
  const double delivered = field->scene.time().time();
  // Each wait ends in the first frame past it (frames of 5 ms here).
  struct Case {
    double at;
    int left;
    bool eating;
  };
  // The moments lie on both sides of the bites at 1.0, 1.25, 1.5 and 2.0 s. Each of the five waits
  // may end up to 5 ms late, so the last bite can slip by 25 ms, still before the check at 2.03.
  // The front customer stops eating with the second bite, while 3 donuts are left.
  for (const Case& c :
       {Case{0.99, 5, true}, Case{1.03, 4, true}, Case{1.24, 4, true}, Case{1.28, 3, false},
        Case{1.49, 3, false}, Case{1.53, 2, false}, Case{1.99, 1, false}, Case{2.03, 0, false}}) {
    // Waits up to a moment counted from the delivery, not from the last check, so overshooting
    // frames do not add up.
    field->Seconds(delivered + c.at - field->scene.time().time(), 0.005f);
    EXPECT_EQ(table(0).StackHeight(), c.left) << c.at;
    EXPECT_EQ(eating(), c.eating) << c.at;
  }
}

TEST_F(DirectSalesTest, AFinishedOrderThrowsConfettiTheGroupLeaves08sLaterAndANewOneComes) {
  Build(Setup{});  // groups of 2 who want 2 donuts; a new group 1 s after one leaves
  DirectSalesTable& t = table(0);
  // Effects the test can see, and the table's pad with the character on it.
  const auto effect = [](const char* name) {
    return engine::Prefab::Make(name, [](engine::GameObject&) {});
  };
  // Named empty prefabs: the test finds each effect in the scene by its name once the table has
  // thrown it.
  t.confettiEffectPrefab = effect("Confetti");
  t.moneyEffectPrefab = effect("Money");
  auto& padObject = field->scene.CreateGameObject("Pad");
  auto& pad = padObject.AddComponent<ContributionArea>();
  pad.contributeTarget = &t;
  ASSERT_TRUE(StepUntil([&] { return Seated(0); }, 6.0));
  ASSERT_EQ(t.DesiredDonuts(), (ContributionList{{ItemType::Donut02Chocolate, 2}}));
  // Keeps references to the customers, because the table empties its own list as soon as the group
  // leaves, while they are still walking. A reference turns false when its customer is destroyed.
  std::vector<engine::Ref<DirectSalesCustomer>> group(t.Customers().begin(), t.Customers().end());
  ASSERT_EQ(group.size(), 2u);
  // Exactly the two donuts the order asks for.
  for (int i = 0; i < 2; ++i)
    player->PutItem(ItemType::Donut02Chocolate, nullptr);

  // The character stands on the pad until the order is complete, then the group eats.
  ASSERT_TRUE(StepUntil(
      [&] {
        // Called by hand once per frame, in place of the contact that would report the character
        // standing on the pad.
        pad.OnContributorStay(*player);
        return field->store().directSalesTables[0].grade == 1;
      },
      3.0));
  // The grade rises when the last donut is given, which is earlier than its arrival at the table,
  // where it is counted as sold.
  EXPECT_EQ(field->store().player.soldDonuts[1], 0) << "the donuts are still on their way";
  const auto found = [&](const char* name) { return field->scene.Find(name) != nullptr; };
  ASSERT_TRUE(StepUntil([&] { return found("Confetti"); }, 3.0)) << "the stack eaten";
  const double confetti = field->scene.time().time();
  EXPECT_EQ(field->store().player.soldDonuts[1], 2);
  EXPECT_EQ(t.StackHeight(), 0);
  EXPECT_NEAR(glm::distance(field->scene.Find("Confetti")->transform().position(),
                            t.itemStackOriginPlaceholder->position()),
              0.0f, 1e-4f)
      << "at the stack's base";
  ASSERT_TRUE(StepUntil([&] { return t.Customers().empty(); }, 2.0));
  // The tolerance is one frame of 1/30 s, since the event is seen only at the end of a frame.
  EXPECT_NEAR(field->scene.time().time() - confetti, 0.8, 0.034) << "the group leaves 0.8 s on";
  EXPECT_TRUE(found("Money"));
  const double left = field->scene.time().time();
  EXPECT_TRUE(group[0] && group[1]) << "still walking out";

  ASSERT_TRUE(StepUntil([&] { return !t.Customers().empty(); }, 3.0));
  EXPECT_NEAR(field->scene.time().time() - left, 1.0, 0.034) << "a new group after the interval";
  // Destruction comes later than leaving: the customers first walk back through the gate to the
  // vanishing point.
  ASSERT_TRUE(StepUntil([&] { return !group[0] && !group[1]; }, 8.0))
      << "the old group is destroyed at the far end of its walk";
}

TEST_F(DirectSalesTest, AnOrderSavedHalfDeliveredIsEmptiedAtLoad) {
  Setup setup;
  setup.savedOrder = {1, 3};
  Build(setup);
  // Build has run a single frame, so the saved progress is dropped during the table's setup and
  // not when a group sits down.
  EXPECT_TRUE(field->store().directSalesTables[0].contributions.empty());
}

// The goal of 5 is shared between the tables. Table 0 has promised 4, so 5 - 4 = 1 is left for
// table 1. With 2 of the 4 delivered it still owes 2, and 5 - 2 = 3 are left.
TEST_F(DirectSalesTest, WithFourChocolatePromisedElsewhereAndFiveNeededAGroupWantsAtMostOne) {
  Setup setup;
  setup.wanted = 4;
  Build(setup);
  ASSERT_TRUE(StepUntil([&] { return !table(0).DesiredDonuts().empty(); }, 3.0));
  ASSERT_EQ(table(0).DesiredDonuts(), (ContributionList{{ItemType::Donut02Chocolate, 4}}));
  struct Case {
    int delivered;  // of table 0's order
    int atMost;
  };
  for (const Case& c : {Case{0, 1}, Case{2, 3}}) {
    // Written straight into the record, so the sold count stays at 0 and only the part of the
    // promise still open changes.
    field->store().directSalesTables[0].contributions = {c.delivered};
    for (int seed = 0; seed < 5; ++seed) {
      // Asks for table 1, so that table 0 counts as the other table. The masters make the group
      // want 4, more than either limit, so the result equals the limit exactly.
      const ContributionList wanted = yard.area->DetermineDesiredItemsOfTable(1, 3);
      ASSERT_EQ(wanted.size(), 1u) << c.delivered;
      EXPECT_EQ(wanted[0], (RequiredContribution{ItemType::Donut02Chocolate, c.atMost}))
          << c.delivered;
    }
  }
}

TEST_F(DirectSalesTest, WithoutADonutInTheGoalNoGroupForms) {
  Setup setup;
  setup.goal = 0;
  Build(setup);
  // Five times the generation interval, so a group would have had time to form.
  field->Seconds(5.0);
  // The table is open, so the missing group comes from the goal and not from a closed table.
  EXPECT_TRUE(field->store().directSalesTables[0].isActive);
  EXPECT_TRUE(table(0).Customers().empty());
  EXPECT_TRUE(table(0).DesiredDonuts().empty());
}

TEST_F(DirectSalesTest, SettingATablesAreaTwiceIsAnInvalidOperationSayingSo) {
  Build(Setup{});
  try {
    // The yard's setup in Build has already given the table its area, so this call is the second
    // one.
    table(0).SetBelongsToDirectSalesArea(*yard.area);
    FAIL() << "no error";
  } catch (const engine::InvalidOperationException& e) {
    // The text is part of the check: it says that the table's area was set more than once.
    EXPECT_STREQ(e.what(), "DirectSalesTable の所属する DirectSalesArea を複数回設定しました");
  }
}

}  // namespace
