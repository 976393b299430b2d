/*
 * Draws an editor for one object and holds its switch clicks back until the drawing is done. Show
 * goes through the name line, the transform and then the components; checkbox clicks land in
 * toggledActive_ and toggled_, which Show applies and empties at its end, while edited transform
 * values are set at once. The rotation being edited is kept from frame to frame.
 */
#include "engine/inspector/ObjectView.h"

#include <imgui.h>

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::inspector {

namespace {

// Drag steps of the transform fields: centimetres, half degrees, hundredths of the size.
constexpr float kPositionStep = 0.01f;
constexpr float kRotationStep = 0.5f;
constexpr float kScaleStep = 0.01f;

}  // namespace

void ObjectView::Show(GameObject* object) {
  if (!object) {
    ImGui::TextDisabled("select an object in the tree");
    return;
  }
  ImGui::TextUnformatted(object->name().c_str());
  ImGui::SameLine();
  ImGui::TextDisabled("tag %s, layer %d", object->tag().c_str(), object->layer());
  bool active = object->activeSelf();
  // The checkbox flips only the local copy. The request is kept as a Ref, which reads null if a
  // component's callback destroys the object before it is applied.
  if (ImGui::Checkbox("active", &active)) toggledActive_ = object;
  if (object->activeSelf() && !object->activeInHierarchy()) {
    ImGui::SameLine();
    ImGui::TextDisabled("(a parent is inactive)");
  }
  ShowTransform(object->transform());
  for (const auto& component : object->components())
    if (component.get() != &object->transform() && !component->IsDestroyRequested())
      ShowComponent(*object, *component);

  // Enabling runs OnEnable / OnDisable, which may add or remove components: never in the walk.
  for (const Ref<Component>& component : toggled_)
    if (Component* c = component.Get()) c->SetEnabled(!c->enabled());
  toggled_.clear();
  if (GameObject* o = toggledActive_.Get()) o->SetActive(!o->activeSelf());
  toggledActive_.Reset();
}

void ObjectView::ShowTransform(Transform& transform) {
  if (!ImGui::CollapsingHeader("Transform", ImGuiTreeNodeFlags_DefaultOpen)) return;
  Vec3 position = transform.localPosition();
  if (ImGui::DragFloat3("position", &position.x, kPositionStep, 0.0f, 0.0f, "%.2f"))
    transform.SetLocalPosition(position);
  // Euler angles read back from the rotation jump between equivalent triples; while the field
  // is dragged it keeps its own.
  if (eulerOf_.Get() != &transform || !editingEuler_) {
    // Read back while idle, so changes made elsewhere show. During a drag of x from 85 to 95 this
    // would give about 85, 180, 180 and the field would jump.
    euler_ = transform.localEulerAngles() + Vec3(0.0f);  // no "-0.0"
    eulerOf_ = transform;
  }
  if (ImGui::DragFloat3("rotation", &euler_.x, kRotationStep, 0.0f, 0.0f, "%.1f"))
    transform.SetLocalEulerAngles(euler_);
  // Must directly follow the rotation field, since ImGui answers for the last item drawn; the next
  // frame uses the answer.
  editingEuler_ = ImGui::IsItemActive();
  Vec3 scale = transform.localScale();
  if (ImGui::DragFloat3("scale", &scale.x, kScaleStep, 0.0f, 0.0f, "%.2f"))
    transform.SetLocalScale(scale);
  const Vec3 world = transform.position();
  ImGui::TextDisabled("world position %.2f %.2f %.2f", world.x, world.y, world.z);
}

void ObjectView::ShowComponent(GameObject& object, Component& component) {
  const std::string& type = typeNames_.Of(component);
  // The address as ID keeps two components of the same type apart, as their labels are equal.
  ImGui::PushID(&component);
  if (ImGui::CollapsingHeader(type.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
    bool enabled = component.enabled();
    if (ImGui::Checkbox("enabled", &enabled)) toggled_.emplace_back(component);
    // Caught here so that PopID still runs and the remaining components are drawn.
    try {
      component.InspectFields(fields_);
    } catch (const std::exception& e) {
      Log::Warning("inspector: {} on '{}' refused the value: {}", type, object.name(), e.what());
    }
  }
  ImGui::PopID();
}

}  // namespace engine::inspector
