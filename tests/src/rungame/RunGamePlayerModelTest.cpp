// The run-phase character's model: the animation of each state, the lean while flying, the worn
// jetpack of the saved grade and its flames.
#include "rungame/RunGamePlayerModel.h"

#include <gtest/gtest.h>

#include "data/store/PermanentStore.h"
#include "engine/anim/Animator.h"
#include "animation/HumanoidController.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "player/HumanAnimation.h"
#include "production/Jetpack.h"
#include "tests/src/support/TempPrefs.h"

namespace {

using RunGame::RunGamePlayerModel;
using State = RunGame::RunGamePlayerState;

// Fixture with a scene holding one model, its animator and a jetpack of two looks. The raw
// pointers refer to objects the scene owns, so they are valid only as long as the scene member.
class RunGamePlayerModelTest : public testing::Test {
 protected:
  RunGamePlayerModelTest() {
    prefs.Install(scene);
    scene.Emplace<engine::tween::TweenManager>();
    // Set before the scene is loaded, because the model picks its jetpack look from the saved
    // grade when it starts.
    Store::PermanentStore::Instance().player.jetpackGrade = 1;
    scene.Load("model", [this](engine::Scene& s) {
      auto& object = s.CreateGameObject("PlayerModel");
      animator = &object.AddComponent<engine::Animator>(HumanoidController::Build());
      auto& human = object.AddComponent<HumanAnimation>();
      human.controller = animator;
      auto& jetpackObject = s.CreateGameObject("Jetpack", &object.transform());
      auto& jetpack = jetpackObject.AddComponent<Jetpack>();
      // Two looks, indexed by grade: the saved grade 1 selects the second one, so the tests watch
      // flames[1] and a mix-up with index 0 would show.
      for (int grade = 0; grade < 2; ++grade) {
        auto& look = s.CreateGameObject("Grade", &jetpackObject.transform());
        auto& model = look.AddComponent<JetpackModel>();
        flames[grade] =
            &s.CreateGameObject("Flame", &look.transform()).AddComponent<engine::ParticleSystem>();
        flames[grade]->main().playOnAwake = false;  // as the shipped flames
        model.jetParticles.push_back(flames[grade]);
        jetpack.modelsByGrade.push_back(&model);
      }
      // Hidden at first, so that the start test can tell that the model itself switched the
      // jetpack on.
      jetpackObject.SetActive(false);
      human.jetpack = &jetpack;
      model = &object.AddComponent<RunGamePlayerModel>();
      model->humanAnimation = &human;
    });
    Frames(2);  // the model starts, then the jetpack look it showed
  }
  // Steps of 0.025 s: 4 frames are 0.1 s, and 10 frames are the quarter second a lean takes.
  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      scene.Step(0.025f);
  }
  // Euler angles may come back in the range 0 to 360, so a lean back is mapped to a negative
  // angle: 340 becomes 340 - 360 = -20, while 5 stays 5.
  float TiltX() const {
    const float x = model->transform().localEulerAngles().x;
    return x > 180.0f ? x - 360.0f : x;
  }

  testing_support::TempPrefs prefs;
  engine::Scene scene;
  engine::Animator* animator = nullptr;
  RunGamePlayerModel* model = nullptr;
  engine::ParticleSystem* flames[2] = {nullptr, nullptr};
};

TEST_F(RunGamePlayerModelTest, StartShowsTheJetpackOfTheSavedGradeWithItsFlamesOff) {
  const Jetpack& jetpack = *model->humanAnimation->jetpack;
  EXPECT_TRUE(jetpack.gameObject().activeSelf());
  EXPECT_EQ(jetpack.GetGrade(), 1);
  EXPECT_FALSE(flames[1]->isEmitting());
  model->SetJetEmission(true);
  EXPECT_TRUE(flames[1]->isEmitting());
  model->SetJetEmission(false);
  EXPECT_FALSE(flames[1]->isEmitting());
}

TEST_F(RunGamePlayerModelTest, EachStateDrivesItsAnimationParameters) {
  // No frame is stepped in this test, so each parameter and trigger is read just as SetPlayerState
  // left it.
  model->SetPlayerState(State::Running);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 10.0f);
  EXPECT_FALSE(animator->GetBool("Is Flying"));
  model->SetPlayerState(State::Jumping);
  EXPECT_TRUE(animator->GetTrigger(engine::Animator::StringToHash("Jump")));
  model->SetPlayerState(State::Landing1);
  EXPECT_TRUE(animator->GetTrigger(engine::Animator::StringToHash("Land")));
  model->SetPlayerState(State::Flying);
  EXPECT_TRUE(animator->GetBool("Is Flying"));
  model->SetPlayerState(State::Landed);
  EXPECT_FALSE(animator->GetBool("Is Flying"));
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f) << "stands after the landing pose";
  // Running puts Speed back to 10 first; otherwise the zero checked after Idling could be left
  // over from Landed.
  model->SetPlayerState(State::Running);
  model->SetPlayerState(State::Idling);
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
  EXPECT_TRUE(animator->GetTrigger(engine::Animator::StringToHash("Standby")));
}

TEST_F(RunGamePlayerModelTest, LeansBackTwentyDegreesInAQuarterSecondWhileFlying) {
  // Called every frame, as the runner does; only the change of flying starts a lean.
  for (int i = 0; i < 4; ++i) {
    model->SetPlayerState(State::Flying);
    Frames(1);
  }
  // In-out sine at 0.1 of 0.25 s: (1 - cos 0.4π) / 2 = 0.3455 of the way.
  EXPECT_NEAR(TiltX(), -6.91f, 0.01f);
  // Seven more frames make 11 in all, 0.275 s, one frame more than the lean needs. Repeating
  // Flying each frame must not restart it, or the angle would fall short of -20.
  for (int i = 0; i < 7; ++i) {
    model->SetPlayerState(State::Flying);
    Frames(1);
  }
  EXPECT_NEAR(TiltX(), -20.0f, 1e-3f);
  EXPECT_TRUE(model->isFlying());

  model->SetPlayerState(State::Landed);
  // Again 0.275 s, enough for the lean back to upright to finish, although Landed is set only
  // once.
  Frames(11);
  EXPECT_NEAR(TiltX(), 0.0f, 1e-3f);
  EXPECT_FALSE(model->isFlying());
}

}  // namespace
