// The places where the player pays, as the sandbox builds them: a pad in front of each target,
// and paying for an oil-jack grade, or for the player's next grade at the player shop, by walking
// onto the pad with the pointer and standing there.
#include "content/idle/ContributionSites.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "contribution/BaseContributable.h"
#include "contribution/ContributionArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "production/OilChanger.h"
#include "production/OilJack.h"
#include "shop/FactoryShop.h"
#include "shop/PlayerShop.h"
#include "shop/PlayerShopModel.h"
#include "tests/content/support/SandboxDriver.h"
#include "ui/ContributionBalloon.h"
#include "ui/ItemCountRow.h"

namespace {

using engine::Vec3;
using testing_support::SandboxDriver;

// The area whose target is a T.
template <class T>
ContributionArea* AreaOf(const engine::Scene& scene) {
  for (ContributionArea* area : scene.FindObjectsOfType<ContributionArea>())
    if (dynamic_cast<T*>(area->contributeTarget.Get())) return area;
  return nullptr;
}

// Whether the pad of an area shows its painted slab.
bool PadShown(const ContributionArea& area) {
  const engine::Transform* look = area.transform().Find("Look");
  return look && look->gameObject().activeInHierarchy();
}

TEST(ContributionSites, EveryTargetHasAPadInFrontAndOnlyTheFactoryShopHasNoBalloon) {
  SandboxDriver d;
  ContributionArea* jack = AreaOf<OilJack>(d.scene);
  ContributionArea* changer = AreaOf<OilChanger>(d.scene);
  ContributionArea* playerShop = AreaOf<PlayerShop>(d.scene);
  ContributionArea* factoryShop = AreaOf<FactoryShop>(d.scene);
  for (ContributionArea* area : {jack, changer, playerShop, factoryShop}) {
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->gameObject().tag(), "ContributionArea");
    const auto* volume = area->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->isTrigger());
    // In front: nearer the camera (lower z) than what it feeds.
    EXPECT_LT(area->transform().position().z, area->contributeTarget->transform().position().z);
  }
  for (ContributionArea* area : {jack, changer, playerShop})
    EXPECT_NE(area->contributionUI.Get(), nullptr);
  EXPECT_EQ(factoryShop->contributionUI.Get(), nullptr);
  auto* shop = dynamic_cast<PlayerShop*>(playerShop->contributeTarget.Get());
  ASSERT_NE(shop->model.Get(), nullptr);
  EXPECT_NE(shop->model->playerSpeedGrade2Model.Get(), nullptr);
  EXPECT_NE(shop->model->playerSpeedGrade3Model.Get(), nullptr);
  // On the first stage nothing is for sale: the machines are at the stage's top grade and the
  // shop has no row, so every balloon is hidden.
  d.Frames(2);
  for (ContributionArea* area : {jack, changer, playerShop})
    EXPECT_FALSE(area->contributionUI->gameObject().activeSelf());
}

TEST(ContributionSites, StandingOnTheOilJacksPadPaysForItsNextGrade) {
  // The second stage opens the jack's next grade for 300.
  SandboxDriver d([](Store::PermanentStore& store) {
    store.stageIndex = 1;
    store.money = 1000;
  });
  ContributionArea* area = AreaOf<OilJack>(d.scene);
  ASSERT_NE(area, nullptr);
  ContributionBalloon& balloon = *area->contributionUI;
  d.Frames(2);
  ASSERT_EQ(d.store().oilJack.grade, 1);
  ASSERT_EQ(d.store().oilJack.maxGrade, 2);
  ASSERT_TRUE(balloon.gameObject().activeSelf());
  EXPECT_TRUE(PadShown(*area));
  EXPECT_EQ(balloon.itemCountRows.at(0)->currentItemType(), ItemType::Money);
  EXPECT_EQ(balloon.itemCountRows.at(0)->currentText(), "300");
  EXPECT_EQ(balloon.gradeText->text(), "LEVEL<size=133%>2</size>");

  // Up the middle of the field, between the starting pile and the goal tank, onto the pad.
  const auto& volume = *area->gameObject().GetComponent<engine::BoxCollider>();
  ASSERT_TRUE(d.WalkTo(Vec3(-2.0f, 0, 0.0f)));
  ASSERT_TRUE(d.WalkTo(Vec3(-2.0f, 0, 6.0f)));
  ASSERT_TRUE(d.WalkTo(area->transform().position(), [&] { return d.Touches(volume); }));
  ASSERT_TRUE(d.StepUntil([&] { return d.store().oilJack.grade == 2; }, 8.0f));

  EXPECT_EQ(d.store().money, 700);
  d.Frames(2);
  EXPECT_FALSE(balloon.gameObject().activeSelf()) << "the stage's top grade is reached";
  EXPECT_FALSE(PadShown(*area)) << "nothing more to sell there";
  d.store().Save(false);
  const auto saved =
      nlohmann::json::parse(d.prefs.store().GetString(Store::PermanentStore::PlayerPrefsKey));
  EXPECT_EQ(saved["oilJack"]["grade"], 2);
  EXPECT_EQ(saved["money"], 700);
}

