// The order in which the scene calls components, counted frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

using engine::Behaviour;
using engine::GameObject;
using engine::Scene;

using Journal = std::vector<std::string>;

// Records every callback as "<object>.<callback>".
class Recorder : public Behaviour {
 public:
  // The journal is held by reference and has to outlive the recorder. The tests declare it before
  // the scene, so it is destroyed after the scene.
  explicit Recorder(Journal& journal) : journal_(journal) {}
  int updates = 0;
  int fixedUpdates = 0;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  // Fixed steps are counted but not written to the journal, because their number depends on frame
  // length and would otherwise show up in every exact journal comparison.
  void FixedUpdate() override { ++fixedUpdates; }
  void Update() override {
    ++updates;
    Note("Update");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

 private:
  // The object's name is read at the time of the call, so entries from several recorders sharing
  // one journal can be told apart.
  void Note(const char* what) { journal_.push_back(gameObject().name() + "." + what); }
  Journal& journal_;
};

class Thrower : public Behaviour {
 protected:
  void Update() override { throw std::runtime_error("boom"); }
};

// Load first runs the whole builder and only then wakes the objects, each getting Awake and
// OnEnable as a pair in creation order. The first Step then goes phase by phase: all Starts, all
// Updates, all LateUpdates. C is a child of B, which changes nothing in this order.
TEST(Lifecycle, CreationStepRunsForTheWholeSceneBeforeAnyStart) {
  Journal j;
  Scene scene;
  scene.Load("test", [&](Scene& s) {
    s.CreateGameObject("A").AddComponent<Recorder>(j);
    auto& b = s.CreateGameObject("B");
    b.AddComponent<Recorder>(j);
    s.CreateGameObject("C", &b.transform()).AddComponent<Recorder>(j);
    EXPECT_TRUE(j.empty()) << "nothing is called while the scene is being built";
  });
  EXPECT_EQ(j,
            (Journal{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable"}));
  j.clear();
  scene.Step(0.02f);
  EXPECT_EQ(j, (Journal{"A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "C.Update",
                        "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"}));
}

// The first Step uses up Start, so the journal after reactivation shows OnEnable followed directly
// by Update. Start belongs to the component's life, not to each activation.
TEST(Lifecycle, EnableOnEveryActivationAndInactiveObjectsGetNoCalls) {
  Journal j;
  Scene scene;
  Recorder* r = nullptr;
  scene.Load("test", [&](Scene& s) { r = &s.CreateGameObject("A").AddComponent<Recorder>(j); });
  scene.Step(0.02f);
  j.clear();

  r->gameObject().SetActive(false);
  scene.Step(0.02f);
  r->gameObject().SetActive(true);
  scene.Step(0.02f);
  EXPECT_EQ(j, (Journal{"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"}));

  j.clear();
  // Disabling the component, with its object still active, also gives OnDisable and stops Update.
  r->SetEnabled(false);
  const int before = r->updates;
  scene.Step(0.02f);
  EXPECT_EQ(r->updates, before);
  EXPECT_EQ(j, (Journal{"A.OnDisable"}));
}

// The child itself is never deactivated; its inactive parent alone holds back Awake. Activating
// the parent wakes the child within the SetActive call, before any Step, while Start still waits
// for the next frame.
TEST(Lifecycle, ObjectBuiltInactiveWakesOnFirstActivation) {
  Journal j;
  Scene scene;
  GameObject* parent = nullptr;
  scene.Load("test", [&](Scene& s) {
    parent = &s.CreateGameObject("P");
    // The parent goes inactive before the child exists, so there is no moment at which the child
    // is active.
    parent->SetActive(false);
    s.CreateGameObject("C", &parent->transform()).AddComponent<Recorder>(j);
  });
  scene.Step(0.02f);
  EXPECT_TRUE(j.empty());
  parent->SetActive(true);
  EXPECT_EQ(j, (Journal{"C.Awake", "C.OnEnable"}));
  scene.Step(0.02f);
  // Entries 0 and 1 are the Awake and OnEnable checked above. at() throws when the entry is not
  // there, where operator[] would read past the end.
  EXPECT_EQ(j.at(2), "C.Start");
}

// Destroy only marks the object. The following Step skips Update for it, then calls OnDisable and
// OnDestroy, the parent before its child, and frees both.
TEST(Lifecycle, DestroyHappensAtTheEndOfTheFrame) {
  Journal j;
  Scene scene;
  GameObject* a = nullptr;
  scene.Load("test", [&](Scene& s) {
    a = &s.CreateGameObject("A");
    a->AddComponent<Recorder>(j);
    s.CreateGameObject("Child", &a->transform()).AddComponent<Recorder>(j);
  });
  scene.Step(0.02f);
  // The raw pointer a dangles once the object is freed. The Ref notices this: it turns false, and
  // using it throws instead of reaching freed memory.
  engine::Ref<GameObject> ref(a);
  scene.Destroy(*a);
  EXPECT_TRUE(ref) << "the object lives until the end of the frame";
  j.clear();
  scene.Step(0.02f);
  EXPECT_EQ(j, (Journal{"A.OnDisable", "A.OnDestroy", "Child.OnDisable", "Child.OnDestroy"}))
      << "a destroyed object gets no further Update";
  EXPECT_FALSE(ref);
  EXPECT_EQ(scene.objects().size(), 0u);
  EXPECT_THROW(ref->name(), engine::MissingReferenceException);
}

// Outside Load there is no builder to wait for, so AddComponent itself calls Awake and OnEnable
// before it returns.
TEST(Lifecycle, ComponentsAddedToLiveObjectsWakeAtOnceAndStartNextFrame) {
  Journal j;
  Scene scene;
  auto& go = scene.CreateGameObject("A");
  go.AddComponent<Recorder>(j);
  EXPECT_EQ(j, (Journal{"A.Awake", "A.OnEnable"}));
  scene.Step(0.02f);
  EXPECT_EQ(j.at(2), "A.Start");
}

TEST(Lifecycle, AnExceptionInOneCallbackIsLoggedAndTheFrameGoesOn) {
  Journal j;
  Scene scene;
  Recorder* after = nullptr;
  scene.Load("test", [&](Scene& s) {
    // The throwing object is created first, so its Update runs ahead of the good one's. In the
    // other order the test would pass even if the exception ended the frame.
    s.CreateGameObject("Bad").AddComponent<Thrower>();
    after = &s.CreateGameObject("Good").AddComponent<Recorder>(j);
  });
  // The capture has to exist before the Step that logs. The expected text names both the callback
  // and the object.
  engine::LogCapture log;
  scene.Step(0.02f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Update of 'Bad': boom"));
  EXPECT_EQ(after->updates, 1);
}

TEST(Lifecycle, ApplicationPauseReachesActiveBehaviours) {
  Journal j;
  Scene scene;
  scene.Load("test", [&](Scene& s) { s.CreateGameObject("A").AddComponent<Recorder>(j); });
  scene.Step(0.02f);
  j.clear();
  // The calls arrive within SendApplicationPause itself; no Step is needed to deliver them.
  scene.SendApplicationPause(true);
  scene.SendApplicationPause(false);
  EXPECT_EQ(j, (Journal{"A.Pause", "A.Resume"}));
}

// Time left over from one frame carries into the next. The first 0.05 s gives two steps and leaves
// 0.01 s, the second makes 0.06 s and gives three. The 5 s frame is cut to about 0.333 s, which
// holds 16 whole steps of 0.02 s.
TEST(Lifecycle, FixedStepsFollowAccumulatedScaledTime) {
  Journal j;
  Scene scene;
  Recorder* r = nullptr;
  scene.Load("test", [&](Scene& s) { r = &s.CreateGameObject("A").AddComponent<Recorder>(j); });
  struct Case {
    float frame;
    float scale;
    int expectedFixed;
  };
  // 0.05 s frames at 0.02 s steps: 2, 3, 2, 3 ... ; time scale 0 stops them; a 5 s frame is cut to
  // 1/3 s.
  for (const Case& c :
       {Case{0.05f, 1, 2}, Case{0.05f, 1, 3}, Case{0.05f, 0, 0}, Case{5.0f, 1, 16}}) {
    scene.time().SetTimeScale(c.scale);
    // The cases share one scene and its leftover time, so their order matters, and each one
    // compares only the steps added by its own frame.
    const int before = r->fixedUpdates;
    scene.Step(c.frame);
    EXPECT_EQ(r->fixedUpdates - before, c.expectedFixed)
        << "frame " << c.frame << " scale " << c.scale;
  }
  // Neither the time scale of 0 nor the cut applies to unscaled time: 3 × 0.05 + 5 = 5.15.
  EXPECT_NEAR(scene.time().unscaledTime(), 5.15, 1e-6);
}

}  // namespace
