// Scene: the live scene of the game. It owns every GameObject, the clocks, the scheduler, the
// random source and the installed engine systems, and it runs the frame.
//
// The order of a frame (Scene::Step):
//   1. clocks advance: the frame time is cut to maximumDeltaTime and scaled by timeScale
//   2. systems' BeforeFrame (input is sampled)
//   3. Start for every component enabled since the last frame
//   4. fixed steps, as many as the accumulated scaled time holds (at most maximumDeltaTime's
//      worth): FixedUpdate on every behaviour, then systems' FixedStep (physics integrates and
//      reports trigger enter / stay / exit)
//   5. Start for components enabled during the fixed steps
//   6. Update
//   7. scheduler: delayed calls, repeating calls, routines
//   8. systems' AfterUpdate (tweens)
//   9. LateUpdate
//  10. systems' AfterLateUpdate (the camera brain)
//  11. deferred destruction (OnDisable, OnDestroy, free), then a requested scene load
// A frame that begins while Time is held (a full-screen ad in front of the game) runs 1, 2 and
// 11 only: real and unscaled time advance, game time does not.
// A host renders after Step returns. A behaviour callback that throws is logged as an error with
// its object's name and the frame goes on with the next callback.
//
// Order within a step: systems run by SceneSystem::Order() (lower first; equal orders in
// installation order), so Input (SystemOrder::Input) samples before the UI (Default) routes the
// pointer, whatever order a builder installs them in; they render by RenderOrder(), so the UI
// (SystemOrder::Overlay) draws over the world. Behaviours run FixedUpdate,
// Update, LateUpdate and OnApplicationPause by Behaviour::ExecutionOrder() (lower first; equal
// orders in attach order), so a behaviour that must see another's result of the same frame
// declares a higher number than it (the player's swipe stick, PlayerMove, runs at -100 so that
// Player, at 0, moves with this frame's stick). Awake, OnEnable and Start keep attach / enable
// order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

class Scene {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit Scene(std::uint64_t randomSeed = 1);
  ~Scene();

  // The scene the game's tag-found singletons search (GameObject.FindWithTag without a scene):
  // the most recently created scene that still exists, or nullptr.
  static Scene* Active();
  // Active(), or an InvalidOperationException when no scene exists.
  static Scene& RequireActive();
  // Every live scene, oldest first.
  static const std::vector<Scene*>& Live();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // ---- objects ----
  // A new active object (under parent, keeping a local pose of identity).
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  // Builds the prefab under parent and runs the creation step for the new tree.
  GameObject& Instantiate(const PrefabRef& prefab, Transform* parent = nullptr);
  GameObject& Instantiate(const PrefabRef& prefab, const Vec3& position, const Quat& rotation,
                          Transform* parent = nullptr);
  // A copy of a live object, built by the prefab that built the original.
  GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
  // Destroys at the end of the frame: the object, its descendants and their components.
  void Destroy(GameObject& object);
  // Destroys one component at the end of the frame (a Transform cannot be destroyed).
  void Destroy(Component& component);
  // Keeps a root object (and its tree) alive across scene loads.
  void DontDestroyOnLoad(GameObject& object);

  // The first active object with the tag, or nullptr.
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // The first active object with the name, or nullptr.
  GameObject* Find(std::string_view name) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // ---- loading ----
  // Replaces the scene: every object not kept across loads is destroyed, systems drop the old
  // scene's state, then the builder runs and the creation step follows. Inside a frame this
  // happens at the end of the frame.
  void Load(std::string name, Builder builder);
  // Loads the current scene again from its builder.
  void Reload();
  const std::string& name() const { return name_; }
  bool loadPending() const { return loadRequested_; }

  // ---- the frame ----
  void Step(float frameSeconds);
  // Draws the frame through every system's Render hook (hosts with a framebuffer call this).
  void Render(int framebufferWidth, int framebufferHeight);
  // Asks every system to free its GL objects while the context is still current.
  void ReleaseGpuResources();
  // Tells every behaviour that the application was paused or resumed.
  void SendApplicationPause(bool paused);

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  Random& random() { return random_; }

  // ---- installed systems and services ----
  // Installs a T owned by the scene; a SceneSystem also joins the frame, in installation order,
  // and is then told its scene (SceneSystem::Installed).
  template <class T, class... Args>
  T& Emplace(Args&&... args);
  // The installed T, or a new one made from args when there is none yet.
  template <class T, class... Args>
  T& GetOrEmplace(Args&&... args) {
    if (T* t = Get<T>()) return *t;
    return Emplace<T>(std::forward<Args>(args)...);
  }
  template <class T>
  T* Get() const;
  // Like Get, but a missing T is an InvalidOperationException.
  template <class T>
  T& Require() const;

  // Runs one callback of a component, logging an exception with the object's name.
  template <class F>
  void Guard(const Component& component, const char* callback, F&& f);

  // ---- used by GameObject and Component ----
  void OnComponentAttached(Component& component);
  void ActivateComponent(Component& component);
  void DeactivateComponent(Component& component);
  // A behaviour that may now run in the frame passes (it started, or was enabled or activated).
  void OfferBehaviour(Behaviour& behaviour);
  // Something may have left the passes (disabled, deactivated, destroyed): tidy them up.
  void BehaviourMayHaveLeft() { passesStale_ = true; }
  bool building() const { return buildDepth_ > 0; }

