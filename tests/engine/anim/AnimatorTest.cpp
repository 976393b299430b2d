// Animator: parameters by id and name, triggers, state save and restore, transitions and hooks.
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorController;

// Two states: "A" (loop, 1 s) and "B" (once, 2 s); "Go" moves A to B, B returns at its end.
std::shared_ptr<AnimatorController> TwoStates() {
  auto c = std::make_shared<AnimatorController>("test");
  // One bone is enough here: state A writes slot 0, and the pose test binds its bone to that same
  // index.
  c->SetBoneCount(1);
  c->AddFloat("F", 0.5f);
  c->AddInt("I", 3);
  c->AddBool("B", true);
  c->AddTrigger("Go");
  // The pose puts the playback time itself into the x offset, so a test can read how far A has
  // played from the position of the bound bone.
  c->AddState("A", 1.0f, true, [](const Animator&, float t, engine::Pose& p) {
    p.SetOffset(0, {t, 0, 0});
  });
  c->AddState("B", 2.0f, false);
  // A zero duration leaves no blend to wait for, so B is already the current state after the frame
  // that takes the transition. With a longer one the tests would have to look at the next state as
  // well.
  c->AddTransition("A", "B", {AnimatorCondition::If("Go")}).duration = 0.0f;
  c->AddTransition("B", "A").duration = 0.0f;
  return c;
}

// Holds a scene with one animator on the two-state controller. The animator pointer refers to a
// component that lives in the scene, so it is only good as long as the scene member is.
struct AnimatorFixture : ::testing::Test {
  AnimatorFixture() {
    scene.Emplace<engine::AnimatorSystem>();
    animator = &scene.CreateGameObject("Model").AddComponent<Animator>(TwoStates());
  }
  // Steps the scene by a fixed time, which keeps the expected times exact: Frames(5) plays 0.5 s
  // at normal speed.
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i)
      scene.Step(dt);
  }
  engine::Scene scene;
  Animator* animator = nullptr;
};

TEST(AnimatorHash, IsStableAndDistinguishesNames) {
  EXPECT_EQ(Animator::StringToHash("Speed"), Animator::StringToHash("Speed"));
  EXPECT_NE(Animator::StringToHash("Speed"), Animator::StringToHash("speed"));
  // 2166136261 is above the largest 32-bit int, so the cast wraps it to -2128831035. Hashes are
  // signed ids and can be negative; code must not treat a negative id as an error value.
  EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
}

TEST_F(AnimatorFixture, ParametersStartAtDefaultsAndAreReachableByIdOrName) {
  EXPECT_FLOAT_EQ(animator->GetFloat("F"), 0.5f);
  EXPECT_EQ(animator->GetInteger("I"), 3);
  EXPECT_TRUE(animator->GetBool("B"));
  animator->SetFloat(Animator::StringToHash("F"), 2.0f);
  animator->SetInteger("I", -4);
  animator->SetBool("B", false);
  EXPECT_FLOAT_EQ(animator->GetFloat("F"), 2.0f);
  EXPECT_EQ(animator->GetInteger(Animator::StringToHash("I")), -4);
  EXPECT_FALSE(animator->GetBool("B"));
}

TEST_F(AnimatorFixture, UnknownOrMismatchedParametersWarnOnceAndChangeNothing) {
  engine::LogCapture cap;
  for (int i = 0; i < 3; ++i) {  // callers set parameters every frame
    animator->SetFloat("Missing", 1.0f);
    animator->SetFloat("I", 9.0f);
  }
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "Parameter 'Missing' does not exist"));
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "type mismatch: 'I'"));
  // Three rounds of two bad calls make six, but only two warnings are expected: one for the
  // missing name and one for the wrong type. This keeps a mistake made in every frame from
  // flooding the log.
  EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 2);
  EXPECT_EQ(animator->GetInteger("I"), 3);
}

TEST_F(AnimatorFixture, ATriggerIsConsumedByOneTransition) {
  Frames(1);
  animator->SetTrigger("Go");
  Frames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("B"));
  // Taking the transition clears the trigger, so it reads false after the same frame that moved
  // the animator to B.
  EXPECT_FALSE(animator->GetTrigger(Animator::StringToHash("Go")));
  // B starts at time 0 in the frame that enters it, so 20 frames of 0.1 s bring it to 2 s and 21
  // are sure to pass its end.
  Frames(21);  // B ends after 2 s and returns to A; the used trigger does not send it back
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
  // Gives a leftover trigger time to show itself: A would move to B on the next frame if "Go" were
  // still set.
  Frames(5);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
}

