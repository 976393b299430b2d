// The player shop: its table per stage, the rows it passes over in silence, and a bought grade
// that jumps onto the player.
#include "shop/PlayerShop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contribution/ContributionArea.h"
#include "data/store/ConfigStore.h"
#include "engine/audio/AudioDevice.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/Haptics.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "publishing/GameAnalyticsEventTracker.h"
#include "shop/PlayerShopModel.h"
#include "sound/Sound.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/MasterTexts.h"
#include "tests/src/support/TestPlayer.h"
#include "ui/ContributionBalloon.h"
#include "ui/SmoothScaler.h"

namespace {

using testing_support::IdleField;
using testing_support::MasterTexts;

// A shop row of the master file.
std::string Row(int minStageNumber, int charge, int targetGrade, bool prior) {
  // Grades in the file count from 1 while the table and the saved player count from 0: a
  // targetGrade of 2 here comes out as 1 in the table. The flag is written as a bare JSON true or
  // false, not as a string.
  return "{\"minStageNumber\":" + std::to_string(minStageNumber) +
         ",\"requiredCharge\":" + std::to_string(charge) +
         ",\"target\":\"プレイヤー Lv\",\"targetGrade\":" + std::to_string(targetGrade) +
         ",\"isPrior\":" + (prior ? "true" : "false") + "}";
}

// The price of every table entry (0 for a free one).
std::vector<int> Prices(const PlayerShop::Table& table) {
  // Keeps the table's order, so position i is the price of reaching grade i. Just the first
  // required item is read, which is enough for rows that ask for one charge.
  std::vector<int> prices;
  for (const auto& entry : table)
    prices.push_back(entry.requiredItems.empty() ? 0 : entry.requiredItems.front().second);
  return prices;
}

TEST(PlayerShopTable, PriorRowsComeFirstAndEarlierStagesRowsStay) {
  testing_support::TempPrefs prefs;
  MasterTexts texts(3);
  texts.Set("playerShopTargets", "[" + Row(1, 100, 2, true) + "," + Row(1, 200, 3, false) + "," +
                                     Row(2, 300, 3, true) + "]");
  texts.Load();
  const auto stage0 = PlayerShop::ConstructGradeUpTargetsTableOfStage(0);
  // Entry 0 is a free placeholder with target None that stands for the shop's starting grade. That
  // way a grade can be used directly as an index into the table.
  EXPECT_EQ(Prices(stage0), (std::vector<int>{0, 100, 200}));
  EXPECT_EQ(stage0.front().target, GradeUpTarget::None);
  EXPECT_EQ(stage0[1].target, GradeUpTarget::PlayerSpeed);
  EXPECT_EQ(stage0[1].targetGrade, 1);
  // The second stage adds the prior row of 300. It goes behind the prior row of 100 but ahead of
  // the ordinary row of 200, which moves from place 2 to place 3. A table is therefore not simply
  // the earlier stage's table with rows added at its end.
  EXPECT_EQ(Prices(PlayerShop::ConstructGradeUpTargetsTableOfStage(1)),
            (std::vector<int>{0, 100, 300, 200}));
}

// The idle field with a standing player, the shop with both display models, its area and its
// balloon; `loaded` changes the saved record (and may load other master texts) before anything
// starts. Sound is attached for the vibrations, and every analytics event is recorded.
class PlayerShopTest : public testing::Test {
 protected:
  // Each test calls this itself, since the saved record must be settled before the shop starts.
  // The order matters: the field first because it owns the scene, then sound and haptics in that
  // scene, then the listener, and the frames last.
  void Build(IdleField::Loaded loaded) {
    field = std::make_unique<IdleField>(
        [this](engine::Scene& s, IdleGameController& idle) {
          player = &testing_support::AddTestPlayer(s, idle);
          // The player stands apart from the shop at the origin, so a bought model has a distance
          // to fly.
          player->transform().SetPosition({0, 0, -6});
          player->gameObject().AddComponent<engine::SphereCollider>(engine::Vec3(0), 0.5f);
          // Effects() counts live objects by this name, so the two must stay the same.
          idle.gradeUpParticle = engine::Prefab::Make("GradeUpEffect", [](engine::GameObject&) {});

          auto& shopObject = s.CreateGameObject("PlayerShop");
          shop = &shopObject.AddComponent<PlayerShop>();
          auto& display = s.CreateGameObject("Display", &shopObject.transform());
          display.transform().SetLocalPosition({0, 1, 0});
          model = &display.AddComponent<PlayerShopModel>();
          // Puts each model at world height 1 + 0.5 = 1.5 under the display. The jump test looks
          // for the flying copy by the name given here.
          auto made = [&](const char* name) {
            auto& m = s.Instantiate(engine::Prefab::Make(name, [](engine::GameObject&) {}),
                                    &display.transform());
            m.transform().SetLocalPosition({0, 0.5f, 0});
            return engine::Ref<engine::GameObject>(m);
          };
          model->playerSpeedGrade2Model = made("Shoes");
          model->playerSpeedGrade3Model = made("Backpack");
          shop->model = model;

          auto& balloonObject = s.CreateGameObject("Balloon");
          balloonObject.AddComponent<SmoothScaler>();
          balloon = &balloonObject.AddComponent<ContributionBalloon>();
          auto& area = s.CreateGameObject("Area").AddComponent<ContributionArea>();
          area.contributeTarget = shop;
          area.contributionUI = balloon;
        },
        loaded);
    Sound::Attach(field->scene, engine::Resources(testing_support::ShippedResources()),
                  engine::AudioDevice::OpenSilent());
    haptics = &field->scene.Emplace<engine::Haptics>(true);
    Store::ConfigStore::Instance().vibrationEnabled = true;
    // Subscribed before the frames below, so a report sent while the shop starts would be recorded
    // too.
    analytics = GameAnalyticsEventTracker::Sink().Subscribe(
        [this](const std::string& name) { events.push_back(name); });
    field->Frames(2);  // the after-start step has run
  }
  // The listener captures this fixture, so it must be removed before the fixture goes; a test that
  // never called Build has none. Sound is shut down while the scene still exists, because field is
  // destroyed only after TearDown.
  void TearDown() override {
    if (field) GameAnalyticsEventTracker::Sink().Unsubscribe(analytics);
    Sound::Shutdown();
  }
  // Live objects made by the grade-up effect template.
  int Effects() const {
    // An object whose destruction was requested can still be in the scene's list, so it is left
    // out of the count.
    int n = 0;
    for (const auto& go : field->scene.objects())
      n += go->name() == "GradeUpEffect" && !go->IsDestroyRequested();
    return n;
  }
  Store::PlayerState& SavedPlayer() { return field->store().player; }

