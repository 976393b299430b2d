// Objects, queries, prefabs and scene loading.
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Prefab;
using engine::Ref;
using engine::Scene;
using engine::Vec3;

// Adds nothing to Behaviour: the queries below only need a component type of their own to look
// for.
class Tagged : public engine::Behaviour {};

// Load keeps the builder and Reload runs it again, which is what builds counts. A Ref reads as
// false once its object is destroyed, so the test can ask about objects that are gone.
TEST(Scene, ReloadKeepsOnlyObjectsMarkedToSurvive) {
  Scene scene;
  int builds = 0;
  Ref<GameObject> kept, dropped;
  scene.Load("main", [&](Scene& s) {
    ++builds;
    auto& d = s.CreateGameObject("Level");
    dropped = &d;
    // Only the first build makes the survivor. Made on each build, a second Audio would join the
    // kept one and the final count would be 3.
    if (builds == 1) {
      auto& k = s.CreateGameObject("Audio");
      s.DontDestroyOnLoad(k);
      kept = &k;
    }
  });
  scene.Step(0.02f);
  // Copied before the reload because the builder points dropped at the new Level. This copy goes
  // on following the old one.
  Ref<GameObject> firstLevel = dropped;
  scene.Reload();
  EXPECT_EQ(builds, 2);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(firstLevel);
  EXPECT_TRUE(dropped);
  // The kept Audio and the rebuilt Level.
  EXPECT_EQ(scene.objects().size(), 2u);
}

TEST(Scene, ReloadAskedDuringAFrameHappensAtItsEnd) {
  Scene scene;
  int builds = 0;
  scene.Load("main", [&](Scene& s) {
    ++builds;
    s.CreateGameObject("Level");
  });
  scene.Reload();  // outside a frame: at once
  EXPECT_EQ(builds, 2);
  struct Reloader : engine::Behaviour {
    // R is not marked to survive, so a reload carried out right here would destroy the behaviour
    // whose Update is still running.
    void Update() override { scene().Reload(); }
  };
  scene.CreateGameObject("R").AddComponent<Reloader>();
  scene.Step(0.02f);  // Start only; Update next frame
  scene.Step(0.02f);
  // The reload takes R away as well, so the request is made once and builds goes from 2 to 3,
  // however many frames follow.
  EXPECT_EQ(builds, 3);
}

// A prefab is a name plus a function that fills in a fresh root. Each Instantiate runs that
// function again, so two instances share no objects.
TEST(Scene, PrefabsBuildFreshTreesAndCopiesComeFromTheSamePrefab) {
  Scene scene;
  auto prefab = Prefab::Make("Canister", [](GameObject& root) {
    root.SetTag("Collectable");
    root.AddComponent<Tagged>();
    // The child is created in the scene the root belongs to and hung under the root, so its local
    // offset moves with each instance.
    root.scene().CreateGameObject("Cap", &root.transform()).transform().SetLocalPosition({0, 1, 0});
  });
  auto& parent = scene.CreateGameObject("Pile");
  parent.transform().SetPosition({10, 0, 0});
  auto& a = scene.Instantiate(prefab, &parent.transform());
  // Given an object instead of a prefab, Instantiate goes back to the prefab that object came
  // from, which is why b reports the same source.
  auto& b = scene.Instantiate(a, nullptr);
  EXPECT_EQ(a.name(), "Canister");
  // Pile stands at x 10 and the root sits at its origin, so Cap's local (0, 1, 0) becomes (10, 1,
  // 0) in the world.
  EXPECT_EQ(a.transform().Find("Cap")->position(), Vec3(10, 1, 0));
  EXPECT_EQ(b.sourcePrefab(), prefab);
  EXPECT_NE(&b, &a);
  // One per root: the builder tags the root and leaves Cap untagged.
  EXPECT_EQ(scene.FindGameObjectsWithTag("Collectable").size(), 2u);
  auto& plain = scene.CreateGameObject("Plain");
  // Plain was not made from a prefab, so there is nothing to build a copy from.
  EXPECT_THROW(scene.Instantiate(plain), engine::InvalidOperationException);
}