TEST_F(AnimatorFixture, ResetTriggerCancelsAPendingTrigger) {
  // No frame runs between the two calls, so the trigger is still pending when it is reset and no
  // transition has had a chance to use it.
  animator->SetTrigger("Go");
  animator->ResetTrigger("Go");
  Frames(2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
}

TEST_F(AnimatorFixture, StateInfoSavedFromOneAnimatorResumesOnAnother) {
  animator->SetTrigger("Go");
  // The first of the six frames takes the transition and leaves B at 0. The other five add 0.1 s
  // each, so 0.5 s of 2 s gives a normalized time of 0.25.
  Frames(6);  // into B, 0.5 s of 2 s played
  const engine::AnimatorStateInfo saved = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(saved.shortNameHash, Animator::StringToHash("B"));
  EXPECT_NEAR(saved.normalizedTime, 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(saved.length, 2.0f);
  EXPECT_FALSE(saved.loop);

  // The second animator gets a controller of its own from another TwoStates() call. Nothing is
  // shared between the two, so the name hash and the normalized time must be enough to resume.
  Animator& other = scene.CreateGameObject("Other").AddComponent<Animator>(TwoStates());
  // Stops the test here if the state is missing, since Play only warns about an unknown state and
  // the checks below would then compare the wrong one.
  ASSERT_TRUE(other.HasState(0, saved.shortNameHash));
  other.Play(saved.shortNameHash, 0, saved.normalizedTime);
  // Read without stepping the scene: Play changes the state and its time at once, not at the next
  // frame.
  const engine::AnimatorStateInfo resumed = other.GetCurrentAnimatorStateInfo(0);
  EXPECT_EQ(resumed.shortNameHash, saved.shortNameHash);
  EXPECT_FLOAT_EQ(resumed.normalizedTime, saved.normalizedTime);
}

TEST_F(AnimatorFixture, HasStateIsFalseForAForeignStateAndPlayIgnoresIt) {
  auto foreign = std::make_shared<AnimatorController>("foreign");
  foreign->AddState("Elsewhere", 1.0f, true);
  Animator& stranger = scene.CreateGameObject("Stranger").AddComponent<Animator>(foreign);
  const int hash = stranger.GetCurrentAnimatorStateInfo(0).shortNameHash;
  EXPECT_FALSE(animator->HasState(0, hash));
  EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("A")));
  // Asking about a layer that does not exist answers false, even for a known state, whereas Play
  // and GetCurrentAnimatorStateInfo throw for such a layer.
  EXPECT_FALSE(animator->HasState(1, Animator::StringToHash("A")));
  engine::LogCapture cap;
  animator->Play(hash, 0, 0.5f);
  // The refused Play leaves the current state alone. No frame has run in this test either, so the
  // default state is already reported before the first step.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("A"));
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "could not be found"));
}

TEST_F(AnimatorFixture, OnlyLayerZeroExists) {
  EXPECT_THROW(animator->GetCurrentAnimatorStateInfo(1), engine::ArgumentOutOfRangeException);
  // "A" is a known state, so the layer index alone causes the exception. An unknown state on layer
  // 0 gives only a warning.
  EXPECT_THROW(animator->Play(Animator::StringToHash("A"), 2), engine::ArgumentOutOfRangeException);
}

TEST_F(AnimatorFixture, SpeedScalesPlaybackAndADisabledAnimatorHolds) {
  Frames(1);
  animator->SetSpeed(2.0f);
  Frames(2);  // 0.2 s at double speed
  // A lasts 1 s, so normalized time equals seconds here: 0.1 at normal speed plus 2 x 0.1 x 2
  // makes 0.5.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
  animator->SetEnabled(false);
  Frames(3);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
  animator->SetEnabled(true);
  // Playback goes on from where it was held, with the speed still at 2: 0.5 + 0.1 x 2 = 0.7.
  // Disabling resets neither the time nor the speed.
  Frames(1);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-4f);
}

