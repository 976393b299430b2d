// SceneTreeView: the scene's objects as a tree (roots in scene order, children in sibling order):
// each row has the object's own active switch as a checkbox and its name, greyed while an
// ancestor keeps it inactive; a click selects it. With a name filter typed, the matching objects
// are listed flat instead. Switches clicked during the walk are applied after it, since
// activation runs the objects' callbacks, which may change the tree.
#pragma once

#include <imgui.h>

#include <vector>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace engine::inspector {

class SceneTreeView {
 public:
  explicit SceneTreeView(Scene& scene) : scene_(scene) {}

  // The selected object, or nullptr (none, or it was destroyed).
  GameObject* selected() const { return selected_.Get(); }
  // Selects an object (nullptr for none) and opens the tree down to it on the next frame.
  void Select(GameObject* object);

  // Draws the name filter's field.
  void ShowFilter();
  // Draws the tree (or the filtered list) into the current ImGui window, then applies the
  // switches clicked.
  void Show();

 private:
  void ShowNode(GameObject& object);
  void ShowFiltered();
  // The active checkbox of a row; a click is applied after the walk.
  void ActiveCheckbox(GameObject& object);
  // True when the object is the selection or one of its ancestors, while the tree opens to it.
  bool OnPathToReveal(const GameObject& object) const;

  Scene& scene_;                          // whose objects are listed
  Ref<GameObject> selected_;              // the selection; null once destroyed
  bool reveal_ = false;                   // open the tree down to the selection next frame
  ImGuiTextFilter filter_;                // the name filter typed
  std::vector<Ref<GameObject>> toggled_;  // active switches clicked this frame
  std::vector<GameObject*> matches_;      // the filtered rows of this frame (reused)
};

}  // namespace engine::inspector