  // While alive, components attached anywhere wait for one creation step at the end.
  class BuildScope {
   public:
    explicit BuildScope(Scene& scene);
    ~BuildScope() noexcept(false);
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Scene& scene_;
  };

 private:
  // Builds a prefab's tree under parent; the caller holds the build scope.
  GameObject& BuildFromPrefab(const PrefabRef& prefab, Transform* parent);
  void RunStarts();
  void CreationStep();
  void ProcessDestroyed();
  void DoLoad();
  void MarkDestroyed(GameObject& object);
  template <class Fn>
  void ForEachBehaviour(Fn&& fn, const char* callback);

  // The behaviours one frame callback may call, in execution order: those started that were
  // active and enabled when last seen and that are not known to leave the callback empty. Each
  // call still checks that the behaviour may run now.
  struct BehaviourPass {
    Behaviour::Pass bit;           // which callback
    std::vector<Behaviour*> list;  // by execution order, then attach order
    size_t cursor = 0;             // the index being called while running
    bool running = false;          // a pass over the list is under way
  };
  template <class Fn>
  void RunPass(BehaviourPass& pass, Fn&& fn, const char* callback);
  // Drops what can no longer run from every pass.
  void TidyPasses();
  BehaviourPass fixedPass_{Behaviour::kFixedUpdate};
  BehaviourPass updatePass_{Behaviour::kUpdate};
  BehaviourPass latePass_{Behaviour::kLateUpdate};
  bool passesStale_ = false;           // a behaviour may have left: TidyPasses before the next pass
  std::uint64_t nextAttachOrder_ = 0;  // Behaviour::attachOrder_ of the next one

  Time time_;
  Scheduler scheduler_{time_};
  Random random_;
  std::string name_;
  Builder builder_;
  bool loadRequested_ = false;
  bool inFrame_ = false;
  int buildDepth_ = 0;

  std::vector<std::unique_ptr<GameObject>> objects_;  // every object, in creation order
  std::uint64_t nextObjectOrder_ = 0;                 // GameObject::sceneOrder of the next one
  std::vector<Behaviour*> behaviours_;                // every live behaviour, in attach order
  std::vector<Ref<Component>> pendingAwake_;          // attached while building
  std::vector<Ref<Component>> pendingStart_;          // enabled, not yet started
  std::vector<Ref<GameObject>> destroyObjects_;       // asked for, not yet freed
  std::vector<Ref<Component>> destroyComponents_;
  bool anythingDestroyed_ = false;

  // Puts behaviours_ in execution order when an attach has disturbed it.
  void SortBehavioursIfNeeded();
  // A small dense number per service type, so Get<T> is an index, not a hash lookup.
  static size_t NextServiceSlot();
  template <class T>
  static size_t ServiceSlot() {
    static const size_t slot = NextServiceSlot();
    return slot;
  }

  std::vector<std::shared_ptr<void>> services_;  // by ServiceSlot<T>(); empty where none
  std::vector<size_t> serviceOrder_;             // slots in installation order, for teardown
  std::vector<SceneSystem*> systems_;            // frame hooks, by Order() then installation
  std::vector<SceneSystem*> renderSystems_;      // the same, by RenderOrder() then installation
  bool behavioursUnsorted_ = false;              // an attach broke the execution order
};

// ---- template definitions ----

template <class T, class... Args>
T& Scene::Emplace(Args&&... args) {
  const size_t slot = ServiceSlot<T>();
  if (slot < services_.size() && services_[slot])
    throw InvalidOperationException("A system of this type is already installed.");
  auto owned = std::make_shared<T>(std::forward<Args>(args)...);
  T& ref = *owned;
  if (slot >= services_.size()) services_.resize(slot + 1);
  services_[slot] = owned;
  serviceOrder_.push_back(slot);
  if constexpr (std::is_base_of_v<SceneSystem, T>) {
    // After every installed system of the same or a lower order.
    auto at = std::upper_bound(systems_.begin(), systems_.end(), ref.Order(),
                               [](int order, const SceneSystem* s) { return order < s->Order(); });
    systems_.insert(at, &ref);
    auto drawAt =
        std::upper_bound(renderSystems_.begin(), renderSystems_.end(), ref.RenderOrder(),
                         [](int order, const SceneSystem* s) { return order < s->RenderOrder(); });
    renderSystems_.insert(drawAt, &ref);
    ref.Installed(*this);
  }
  return ref;
}

template <class T>
T* Scene::Get() const {
  const size_t slot = ServiceSlot<T>();
  return slot < services_.size() ? static_cast<T*>(services_[slot].get()) : nullptr;
}

template <class T>
T& Scene::Require() const {
  if (T* t = Get<T>()) return *t;
  throw InvalidOperationException(std::string("Not installed on this scene: ") + typeid(T).name());
}

template <class F>
void Scene::Guard(const Component& component, const char* callback, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error("Exception in {} of '{}': {}", callback, component.gameObject().name(), e.what());
  }
}

template <class T>
T* Scene::FindObjectOfType(bool includeInactive) const {
  for (const auto& go : objects_) {
    if (go->IsDestroyRequested() || (!includeInactive && !go->activeInHierarchy())) continue;
    if (T* t = go->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& go : objects_) {
    if (go->IsDestroyRequested() || (!includeInactive && !go->activeInHierarchy())) continue;
    for (T* t : go->GetComponents<T>())
      out.push_back(t);
  }
  return out;
}

}  // namespace engine