TEST_F(AnimatorFixture, EntryHooksFireForTheDefaultStateAndEveryStateEntered) {
  std::vector<int> entered;
  // Subscribing before the first frame matters, because the hook for the default state fires
  // during that frame and not when the animator is added.
  animator->OnStateEntered.Subscribe([&](int hash) { entered.push_back(hash); });
  Frames(1);
  animator->SetTrigger("Go");
  Frames(1);
  // No frame follows this call, so the third entry shows that Play fires the hook itself.
  animator->Play("A", 0, 0.0f);
  EXPECT_EQ(entered, (std::vector<int>{Animator::StringToHash("A"), Animator::StringToHash("B"),
                                       Animator::StringToHash("A")}));
}

TEST_F(AnimatorFixture, PoseIsWrittenToTheBoundBoneRelativeToItsRest) {
  auto& bone = scene.CreateGameObject("Bone", &animator->transform());
  // The bone gets its height before it is bound, and this is the rest the pose is added to: y
  // stays 2 while x follows the playback time.
  bone.transform().SetLocalPosition({0, 2, 0});
  animator->BindBone(0, bone.transform());
  Frames(4);  // A's pose puts the bone t along x
  EXPECT_NEAR(bone.transform().localPosition().x, 0.4f, 1e-4f);
  EXPECT_FLOAT_EQ(bone.transform().localPosition().y, 2.0f);
}

// One looping state that turns bone 0 about x by the "Angle" parameter and lifts it by 1.
struct HeldPose : ::testing::Test {
  HeldPose() {
    scene.Emplace<engine::AnimatorSystem>();
    auto c = std::make_shared<AnimatorController>("held");
    c->SetBoneCount(1);
    c->AddFloat("Angle", 30.0f);
    // The parameter is read inside the pose function, so a new "Angle" shows at the next
    // evaluation without any change of state. The playback time is ignored, which keeps the pose
    // constant while the parameter is.
    c->AddState("Hold", 1.0f, true, [](const Animator& a, float, engine::Pose& p) {
      p.SetRotation(0, a.GetFloat("Angle"), 0.0f, 0.0f);
      p.SetOffset(0, {0, 1, 0});
    });
    animator = &scene.CreateGameObject("M").AddComponent<Animator>(c);
    bone = &scene.CreateGameObject("Bone", &animator->transform()).transform();
    bone->SetLocalPosition({0, 2, 0});
    animator->BindBone(0, *bone);
  }
  engine::Scene scene;
  Animator* animator = nullptr;
  engine::Transform* bone = nullptr;
};

TEST_F(HeldPose, ABoneMovedByHandIsPutBackByTheNextEvaluation) {
  scene.Step(0.1f);
  // The second step evaluates the same pose again. Skipping the write merely because the pose did
  // not change would leave the bone where the hand put it in the next step.
  scene.Step(0.1f);
  bone->SetLocalPosition({5, 5, 5});
  bone->SetLocalEulerAngles({0, 90, 0});
  scene.Step(0.1f);
  // The rest height 2 plus the pose's lift of 1 gives y = 3, with nothing left of the 5s.
  EXPECT_EQ(bone->localPosition(), engine::Vec3(0, 3, 0));
  EXPECT_NEAR(bone->localEulerAngles().x, 30.0f, 1e-3f);
  EXPECT_NEAR(bone->localEulerAngles().y, 0.0f, 1e-3f);
}

TEST_F(HeldPose, AnglesThatChangeAndComeBackTurnTheBoneEachTime) {
  // The list holds a repeated angle and several returns to 30, so comparing with an outdated angle
  // would show up. All values stay below 90 degrees, where the x angle reads back as it was set.
  for (const float angle : {30.0f, 60.0f, 60.0f, 30.0f, 80.0f, 30.0f}) {
    animator->SetFloat("Angle", angle);
    scene.Step(0.1f);
    EXPECT_NEAR(bone->localEulerAngles().x, angle, 1e-3f) << angle;
  }
}

