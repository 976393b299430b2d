/*
 * Runs a scene's life: creating objects, calling component callbacks in order, driving the frame
 * and freeing what was destroyed. Step advances the clocks, then runs Start calls, fixed steps,
 * Update, routines and LateUpdate, with the systems called in between. BuildScope holds back Awake
 * and OnEnable until a whole tree is built. Destroy only marks; ProcessDestroyed does the freeing,
 * and a load asked for during a frame waits for its end. Started behaviours are also kept in
 * sorted pass lists, which OfferBehaviour fills and TidyPasses prunes between passes.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

namespace {
// Every live scene, oldest first; the newest is the active one.
std::vector<Scene*>& LiveScenes() {
  static std::vector<Scene*> scenes;
  return scenes;
}
}  // namespace

// The counter is shared by all scenes, so a slot number is handed out once per process, starting
// at 0.
size_t Scene::NextServiceSlot() {
  static size_t next = 0;
  return next++;
}

// When the newest scene is destroyed, the one created before it becomes active again.
Scene* Scene::Active() {
  return LiveScenes().empty() ? nullptr : LiveScenes().back();
}

const std::vector<Scene*>& Scene::Live() {
  return LiveScenes();
}

Scene& Scene::RequireActive() {
  if (Scene* scene = Active()) return *scene;
  throw InvalidOperationException("There is no scene; the game's services live on one.");
}

Scene::Scene(std::uint64_t randomSeed) : random_(randomSeed) {
  LiveScenes().push_back(this);
}

Scene::~Scene() {
  // Objects go first, with their callbacks, while the systems they talk to still exist.
  inFrame_ = false;
  // Persistent objects are included here, unlike in DoLoad.
  for (auto& go : objects_)
    MarkDestroyed(*go);
  ProcessDestroyed();
  systems_.clear();
  renderSystems_.clear();
  // Services are released in the reverse of serviceOrder_, after the objects and systems are gone.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it)
    services_[*it].reset();
  // Left until last, so the scene is still listed while its objects' final callbacks run.
  std::erase(LiveScenes(), this);
}

// ---- creation ----

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& go = *owned;
  // Incremented first, so the first object gets 1 and the default 0 means not yet numbered.
  go.sceneOrder_ = ++nextObjectOrder_;
  objects_.push_back(std::move(owned));
  if (parent) go.transform().SetParent(parent, false);
  return go;
}

GameObject& Scene::BuildFromPrefab(const PrefabRef& prefab, Transform* parent) {
  if (!prefab) throw InvalidOperationException("Instantiate was given no prefab.");
  GameObject& root = CreateGameObject(prefab->name(), parent);
  // Set before the builder runs, so the builder already sees a root that knows its template.
  root.sourcePrefab_ = prefab;
  prefab->Build(root);
  return root;
}

GameObject& Scene::Instantiate(const PrefabRef& prefab, Transform* parent) {
  // The scope closes after the return value is formed, so no Awake in the tree runs until every
  // part of it exists.
  BuildScope scope(*this);
  return BuildFromPrefab(prefab, parent);
}

GameObject& Scene::Instantiate(const PrefabRef& prefab, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
  BuildScope scope(*this);
  GameObject& root = BuildFromPrefab(prefab, parent);
  root.transform().SetPositionAndRotation(position, rotation);  // before the creation step
  return root;
}

// Runs the original's template again; changes made to the original since it was built are not
// carried over.
GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
  if (!original.sourcePrefab())
    throw InvalidOperationException("'" + original.name() +
                                    "' was not built by a prefab and cannot be copied.");
  return Instantiate(original.sourcePrefab(), parent);
}

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) {
  ++scene_.buildDepth_;
}

// Only the outermost scope runs the creation step: a builder that instantiates another prefab
// takes the depth 1, 2, 1, 0, and the step comes at 0. Destructors are noexcept by default, so
// without noexcept(false) an exception leaving CreationStep would end the program.
Scene::BuildScope::~BuildScope() noexcept(false) {
  if (--scene_.buildDepth_ == 0) scene_.CreationStep();
}

void Scene::OnComponentAttached(Component& component) {
  // The cast is done once and remembered in behaviour_, which lets later code use a plain
  // static_cast. The execution order is read here once too, so a later change in what
  // ExecutionOrder() returns has no effect.
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    b->behaviour_ = true;
    b->executionOrder_ = b->ExecutionOrder();
    b->attachOrder_ = ++nextAttachOrder_;
    component.gameObject().behaviours_.push_back(b);
    // Comparing with the last entry is enough: appending order -1 after 5 breaks the sorting,
    // while appending 5 after 5 does not.
    if (!behaviours_.empty() && behaviours_.back()->executionOrder_ > b->executionOrder_)
      behavioursUnsorted_ = true;
    behaviours_.push_back(b);
  }
  if (building()) {
    pendingAwake_.emplace_back(component);
    return;
  }
  // On an inactive object nothing runs yet; RefreshActiveInHierarchy activates the component when
  // the object becomes active.
  if (component.gameObject().activeInHierarchy()) ActivateComponent(component);
}

void Scene::CreationStep() {
  // Awake and OnEnable for everything built, in the order it was attached; nothing has started.
  auto pending = std::move(pendingAwake_);
  pendingAwake_.clear();
  for (const auto& ref : pending) {
    Component* c = ref.Get();
    // Components on inactive objects are dropped from the queue, not forgotten: their Awake comes
    // with the object's first activation.
    if (!c || c->IsDestroyRequested() || !c->gameObject().activeInHierarchy()) continue;
    ActivateComponent(*c);
  }
}

void Scene::ActivateComponent(Component& c) {
  if (!c.awake_) {
    // Set before the call, so an activation triggered from inside Awake does not run Awake again.
    // A disabled component gets Awake too, but not OnEnable.
    c.awake_ = true;
    Guard(c, "Awake", [&] { c.Awake(); });
  }
  // Checked after Awake, which may itself have disabled the component, deactivated its object or
  // asked for its destruction.
  if (c.enabled_ && !c.enabledNotified_ && c.gameObject().activeInHierarchy() &&
      !c.IsDestroyRequested()) {
    c.enabledNotified_ = true;
    Guard(c, "OnEnable", [&] { c.OnEnable(); });
    // A component toggled before its first Start can be queued twice; RunStarts skips the second
    // entry through started_.
    if (!c.started_) pendingStart_.emplace_back(c);
  }
}

void Scene::DeactivateComponent(Component& c) {
  // OnDisable is sent only to a component whose OnEnable was sent, so the two stay paired.
  if (!c.enabledNotified_) return;
  c.enabledNotified_ = false;
  Guard(c, "OnDisable", [&] { c.OnDisable(); });
}

void Scene::RunStarts() {
  // A Start may create components that need starting as well; they form the next batch and start
  // within this same call.
  while (!pendingStart_.empty()) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (const auto& ref : batch) {
      Component* c = ref.Get();
      // A component disabled before its first frame starts when it is next enabled.
      if (!c || c->started_ || c->IsDestroyRequested() || !c->isActiveAndEnabled()) continue;
      // Must be set before OfferBehaviour, which ignores behaviours that have not started.
      c->started_ = true;
      if (c->behaviour_) OfferBehaviour(static_cast<Behaviour&>(*c));
      Guard(*c, "Start", [&] { c->Start(); });
    }
  }
}

// ---- destruction ----

void Scene::MarkDestroyed(GameObject& go) {
  if (go.destroyRequested_) return;
  go.destroyRequested_ = true;
  anythingDestroyed_ = true;
  passesStale_ = true;
  // The parent is queued before its children, an order that ProcessDestroyed relies on when it
  // detaches them.
  destroyObjects_.emplace_back(go);
  for (auto& c : go.components_)
    c->destroyRequested_ = true;
  for (Transform* child : go.transform().children())
    MarkDestroyed(child->gameObject());
}

void Scene::Destroy(GameObject& object) {
  MarkDestroyed(object);
}

void Scene::Destroy(Component& component) {
  if (dynamic_cast<Transform*>(&component)) {
    Log::Error("Destroying the Transform of '{}' is not allowed; destroy the object instead.",
               component.name());
    return;
  }
  // Also true for a component whose object is already marked; it goes with the object and needs no
  // entry of its own.
  if (component.destroyRequested_) return;
  component.destroyRequested_ = true;
  anythingDestroyed_ = true;
  passesStale_ = true;
  destroyComponents_.emplace_back(component);
}

void Scene::DontDestroyOnLoad(GameObject& object) {
  if (object.transform().parent()) {
    Log::Warning("DontDestroyOnLoad only works for root objects; '{}' has a parent.",
                 object.name());
    return;
  }
  // Only the root carries the flag; its children survive because DoLoad marks from the roots down.
  object.persistent_ = true;
}

void Scene::ProcessDestroyed() {
  while (anythingDestroyed_) {
    anythingDestroyed_ = false;
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();

    // OnDisable comes before OnDestroy, and a component that never woke gets neither.
    auto farewell = [&](Component& c) {
      DeactivateComponent(c);
      if (c.awake_) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
    };
    for (const auto& ref : components)
      if (Component* c = ref.Get()) farewell(*c);
    for (const auto& ref : objects) {
      GameObject* go = ref.Get();
      if (!go) continue;
      for (size_t i = 0; i < go->components_.size(); ++i)
        farewell(*go->components_[i]);
      // Systems hear of the object after its callbacks, while it and its components still exist.
      for (SceneSystem* s : systems_)
        s->ObjectDestroyed(*go);
    }

    // Nothing may point at what is freed: unlink it from the tree and the frame lists first.
    std::erase_if(behaviours_, [](Behaviour* b) { return b->destroyRequested_; });
    for (BehaviourPass* pass : {&fixedPass_, &updatePass_, &latePass_})
      std::erase_if(pass->list, [](Behaviour* b) { return b->destroyRequested_; });
    // Last first: a destroyed tree is listed parents before children, so each child is then the
    // last of its parent's children and comes off the end of the list.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
      if (GameObject* go = it->Get()) go->transform().DetachFromParent();
    for (const auto& ref : components) {
      Component* c = ref.Get();
      // Components of a destroyed object are freed along with it below.
      if (!c || c->gameObject().destroyRequested_) continue;
      auto& list = c->gameObject().components_;
      // Unlisted first, because the next erase frees the component.
      std::erase(c->gameObject().behaviours_, c);
      std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    std::erase_if(objects_,
                  [](const std::unique_ptr<GameObject>& go) { return go->destroyRequested_; });
  }
}

// ---- queries ----

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& go : objects_)
    if (!go->destroyRequested_ && go->activeInHierarchy() && go->tag() == tag) return go.get();
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& go : objects_)
    if (!go->destroyRequested_ && go->activeInHierarchy() && go->tag() == tag)
      out.push_back(go.get());
  return out;
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& go : objects_)
    if (!go->destroyRequested_ && go->activeInHierarchy() && go->name() == name) return go.get();
  return nullptr;
}

// ---- loading ----

void Scene::Load(std::string name, Builder builder) {
  // Name and builder change at once even when the load itself is deferred, so of several loads
  // asked for in one frame the last one counts.
  name_ = std::move(name);
  builder_ = std::move(builder);
  if (inFrame_)
    loadRequested_ = true;
  else
    DoLoad();
}

void Scene::Reload() {
  if (!builder_) throw InvalidOperationException("There is no scene to reload.");
  if (inFrame_)
    loadRequested_ = true;
  else
    DoLoad();
}

void Scene::DoLoad() {
  loadRequested_ = false;
  for (SceneSystem* s : systems_)
    s->SceneUnloading();
  // Marking a root marks its whole subtree, so children need no check of their own.
  for (auto& go : objects_)
    if (!go->transform().parent() && !go->persistent_) MarkDestroyed(*go);
  ProcessDestroyed();
  pendingStart_.clear();
  // Opened after the old objects are gone and closed when the function ends, so the new scene's
  // callbacks run once the builder has finished.
  BuildScope scope(*this);
  builder_(*this);
}

// ---- the frame ----

void Scene::SortBehavioursIfNeeded() {
  if (!behavioursUnsorted_) return;
  // A stable sort keeps behaviours of equal order in the order they were attached.
  std::stable_sort(behaviours_.begin(), behaviours_.end(),
                   [](const Behaviour* a, const Behaviour* b) {
                     return a->executionOrder_ < b->executionOrder_;
                   });
  behavioursUnsorted_ = false;
}

template <class Fn>
void Scene::ForEachBehaviour(Fn&& fn, const char* callback) {
  // Between passes only, so a pass never sees its list reshuffled; behaviours added during the
  // pass wait for the next one.
  SortBehavioursIfNeeded();
  // The count is fixed up front, and indexing stays valid if a callback's new behaviour makes the
  // vector reallocate.
  const size_t count = behaviours_.size();
  for (size_t i = 0; i < count; ++i) {
    Behaviour* b = behaviours_[i];
    if (!b->started_ || b->destroyRequested_ || !b->enabled_ ||
        !b->gameObject_->activeInHierarchy())
      continue;
    Guard(*b, callback, [&] { fn(*b); });
  }
}

void Scene::OfferBehaviour(Behaviour& b) {
  if (!b.started_) return;  // offered again when it starts
  for (BehaviourPass* pass : {&fixedPass_, &updatePass_, &latePass_}) {
    // Skips a pass that already lists the behaviour or for which inherited_ marks its callback as
    // the empty one; the first check prevents double calls after a quick disable and enable.
    if ((b.inherited_ | b.listed_) & pass->bit) continue;
    // Keeps the list sorted by execution order, then by attachment, matching the stable sort of
    // behaviours_.
    auto at = std::upper_bound(pass->list.begin(), pass->list.end(), &b,
                               [](const Behaviour* x, const Behaviour* y) {
                                 if (x->executionOrder_ != y->executionOrder_)
                                   return x->executionOrder_ < y->executionOrder_;
                                 return x->attachOrder_ < y->attachOrder_;
                               });
    // With the cursor at 2, an insertion at 1 or 2 pushes the running behaviour to 3, so the
    // cursor follows; an insertion at 3 is reached later in this pass.
    const auto index = static_cast<size_t>(at - pass->list.begin());
    pass->list.insert(at, &b);
    b.listed_ |= pass->bit;
    // Inserted before the one being called: it keeps its turn, the new one waits for the next
    // pass (as it would have, coming before it in order).
    if (pass->running && index <= pass->cursor) ++pass->cursor;
  }
}

void Scene::TidyPasses() {
  passesStale_ = false;
  for (BehaviourPass* pass : {&fixedPass_, &updatePass_, &latePass_})
    std::erase_if(pass->list, [bit = pass->bit](Behaviour* b) {
      const bool keep = !(b->inherited_ & bit) && !b->destroyRequested_ && b->enabled_ &&
                        b->gameObject_->activeInHierarchy();
      // Clearing the bit lets OfferBehaviour list the behaviour again once it is enabled; left
      // set, it would be taken for listed and not be called.
      if (!keep) b->listed_ &= ~bit;
      return !keep;
    });
}

template <class Fn>
void Scene::RunPass(BehaviourPass& pass, Fn&& fn, const char* callback) {
  // Tidied between passes only; behaviours enabled during the pass join it at their place in
  // the order, so one whose turn is still to come is called in this pass.
  if (passesStale_) TidyPasses();
  // Clears running even when an exception leaves the pass, so later insertions do not shift a
  // cursor that is no longer in use.
  struct Running {
    BehaviourPass& pass;
    explicit Running(BehaviourPass& p) : pass(p) { pass.running = true; }
    ~Running() { pass.running = false; }
  } running(pass);
  // The cursor lives in the pass so that OfferBehaviour can move it, and the size is read again
  // each turn because the list may grow.
  for (pass.cursor = 0; pass.cursor < pass.list.size(); ++pass.cursor) {
    Behaviour* b = pass.list[pass.cursor];
    // Checked on each turn, since an earlier callback may have disabled or destroyed this
    // behaviour while the list stays untidied.
    if (!b->started_ || b->destroyRequested_ || !b->enabled_ ||
        !b->gameObject_->activeInHierarchy() || (b->inherited_ & pass.bit))
      continue;
    Guard(*b, callback, [&] { fn(*b); });
    if (b->inherited_ & pass.bit) passesStale_ = true;  // its callback is the empty one
  }
}

void Scene::Step(float frameSeconds) {
  inFrame_ = true;
  const float unscaled = std::max(0.0f, frameSeconds);
  // Only game time is capped and scaled: with a maximum of 0.1 and a scale of 0.5, a frame of 1
  // second gives a deltaTime_ of 0.05, while the unscaled clocks advance by 1.
  const float counted = std::min(unscaled, time_.maximumDeltaTime_);
  time_.unscaledDeltaTime_ = unscaled;
  time_.unscaledTime_ += unscaled;
  time_.realtime_ += unscaled;
  const bool held = time_.held();
  time_.deltaTime_ = held ? 0.0f : counted * time_.timeScale_;
  time_.time_ += time_.deltaTime_;
  ++time_.frameCount_;

  // Runs in held frames too, after the clocks are set.
  for (SceneSystem* s : systems_)
    s->BeforeFrame();
  if (held) {
    // Another activity is in front of the game: nothing of the game runs this frame.
    ProcessDestroyed();
    inFrame_ = false;
    if (loadRequested_) DoLoad();
    return;
  }
  // Before the fixed steps, so that Start precedes a behaviour's first FixedUpdate.
  RunStarts();

  // The remainder carries over: with steps of 0.02, a delta of 0.05 runs two steps and leaves 0.01
  // for the next frame.
  time_.fixedAccumulator_ += time_.deltaTime_;
  // A maximum of 0.25 with steps of 0.1 allows 2 + 1 = 3 steps, which bounds the work of one frame
  // even when a large time scale makes the delta longer.
  const int maxSteps = static_cast<int>(time_.maximumDeltaTime_ / time_.fixedDeltaTime_) + 1;
  // The small tolerance lets a step run when rounding leaves the accumulator a hair short of it.
  for (int step = 0; step < maxSteps && time_.fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime_;
       ++step) {
    time_.fixedAccumulator_ -= time_.fixedDeltaTime_;
    time_.fixedTime_ += time_.fixedDeltaTime_;
    time_.inFixedStep_ = true;
    RunPass(
        fixedPass_, [](Behaviour& b) { b.FixedUpdate(); }, "FixedUpdate");
    // Systems step after every FixedUpdate, so they work with what the behaviours have just set.
    for (SceneSystem* s : systems_)
      s->FixedStep(time_.fixedDeltaTime_);
    time_.inFixedStep_ = false;
  }
  // A leftover of up to one step is kept; for example, 0.7 left after 3 steps of 0.1 is dropped.
  if (time_.fixedAccumulator_ > time_.fixedDeltaTime_)
    time_.fixedAccumulator_ = 0.0;  // the cap dropped time

  // Components created during the fixed steps start here, before Update; those created from Update
  // on wait for the next frame.
  RunStarts();
  RunPass(
      updatePass_, [](Behaviour& b) { b.Update(); }, "Update");
  // Routines resume after every Update and before any LateUpdate.
  scheduler_.Step();
  for (SceneSystem* s : systems_)
    s->AfterUpdate();
  RunPass(
      latePass_, [](Behaviour& b) { b.LateUpdate(); }, "LateUpdate");
  for (SceneSystem* s : systems_)
    s->AfterLateUpdate();

  // Destroyed objects keep their memory until here, so pointers to them held within the frame do
  // not dangle; a requested load follows once no pass is running.
  ProcessDestroyed();
  inFrame_ = false;
  if (loadRequested_) DoLoad();
}

void Scene::Render(int framebufferWidth, int framebufferHeight) {
  for (SceneSystem* s : renderSystems_)
    s->Render(framebufferWidth, framebufferHeight);
}

void Scene::ReleaseGpuResources() {
  for (SceneSystem* s : systems_)
    s->ReleaseGpuResources();
}

void Scene::SendApplicationPause(bool paused) {
  for (SceneSystem* s : systems_)
    s->ApplicationPaused(paused);
  // Goes through the full behaviour list, not a pass list; behaviours that are disabled, inactive
  // or not yet started are not told.
  ForEachBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); }, "OnApplicationPause");
}

}  // namespace engine
