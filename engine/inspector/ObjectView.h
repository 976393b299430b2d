// ObjectView: the selected object in the inspector: its name, tag and active switch, its
// transform (local position, Euler rotation in degrees and scale, editable; the world position
// shown), and each other component under its demangled type name with its enabled switch and the
// main fields it shows through Component::InspectFields. Switches are applied after the walk
// (they run callbacks that may change the object); a setter that refuses a value is logged.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/inspector/ImGuiFieldSink.h"
#include "engine/inspector/TypeNames.h"
#include "engine/math/Math.h"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace engine::inspector {

class ObjectView {
 public:
  // Draws the object (or a hint when there is none) into the current ImGui window, then applies
  // the switches clicked.
  void Show(GameObject* object);

 private:
  void ShowTransform(Transform& transform);
  void ShowComponent(GameObject& object, Component& component);

  TypeNames typeNames_;                  // demangled component names
  ImGuiFieldSink fields_;                // the components' fields as widgets
  Ref<Transform> eulerOf_;               // whose rotation euler_ holds
  Vec3 euler_{0.0f};                     // the rotation being edited, degrees
  bool editingEuler_ = false;            // the rotation field is being dragged
  std::vector<Ref<Component>> toggled_;  // enabled switches clicked this frame
  Ref<GameObject> toggledActive_;        // the object's active switch, when clicked
};

}  // namespace engine::inspector