// From "A", with "X" and "Y" both set: which state one frame leads to, by how the transitions
// that could fire were added.
TEST(AnimatorTransitions, AnyStateOnesComeFirstThenTheStatesOwnInTheOrderAdded) {
  struct Case {
    const char* name;
    void (*add)(AnimatorController&);
    const char* reached;
  };
  // X and Y are both true in each case, so the outcome depends only on which transitions leave A
  // and on their order. Example: "own before any-state" adds A to B first, yet C is reached
  // because any-state transitions are tried before the state's own.
  const Case cases[] = {
      {"own before any-state",
       [](AnimatorController& c) {
         c.AddTransition("A", "B", {AnimatorCondition::If("X")});
         c.AddAnyStateTransition("C", {AnimatorCondition::If("Y")});
       },
       "C"},
      {"two own, B first",
       [](AnimatorController& c) {
         c.AddTransition("A", "B", {AnimatorCondition::If("X")});
         c.AddTransition("A", "C", {AnimatorCondition::If("Y")});
       },
       "B"},
      {"two own, C first",
       [](AnimatorController& c) {
         c.AddTransition("A", "C", {AnimatorCondition::If("Y")});
         c.AddTransition("A", "B", {AnimatorCondition::If("X")});
       },
       "C"},
      {"another state's first",
       [](AnimatorController& c) {
         c.AddTransition("B", "C", {AnimatorCondition::If("Y")});
         c.AddTransition("A", "B", {AnimatorCondition::If("X")});
       },
       "B"},
      {"any-state to itself is skipped",
       [](AnimatorController& c) {
         // The animator is already in A, so this transition is passed over and the search goes on
         // to A's own, which leads to B.
         c.AddAnyStateTransition("A", {AnimatorCondition::If("Y")});
         c.AddTransition("A", "B", {AnimatorCondition::If("X")});
       },
       "B"},
  };
  for (const Case& k : cases) {
    engine::Scene scene;
    scene.Emplace<engine::AnimatorSystem>();
    auto c = std::make_shared<AnimatorController>("order");
    // Bools stay set when a transition uses them, unlike triggers, so both conditions hold
    // throughout the step.
    c->AddBool("X", true);
    c->AddBool("Y", true);
    for (const char* state : {"A", "B", "C"})
      c->AddState(state, 1.0f, true);
    k.add(*c);
    auto& a = scene.CreateGameObject("M").AddComponent<Animator>(c);
    scene.Step(0.1f);
    // The cases leave the transition duration at its default, so after one frame the target may be
    // current already or still fading in as the next state. Either counts as reached.
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName(k.reached) ||
                a.GetNextAnimatorStateInfo(0).IsName(k.reached))
        << k.name;
  }
}

TEST(AnimatorCrossFade, BlendsPosesOverTheTransitionDuration) {
  engine::Scene scene;
  scene.Emplace<engine::AnimatorSystem>();
  auto c = std::make_shared<AnimatorController>("fade");
  c->SetBoneCount(1);
  c->AddBool("On");
  // Off has no pose function, so it leaves the bone at its rest height of 0 and the blend runs
  // from 0 to 1.
  c->AddState("Off", 1.0f, true);
  c->AddState("Up", 1.0f, true, [](const Animator&, float, engine::Pose& p) {
    p.SetOffset(0, {0, 1, 0});
  });
  c->AddTransition("Off", "Up", {AnimatorCondition::If("On")}).duration = 0.4f;
  auto& a = scene.CreateGameObject("M").AddComponent<Animator>(c);
  auto& bone = scene.CreateGameObject("Bone", &a.transform());
  a.BindBone(0, bone.transform());
  scene.Step(0.1f);
  a.SetBool("On", true);
  scene.Step(0.1f);  // the fade starts
  EXPECT_TRUE(a.IsInTransition(0));
  // The frame that started the fade added nothing to it, so the progress is now 0.2 / 0.4 = 0.5
  // and the bone is lifted by half of 1.
  scene.Step(0.2f);  // half way
  EXPECT_NEAR(bone.transform().localPosition().y, 0.5f, 1e-4f);
  // Brings the fade to its full 0.4 s. It ends within this step, so Up is current and its pose has
  // full weight.
  scene.Step(0.2f);
  EXPECT_FALSE(a.IsInTransition(0));
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Up"));
  EXPECT_NEAR(bone.transform().localPosition().y, 1.0f, 1e-4f);
}

}  // namespace