TEST(Scene, FindSkipsInactiveAndDestroyedObjects) {
  Scene scene;
  auto& a = scene.CreateGameObject("GameController");
  a.SetTag("GameController");
  EXPECT_EQ(scene.FindWithTag("GameController"), &a);
  a.SetActive(false);
  EXPECT_EQ(scene.FindWithTag("GameController"), nullptr);
  a.SetActive(true);
  scene.Destroy(a);
  // No Step has run since Destroy: lookups must skip the object from the call on, not from the end
  // of the frame.
  EXPECT_EQ(scene.FindWithTag("GameController"), nullptr);
  EXPECT_EQ(scene.Find("GameController"), nullptr);
}

TEST(Scene, ComponentQueriesWalkChildrenAndAncestors) {
  Scene scene;
  auto& root = scene.CreateGameObject("Root");
  auto& mid = scene.CreateGameObject("Mid", &root.transform());
  auto& leaf = scene.CreateGameObject("Leaf", &mid.transform());
  auto& t = leaf.AddComponent<Tagged>();
  EXPECT_EQ(root.GetComponentInChildren<Tagged>(), &t);
  // The walk upwards starts at the object itself, so leaf's own Transform is found before Mid's.
  EXPECT_EQ(leaf.GetComponentInParent<engine::Transform>(), &leaf.transform());
  root.AddComponent<Tagged>();
  // Root now matches too, but the nearest match wins.
  EXPECT_EQ(leaf.GetComponentInParent<Tagged>(), &t);
  EXPECT_EQ(root.GetComponentsInChildren<Tagged>().size(), 2u);
  mid.SetActive(false);
  // Leaf's own switch is still on, but it counts as inactive under Mid, which leaves only root's
  // component. Passing true below includes inactive objects again.
  EXPECT_EQ(root.GetComponentsInChildren<Tagged>().size(), 1u);
  EXPECT_EQ(root.GetComponentsInChildren<Tagged>(true).size(), 2u);
}

// Destroying a component has two stages: queries stop finding it at once, and the Ref is empty
// after the next Step.
TEST(Scene, DestroyingOneComponentKeepsTheObject) {
  Scene scene;
  auto& go = scene.CreateGameObject("A");
  auto& t = go.AddComponent<Tagged>();
  Ref<Tagged> ref(&t);
  scene.Destroy(t);
  EXPECT_EQ(go.GetComponent<Tagged>(), nullptr) << "a component being destroyed is no longer found";
  scene.Step(0.02f);
  EXPECT_FALSE(ref);
  // What remains is the Transform the object was created with.
  EXPECT_EQ(go.components().size(), 1u);
}

// A scene holds at most one system of a type. A second Emplace throws, GetOrEmplace returns the
// one installed, and Require throws if there is none.
TEST(Scene, SystemsAreInstalledOnceAndFoundByType) {
  struct Counter : engine::SceneSystem {
    int frames = 0;
    void AfterUpdate() override { ++frames; }
  };
  Scene scene;
  auto& c = scene.Emplace<Counter>();
  EXPECT_EQ(scene.Get<Counter>(), &c);
  EXPECT_THROW(scene.Emplace<Counter>(), engine::InvalidOperationException);
  EXPECT_EQ(&scene.GetOrEmplace<Counter>(), &c) << "an installed system is kept";
  scene.Step(0.02f);
  scene.Step(0.02f);
  EXPECT_EQ(c.frames, 2);
  struct Missing {};
  EXPECT_THROW(scene.Require<Missing>(), engine::InvalidOperationException);
}

TEST(Scene, AnInstalledSystemIsToldItsSceneOnceAtInstallation) {
  struct Listener : engine::SceneSystem {
    std::vector<Scene*> told;  // scenes passed to Installed, in order
    void Installed(Scene& scene) override { told.push_back(&scene); }
  };
  Scene scene;
  auto& listener = scene.Emplace<Listener>();
  // Checked before any Step: Installed has already run by the time Emplace returns.
  EXPECT_EQ(listener.told, std::vector<Scene*>{&scene});
  scene.GetOrEmplace<Listener>();
  scene.Step(0.02f);
  EXPECT_EQ(listener.told.size(), 1u) << "neither a second lookup nor a frame tells it again";
}