  std::unique_ptr<IdleField> field;
  Player* player = nullptr;
  PlayerShop* shop = nullptr;
  PlayerShopModel* model = nullptr;
  ContributionBalloon* balloon = nullptr;
  engine::Haptics* haptics = nullptr;
  std::vector<std::string> events;  // analytics events, in order
  engine::SubscriptionId analytics{};
};

TEST_F(PlayerShopTest, ABoughtGradeJumpsOntoThePlayerWhoThenTakesIt) {
  // Stage 2 of the shipped game sells player grade 2 for 300.
  Build([](Store::PermanentStore& store) { store.stageIndex = 1; });
  ASSERT_EQ(shop->MaxGrade(), 1);
  ASSERT_EQ(shop->targetModel(), model->playerSpeedGrade2Model.Get()) << "the shoes are on sale";
  EXPECT_TRUE(balloon->gameObject().activeSelf());

  // Read before the purchase, because the copy has to start where the model on sale stood.
  const engine::Vec3 from = model->playerSpeedGrade2Model->transform().position();
  shop->SetGrade(1);  // as the contribution area does, then it calls OnGradeUp
  shop->OnGradeUp(1);
  EXPECT_EQ(events, std::vector<std::string>{"Event:Stage02_GradeUpPlayer_Lv02"})
      << "reported at once";
  engine::GameObject* copy = nullptr;
  // The copy has the same name and parent as the model on display, so the pointer comparison is
  // what tells them apart.
  for (engine::Transform* child : model->transform().children())
    if (child->gameObject().name() == "Shoes" &&
        &child->gameObject() != model->playerSpeedGrade2Model.Get())
      copy = &child->gameObject();
  ASSERT_NE(copy, nullptr) << "a copy of the shoes, under the display";
  // The copy is destroyed on landing, which would leave the plain pointer dangling. The Ref turns
  // false instead and can be tested afterwards.
  engine::Ref<engine::GameObject> flying(copy);
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_NEAR(glm::distance(copy->transform().position(), from), 0.0f, 1e-4f);
  EXPECT_EQ(SavedPlayer().speedGrade, 0);

  // The flight takes 0.2 s. After 0.1 s the copy is at the top of its hop; the next 0.15 s bring
  // the total to 0.25 s, just past the landing.
  field->Seconds(0.1);  // halfway: up in its hop
  ASSERT_TRUE(flying);
  EXPECT_GT(flying->transform().position().y, from.y + 1.0f);
  EXPECT_EQ(SavedPlayer().speedGrade, 0) << "not before it lands";
  field->Seconds(0.15);
  EXPECT_FALSE(flying) << "destroyed on landing";
  // One purchase raises speed and capacity together, and both are saved at the landing, not at the
  // payment.
  EXPECT_EQ(SavedPlayer().speedGrade, 1);
  EXPECT_EQ(SavedPlayer().capacityGrade, 1);
  EXPECT_EQ(Effects(), 1);
  EXPECT_EQ(haptics->requests(), std::vector<std::int64_t>{6});
  EXPECT_EQ(shop->targetModel(), nullptr) << "nothing more on sale";
  EXPECT_FALSE(balloon->gameObject().activeSelf());
}

TEST_F(PlayerShopTest, FreeRowsArePassedAtStartAndAfterAGradeUpWithoutEffectOrReport) {
  MasterTexts texts(3);
  // With the placeholder the table is 0, 0, 100, 0. The shop starts at grade 0, passes the free
  // grade 1 and waits before the paid grade 2; once that is bought it passes the free grade 3 and
  // is at the top.
  texts.Set("playerShopTargets", "[" + Row(1, 0, 2, true) + "," + Row(1, 100, 3, true) + "," +
                                     Row(1, 0, 3, false) + "]");
  // The texts are loaded inside the callback, before anything starts, so the shop builds its table
  // from these rows.
  Build([&](Store::PermanentStore&) { texts.Load(); });
  ASSERT_EQ(shop->MaxGrade(), 3);
  EXPECT_EQ(shop->Grade(), 1) << "the free first row is passed";
  EXPECT_EQ(SavedPlayer().speedGrade, 0) << "silently: it grants nothing";
  EXPECT_EQ(shop->targetModel(), model->playerSpeedGrade3Model.Get()) << "the paid row is next";
  shop->SetGrade(2);
  shop->OnGradeUp(2);
  EXPECT_EQ(shop->Grade(), 3) << "the free row after it is passed too";
  field->Seconds(0.5);
  // The saved grade goes from 0 straight to 2, because the passed row for grade 1 granted nothing.
  // The report names the same grade as Lv03, counting from 1.
  EXPECT_EQ(SavedPlayer().speedGrade, 2);
  EXPECT_EQ(events, std::vector<std::string>{"Event:Stage01_GradeUpPlayer_Lv03"});
  EXPECT_EQ(Effects(), 1) << "only the bought row's";
}

TEST_F(PlayerShopTest, APlayerAtSpeedGrade2PassesEveryRowGrantingGrade1Or2) {
  // Stage 5 of the shipped game offers both rows.
  Build([](Store::PermanentStore& store) {
    // Stage index 4 is stage 5. The saved grade 2 already covers both rows, so the shop walks to
    // its top grade during the start, without a purchase.
    store.stageIndex = 4;
    store.player.speedGrade = 2;
    store.player.capacityGrade = 2;
  });
  EXPECT_EQ(shop->MaxGrade(), 2);
  EXPECT_EQ(shop->Grade(), 2);
  EXPECT_FALSE(shop->IsContributable());
  EXPECT_EQ(shop->targetModel(), nullptr);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Effects(), 0);
}

TEST_F(PlayerShopTest, WithNoRowsTheShopIsAtMaxGradeAtOnceAndItsBalloonStaysHidden) {
  // Stage 1 of the shipped game offers no row.
  Build(nullptr);
  // The table holds just the placeholder, so the starting grade 0 is also the top grade.
  EXPECT_EQ(shop->MaxGrade(), 0);
  EXPECT_TRUE(shop->IsMaxGrade());
  field->Seconds(1.0);
  EXPECT_FALSE(balloon->gameObject().activeSelf());
  EXPECT_EQ(shop->targetModel(), nullptr);
  EXPECT_FALSE(model->playerSpeedGrade2Model->activeSelf());
  EXPECT_FALSE(model->playerSpeedGrade3Model->activeSelf());
}

}  // namespace
