// The factory shop: never contributable, so its area takes nothing and shows no balloon; its
// clerk is the one of the stage's character family.
#include "shop/FactoryShop.h"

#include <gtest/gtest.h>

#include "contribution/ContributionArea.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "shop/FactoryShopModel.h"
#include "tests/src/support/IdleField.h"
#include "tests/src/support/TestPlayer.h"
#include "ui/ContributionBalloon.h"
#include "ui/SmoothScaler.h"

namespace {

using testing_support::IdleField;

// Builds what a purchase would need, a player with money, an area and a balloon, so that the
// shop's own refusal is what keeps the money in place. The pointers are declared before the field
// because its callback fills them in.
TEST(FactoryShop, ItsAreaNeverShowsABalloonNorTakesMoneyFromAPlayerStandingInIt) {
  FactoryShop* shop = nullptr;
  ContributionBalloon* balloon = nullptr;
  IdleField field([&](engine::Scene& s, IdleGameController& idle) {
    Player& player = testing_support::AddTestPlayer(s, idle);
    player.gameObject().AddComponent<engine::SphereCollider>(engine::Vec3(0), 0.5f);
    shop = &s.CreateGameObject("FactoryShop").AddComponent<FactoryShop>();
    auto& balloonObject = s.CreateGameObject("Balloon");
    balloonObject.AddComponent<SmoothScaler>();
    balloon = &balloonObject.AddComponent<ContributionBalloon>();
    auto& a = s.CreateGameObject("Area");
    a.SetTag(ContributionArea::Tag);
    a.AddComponent<engine::BoxCollider>(engine::Vec3(0), engine::Vec3(3)).SetIsTrigger(true);
    auto& area = a.AddComponent<ContributionArea>();
    area.contributeTarget = shop;
    area.contributionUI = balloon;
  });
  // There must be money to take, or the unchanged amount below would prove nothing.
  field.store().money = 500;
  field.Seconds(3.0);
  // Grade and top grade are both 0, so there is no step that could be paid for.
  EXPECT_EQ(shop->Grade(), 0);
  EXPECT_EQ(shop->MaxGrade(), 0);
  EXPECT_FALSE(shop->IsContributable());
  EXPECT_FALSE(balloon->gameObject().activeSelf());
  EXPECT_EQ(field.store().money, 500);
  EXPECT_TRUE(field.store().factoryShop.contributions.empty()) << "its record is never touched";
}

TEST(FactoryShopModel, ShowsOnlyTheClerkOfTheCharacterFamily) {
  engine::Scene scene;
  FactoryShopModel* model = nullptr;
  {
    // The model is added before its clerks exist and gets them afterwards, so the scope holds
    // until all four are set. The braces close it before the scene's first step.
    engine::Scene::BuildScope build(scene);
    auto& root = scene.CreateGameObject("Clerks");
    model = &root.AddComponent<FactoryShopModel>();
    model->clerkModel = &scene.CreateGameObject("Clerk", &root.transform());
    model->clerkModelVariant1 = &scene.CreateGameObject("Job", &root.transform());
    model->clerkModelVariant2 = &scene.CreateGameObject("Farm", &root.transform());
    model->clerkModelVariant3 = &scene.CreateGameObject("Cartoon", &root.transform());
  }
  // Joins the names of all active clerks. Comparing with a single name thus also proves the other
  // three hidden: two visible clerks would give "ClerkFarm", none an empty string.
  auto shown = [&] {
    std::string names;
    for (auto* clerk : {model->clerkModel.Get(), model->clerkModelVariant1.Get(),
                        model->clerkModelVariant2.Get(), model->clerkModelVariant3.Get()})
      if (clerk->activeSelf()) names += clerk->name();
    return names;
  };
  scene.Step(0.02f);
  EXPECT_EQ(shown(), "Clerk") << "the default family";
  model->ShowClerkOf(HumanVariant::Variant2PolyFarm);
  EXPECT_EQ(shown(), "Farm");
  model->ShowClerkOf(HumanVariant::Variant3CartoonPeople);
  EXPECT_EQ(shown(), "Cartoon");
  try {
    // A value without a clerk is rejected with the parameter's name instead of leaving the display
    // as it was.
    model->ShowClerkOf(static_cast<HumanVariant>(4));
    ADD_FAILURE() << "no exception";
  } catch (const engine::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "variant");
  }
}

}  // namespace