TEST(Event, SubscribersAreCalledInOrderAndOwnedOnesDieWithTheirOwner) {
  Scene scene;
  engine::Event<int> event;
  std::vector<int> seen;
  auto& owner = scene.CreateGameObject("Owner");
  auto id = event.Subscribe([&](int v) { seen.push_back(v); });
  // Naming an owner ties the subscription to that object's life, so no Unsubscribe is needed. The
  // factor of 10 tells its entries from the first subscriber's.
  event.Subscribe(owner, [&](int v) { seen.push_back(v * 10); });
  event.Invoke(1);
  scene.Destroy(owner);
  // Carries out the destruction, so the next Invoke reaches only the subscriber without an owner.
  scene.Step(0.02f);
  event.Invoke(2);
  event.Unsubscribe(id);
  event.Invoke(3);
  // Invoke(1) adds 1 and 10, Invoke(2) adds only 2, and Invoke(3) finds nobody left.
  EXPECT_EQ(seen, (std::vector<int>{1, 10, 2}));
}

// The upper bound is exclusive: Range(3, 7) gives 3 to 6. Equal bounds are allowed and return that
// value.
TEST(Random, SameSeedSameSequenceAndRangesHold) {
  engine::Random a(42), b(42);
  for (int i = 0; i < 100; ++i) {
    int v = a.Range(3, 7);
    EXPECT_EQ(v, b.Range(3, 7));
    EXPECT_GE(v, 3);
    EXPECT_LT(v, 7);
  }
  EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace

namespace {

TEST(Scene, TheNewestLiveSceneIsTheActiveOne) {
  auto a = std::make_unique<Scene>();
  EXPECT_EQ(Scene::Active(), a.get());
  auto b = std::make_unique<Scene>();
  EXPECT_EQ(Scene::Active(), b.get());
  // Destroying an older scene must not disturb the newer one that is active.
  a.reset();  // out of creation order
  EXPECT_EQ(Scene::Active(), b.get());
  b.reset();
  EXPECT_EQ(Scene::Active(), nullptr);
}

}  // namespace

namespace {

// Appends its name to a shared log on every Update and LateUpdate.
class Ordered : public engine::Behaviour {
 public:
  // The log is held by reference, so it must outlive the component. The test declares it before
  // the scene, which is therefore destroyed first.
  Ordered(std::vector<std::string>& log, std::string name, int order)
      : log_(log), name_(std::move(name)), order_(order) {}
  int ExecutionOrder() const override { return order_; }

 protected:
  void Update() override { log_.push_back(name_); }
  void LateUpdate() override { log_.push_back("late " + name_); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
  int order_;
};

}  // namespace

TEST(Scene, BehavioursRunByExecutionOrderThenAttachOrder) {
  std::vector<std::string> log;
  Scene scene;
  auto& go = scene.CreateGameObject("A");
  go.AddComponent<Ordered>(log, "player", 0);
  go.AddComponent<Ordered>(log, "stick", -100);
  // Shares order 0 with "player", so it runs after it only because it was attached later.
  go.AddComponent<Ordered>(log, "second at zero", 0);
  scene.Step(0.02f);
  // Every Update of the frame comes before the first LateUpdate, and both passes use the same
  // order.
  EXPECT_EQ(log, (std::vector<std::string>{"stick", "player", "second at zero", "late stick",
                                           "late player", "late second at zero"}));
  // One attached later with a low order runs first from its first frame on.
  go.AddComponent<Ordered>(log, "earliest", -200);
  scene.Step(0.02f);
  // Drops the entries of the frame in which "earliest" joined, so the list below holds one whole
  // later frame.
  log.clear();
  scene.Step(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"earliest", "stick", "player", "second at zero",
                                           "late earliest", "late stick", "late player",
                                           "late second at zero"}));
}

