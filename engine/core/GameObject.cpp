/*
 * Builds game objects, attaches components, and spreads active state down the tree to the scene's
 * callbacks and frame passes. SetActive and Component::SetEnabled flip a switch, update pass
 * membership, then ask the scene for OnEnable or OnDisable. The cached activeInHierarchy_ is
 * worked out from the parent's cached value, so parents are refreshed before their children.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

// The Transform goes into components_ directly because Attach refuses one; this keeps it at index
// 0.
GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  t->gameObject_ = this;
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
  if (IsDestroyRequested())
    throw InvalidOperationException("Cannot add a component to a destroyed object '" + name_ +
                                    "'.");
  if (dynamic_cast<Transform*>(component.get()))
    throw InvalidOperationException("An object has exactly one Transform.");
  // The owner must be set before the scene hears of the component, since OnComponentAttached
  // reaches the object through it and may run Awake and OnEnable before returning.
  component->gameObject_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  scene_->OnComponentAttached(ref);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_->parent();
  bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  // Descendants depend on this flag alone, so an unchanged value ends the walk here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // The frame passes follow: behaviours that may run now join them, the others leave.
  if (!now) scene_->BehaviourMayHaveLeft();
  for (size_t i = 0; now && i < components_.size(); ++i)
    if (components_[i]->behaviour_)
      scene_->OfferBehaviour(static_cast<Behaviour&>(*components_[i]));
  // During a build only the flag changes; the callbacks of newly attached components wait for the
  // creation step.
  if (!scene_->building()) {
    // Callbacks may add components; visit only those present now.
    const size_t count = components_.size();
    // Indexing survives a callback that grows the vector, where an iterator would not.
    for (size_t i = 0; i < count && i < components_.size(); ++i) {
      Component& c = *components_[i];
      if (c.IsDestroyRequested()) continue;
      if (now)
        scene_->ActivateComponent(c);
      else
        scene_->DeactivateComponent(c);
    }
  }
  // Callbacks may reparent children; walk a copy.
  std::vector<Ref<Transform>> children(transform_->children().begin(),
                                       transform_->children().end());
  // A child freed by a callback reads as null, and one moved elsewhere no longer has this parent;
  // both are skipped.
  for (const auto& child : children)
    if (Transform* t = child.Get(); t && t->parent() == transform_)
      t->gameObject().RefreshActiveInHierarchy();
}

// ---- Component ----

Transform& Component::transform() const {
  return gameObject_->transform();
}
Scene& Component::scene() const {
  return gameObject_->scene();
}
const std::string& Component::name() const {
  return gameObject_->name();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (behaviour_) {
    if (value && gameObject_->activeInHierarchy())
      gameObject_->scene().OfferBehaviour(static_cast<Behaviour&>(*this));
    else if (!value)
      gameObject_->scene().BehaviourMayHaveLeft();
  }
  // A component that is not yet awake needs no call: ActivateComponent reads enabled_ when its
  // turn comes.
  if (!gameObject_->activeInHierarchy() || !awake_ || gameObject_->scene().building()) return;
  if (value)
    gameObject_->scene().ActivateComponent(*this);
  else
    gameObject_->scene().DeactivateComponent(*this);
}

// Like the scene's own callbacks, the trigger calls go through Guard with the callback's name.
void Behaviour::SendTriggerEnter(Collider& other) {
  scene().Guard(*this, "OnTriggerEnter", [&] { OnTriggerEnter(other); });
}
void Behaviour::SendTriggerStay(Collider& other) {
  scene().Guard(*this, "OnTriggerStay", [&] { OnTriggerStay(other); });
}
void Behaviour::SendTriggerExit(Collider& other) {
  scene().Guard(*this, "OnTriggerExit", [&] { OnTriggerExit(other); });
}

}  // namespace engine
