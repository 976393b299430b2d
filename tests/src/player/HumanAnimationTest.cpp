// The humanoid model: the hop with which the shop's jetpack lands on the back at stage clear.
#include "player/HumanAnimation.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/store/ConfigStore.h"
#include "engine/physics/Rigidbody.h"
#include "player/Player.h"
#include "player/PlayerMove.h"
#include "production/Jetpack.h"
#include "sound/Sound.h"
#include "tests/src/support/IdleField.h"

namespace {

using engine::Vec3;
using testing_support::IdleField;

// A jetpack with three grade models under a new object.
Jetpack& AddJetpack(engine::Scene& s, const char* name, engine::Transform* parent) {
  // A null parent puts the jetpack at the top level of the scene, as for the one in the shop.
  auto& go = s.CreateGameObject(name, parent);
  auto& jetpack = go.AddComponent<Jetpack>();
  for (int g = 0; g < 3; ++g)
    jetpack.modelsByGrade.emplace_back(
        s.CreateGameObject("Grade" + std::to_string(g), &go.transform())
            .AddComponent<JetpackModel>());
  return jetpack;
}

// Sets up a player whose model wears one jetpack while a second stands in the shop. The field is a
// member, so its scene is complete before SetUp attaches the sound to it, and TearDown shuts the
// sound down while that scene still exists.
class CarryJetpackTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fresh configuration has sound off, and the landing is recognised by its sound effect.
    Store::ConfigStore::Instance().soundEnabled = true;
    // The silent device lets channels report that they are playing without any audio hardware.
    Sound::Attach(field.scene, engine::Resources(testing_support::ShippedResources()),
                  engine::AudioDevice::OpenSilent());
  }
  void TearDown() override { Sound::Shutdown(); }

  // The grade models shown, by index.
  static std::vector<bool> Shown(const Jetpack& jetpack) {
    std::vector<bool> shown;
    for (const auto& m : jetpack.modelsByGrade)
      shown.push_back(m->gameObject().activeSelf());
    return shown;
  }
  bool Item3IsPlaying() const {
    // No channel counts as not playing, which is the case before the effect is first used.
    auto channel = Sound::SEChannel(static_cast<int>(SE::Item3));
    return channel && channel->isPlaying();
  }

  // These pointers must stay above the field. Members are initialized in the order of declaration,
  // and the field's build function fills them in; declared below it, they would be reset to null
  // afterwards.
  Player* player = nullptr;
  HumanAnimation* model = nullptr;
  Jetpack* worn = nullptr;  // on the model's back
  Jetpack* shop = nullptr;  // on display at the shop
  IdleField field{[this](engine::Scene& s, IdleGameController& idle) {
    auto& p = s.CreateGameObject("Player");
    p.transform().SetPosition({3, 0, 0});
    // The player is moved and turned, and the shop's jetpack has its own turn and scale, so world
    // and local poses differ and a mix-up of the two would show.
    p.transform().SetRotation(engine::math::Euler(0, 30, 0));
    p.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    auto& move = p.AddComponent<PlayerMove>();
    player = &p.AddComponent<Player>();
    player->playerMove = &move;
    idle.player = player;
    model = &s.CreateGameObject("Model", &p.transform()).AddComponent<HumanAnimation>();
    player->modelNormal1 = model;
    worn = &AddJetpack(s, "WornJetpack", &model->transform());
    worn->transform().SetLocalPosition({0, 1.2f, -0.5f});
    worn->transform().SetLocalRotation(engine::math::Euler(0, 180, 0));
    worn->transform().SetLocalScale(Vec3(0.8f));
    model->jetpack = worn;
    shop = &AddJetpack(s, "ShopJetpack", nullptr);
    shop->transform().SetPosition({10, 0, 5});
    shop->transform().SetRotation(engine::math::Euler(0, 90, 0));
    shop->transform().SetLocalScale(Vec3(2.0f));
  }};
};

TEST_F(CarryJetpackTest, TheShopsJetpackHopsOntoTheBackAndTheWornOneShowsItsGrade) {
  ASSERT_EQ(player->activeModel(), model);
  EXPECT_FALSE(worn->gameObject().activeSelf()) << "the model is shown without its jetpack";
  // A grade other than the lowest, so that its transfer to the worn jetpack can be seen.
  shop->SetGrade(2);
  const Vec3 from = shop->transform().position();

  player->CarryJetpack(*shop);
  EXPECT_EQ(shop->transform().parent(), &model->transform());
  EXPECT_NEAR(glm::distance(shop->transform().position(), from), 0.0f, 1e-4f)
      << "its world pose is kept";
  // Taken after the change of parent, since the hop is measured in the model's local space from
  // here on.
  const Vec3 start = shop->transform().localPosition();

  // Halfway through the 0.55 s hop it is 3 above the straight path to the back.
  field.Seconds(0.275, 0.005f);
  EXPECT_NEAR(shop->transform().localPosition().y, (start.y + 1.2f) / 2 + 3.0f, 0.05f);
  field.Seconds(0.2, 0.005f);
  EXPECT_TRUE(shop->gameObject().activeSelf()) << "still on its way at 0.475 s";
  EXPECT_FALSE(worn->gameObject().activeSelf());
  EXPECT_FALSE(Item3IsPlaying());

  // Brings the total to 0.575 s, just past the end of the hop.
  field.Seconds(0.1, 0.005f);
  const auto& t = shop->transform();
  // The flown jetpack ends exactly on the worn one's local position, rotation and scale, so
  // exchanging one for the other causes no visible jump.
  EXPECT_NEAR(glm::distance(t.localPosition(), Vec3(0, 1.2f, -0.5f)), 0.0f, 1e-4f);
  EXPECT_NEAR(engine::math::Angle(t.localRotation(), engine::math::Euler(0, 180, 0)), 0.0f, 0.01f);
  EXPECT_NEAR(glm::distance(t.localScale(), Vec3(0.8f)), 0.0f, 1e-4f);
  EXPECT_FALSE(shop->gameObject().activeSelf()) << "the flown one is hidden";
  EXPECT_TRUE(worn->gameObject().activeSelf()) << "the worn one is shown instead";
  EXPECT_EQ(worn->GetGrade(), 2);
  EXPECT_EQ(Shown(*worn), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(Item3IsPlaying());
}

}  // namespace