// Order sorts the frame hooks and RenderOrder sorts drawing, independently of each other. Systems
// that tie keep their install order.
TEST(Scene, SystemsRunByDeclaredOrderWhateverTheInstallOrder) {
  std::vector<std::string> log;
  struct Named : engine::SceneSystem {
    Named(std::vector<std::string>& l, std::string n, int o, int r)
        : log(l), name(n), order(o), drawOrder(r) {}
    std::vector<std::string>& log;
    std::string name;
    int order, drawOrder;
    int Order() const override { return order; }
    int RenderOrder() const override { return drawOrder; }
    void BeforeFrame() override { log.push_back(name); }
    void Render(int, int) override { log.push_back("draw " + name); }
  };
  // Three empty subclasses, because a scene accepts only one system per type.
  struct Ui : Named {
    using Named::Named;
  };
  struct World : Named {
    using Named::Named;
  };
  struct Pointer : Named {
    using Named::Named;
  };
  Scene scene;
  scene.Emplace<Ui>(log, "ui", engine::SystemOrder::Default, engine::SystemOrder::Overlay);
  scene.Emplace<World>(log, "world", engine::SystemOrder::Default, engine::SystemOrder::Default);
  scene.Emplace<Pointer>(log, "input", engine::SystemOrder::Input, engine::SystemOrder::Default);
  scene.Step(0.02f);
  scene.Render(540, 960);
  // "ui" and "world" tie in Order, so the earlier install goes first. When drawing, "world" and
  // "input" tie and again keep install order, although "input" has the earlier Order; "ui" draws
  // last as the overlay.
  EXPECT_EQ(log, (std::vector<std::string>{"input", "ui", "world", "draw world", "draw input",
                                           "draw ui"}));
}

namespace {

// Logs its name in Update, after running a hook.
class Hooked : public engine::Behaviour {
 public:
  Hooked(std::vector<std::string>& log, std::string name, int order)
      : log_(log), name_(std::move(name)), order_(order) {}
  int ExecutionOrder() const override { return order_; }
  std::function<void()> onUpdate;  // runs before the name is logged

 protected:
  void Update() override {
    // Calling an empty std::function throws, and most of these components have no hook.
    if (onUpdate) onUpdate();
    log_.push_back(name_);
  }

 private:
  std::vector<std::string>& log_;
  std::string name_;
  int order_;
};

}  // namespace

TEST(Scene, AnUpdatePassSeesWhatAnEarlierCallbackSwitchesOnOffOrDestroysInTheSameFrame) {
  std::vector<std::string> log;
  Scene scene;
  auto& go = scene.CreateGameObject("A");
  auto& other = scene.CreateGameObject("B");
  auto& first = go.AddComponent<Hooked>(log, "first", -10);
  auto& early = go.AddComponent<Hooked>(log, "early", -20);
  auto& switchedOff = go.AddComponent<Hooked>(log, "switched off", 5);
  auto& switchedOn = go.AddComponent<Hooked>(log, "switched on", 6);
  other.AddComponent<Hooked>(log, "activated", 7);
  auto& destroyed = go.AddComponent<Hooked>(log, "destroyed", 8);
  scene.Step(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "first", "switched off", "switched on",
                                           "activated", "destroyed"}));
  early.SetEnabled(false);
  switchedOn.SetEnabled(false);
  other.SetActive(false);
  // Lets a frame pass with the three switched off, so the changes made by the hook start from a
  // settled state.
  scene.Step(0.02f);
  log.clear();
  first.onUpdate = [&] {
    early.SetEnabled(true);  // its turn has passed: from the next frame on
    switchedOff.SetEnabled(false);
    switchedOn.SetEnabled(true);
    other.SetActive(true);
    scene.Destroy(destroyed);
  };
  scene.Step(0.02f);
  // "early" (-20) was still off when its turn came. "switched off" (5) and "destroyed" (8) drop
  // out before theirs, while "switched on" (6) and "activated" (7) come on in time.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "switched on", "activated"}));
  // The hook must go before the next frame: it refers to the destroyed component, which no longer
  // exists.
  first.onUpdate = nullptr;
  log.clear();
  scene.Step(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "first", "switched on", "activated"}));
  // Five were attached to A, since "activated" sits on B. The disabled one still counts.
  EXPECT_EQ(go.GetComponents<Hooked>().size(), 4u) << "the destroyed one is gone";
}