TEST(ContributionSites, APadWithNothingToSellOnTheStageIsNotShown) {
  struct Case {
    int stageIndex;                               // 0-based
    bool jack, changer, playerShop, factoryShop;  // which pads are shown
  };
  // Stage 1 sells nothing; stage 2 the jack's next grade and the first player grade; stage 3
  // the changer's next grade too. The factory shop never sells.
  for (const Case c : {Case{0, false, false, false, false}, Case{1, true, false, true, false},
                       Case{2, true, true, true, false}}) {
    SCOPED_TRACE(c.stageIndex);
    SandboxDriver d([&](Store::PermanentStore& store) { store.stageIndex = c.stageIndex; });
    d.Frames(2);
    EXPECT_EQ(PadShown(*AreaOf<OilJack>(d.scene)), c.jack);
    EXPECT_EQ(PadShown(*AreaOf<OilChanger>(d.scene)), c.changer);
    EXPECT_EQ(PadShown(*AreaOf<PlayerShop>(d.scene)), c.playerShop);
    EXPECT_EQ(PadShown(*AreaOf<FactoryShop>(d.scene)), c.factoryShop);
  }
}

TEST(ContributionSites, StandingOnThePlayerShopsPadBuysTheNextPlayerGrade) {
  // The second stage sells player grade 2 for 300: speed 7, 12 units, stacks of 6.
  SandboxDriver d([](Store::PermanentStore& store) {
    store.stageIndex = 1;
    store.money = 1000;
  });
  ContributionArea* area = AreaOf<PlayerShop>(d.scene);
  ASSERT_NE(area, nullptr);
  auto* shop = static_cast<PlayerShop*>(area->contributeTarget.Get());
  PlayerShopModel& model = *shop->model;
  d.Frames(2);
  ASSERT_EQ(d.store().playerShop.grade, 0);
  ASSERT_EQ(shop->targetModel(), model.playerSpeedGrade2Model.Get());
  ASSERT_EQ(d.player->MaxStock(), 8);

  const auto& volume = *area->gameObject().GetComponent<engine::BoxCollider>();
  ASSERT_TRUE(d.WalkTo(area->transform().position(), [&] { return d.Touches(volume); }));
  bool paidInPart = false;  // the area took some of the price before the rest
  ASSERT_TRUE(d.StepUntil(
      [&] {
        paidInPart = paidInPart || (d.store().money > 700 && d.store().money < 1000);
        return d.store().playerShop.grade == 1;
      },
      8.0f));
  EXPECT_TRUE(paidInPart) << "in batches, faster and faster";
  EXPECT_EQ(d.store().money, 700) << "the price, booked by the area";
  EXPECT_EQ(d.store().playerShop.contributions, std::vector<int>{0})
      << "emptied and padded to the one entry of the price just paid";
  EXPECT_EQ(d.store().player.speedGrade, 0) << "the shoes are still in the air";
  engine::GameObject* copy = nullptr;
  for (engine::Transform* child : model.transform().children())
    if (child->gameObject().name() == model.playerSpeedGrade2Model->name() &&
        &child->gameObject() != model.playerSpeedGrade2Model.Get())
      copy = &child->gameObject();
  ASSERT_NE(copy, nullptr) << "a copy of the model on sale jumps to the character";
  engine::Ref<engine::GameObject> flying(copy);

  d.Frames(8);  // 0.27 s: the 0.2 s jump has landed
  EXPECT_FALSE(flying) << "gone on landing";
  EXPECT_EQ(d.store().player.speedGrade, 1);
  EXPECT_EQ(d.store().player.capacityGrade, 1);
  EXPECT_FLOAT_EQ(d.player->Speed(), 7.0f);
  EXPECT_EQ(d.player->MaxStock(), 12) << "the bigger backpack";
  EXPECT_EQ(d.player->MaxStackHeight(), 6);
  EXPECT_EQ(shop->targetModel(), nullptr) << "nothing more on sale in stage 2";
  d.store().Save(false);
  const auto saved =
      nlohmann::json::parse(d.prefs.store().GetString(Store::PermanentStore::PlayerPrefsKey));
  EXPECT_EQ(saved["playerShop"]["grade"], 1);
  EXPECT_EQ(saved["playerShop"]["contributions"], nlohmann::json::array({0}));
  EXPECT_EQ(saved["money"], 700);
}

}  // namespace
