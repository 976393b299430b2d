/*
 * Draws the scene's objects as a recursive tree or, with a filter typed, as a flat list, and keeps
 * the selection. Both forms share ActiveCheckbox, which only queues clicks in toggled_; Show
 * applies them once the walk is over. Select sets reveal_, which the next Show uses to open the
 * ancestors and scroll to the row, then clears.
 */
#include "engine/inspector/SceneTreeView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine::inspector {

void SceneTreeView::Select(GameObject* object) {
  selected_ = object;
  reveal_ = object != nullptr;
}

bool SceneTreeView::OnPathToReveal(const GameObject& object) const {
  const GameObject* selected = selected_.Get();
  return reveal_ && selected && selected->transform().IsChildOf(object.transform());
}

void SceneTreeView::ActiveCheckbox(GameObject& object) {
  bool active = object.activeSelf();
  if (ImGui::Checkbox("##active", &active)) toggled_.emplace_back(object);
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("active (own switch)");
  ImGui::SameLine();
}

void SceneTreeView::ShowFilter() {
  filter_.Draw("filter");
}

void SceneTreeView::Show() {
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(2.0f, 1.0f));
  if (filter_.IsActive()) {
    ShowFiltered();
  } else {
    // Only roots start here; ShowNode reaches their descendants.
    for (const auto& object : scene_.objects())
      if (!object->transform().parent() && !object->IsDestroyRequested()) ShowNode(*object);
  }
  ImGui::PopStyleVar();
  // Cleared after one walk, so the user can close the opened branches again.
  reveal_ = false;
  // Activation runs OnEnable / OnDisable, which may add or remove objects: never during the walk.
  for (const Ref<GameObject>& object : toggled_)
    if (GameObject* o = object.Get()) o->SetActive(!o->activeSelf());
  toggled_.clear();
}

void SceneTreeView::ShowNode(GameObject& object) {
  // Rows reuse the labels "##active" and "node"; the object's address keeps their IDs apart.
  ImGui::PushID(&object);
  ActiveCheckbox(object);
  const bool leaf = object.transform().childCount() == 0;
  const bool isSelected = selected_.Get() == &object;
  // Opening needs the arrow or a double click, which leaves a single click on the name free to
  // select.
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_OpenOnDoubleClick |
                             ImGuiTreeNodeFlags_SpanAvailWidth;
  if (leaf) flags |= ImGuiTreeNodeFlags_Leaf;
  if (isSelected) flags |= ImGuiTreeNodeFlags_Selected;
  // Must come before TreeNodeEx, which it acts on. The selection itself is not forced open, only
  // the nodes above it.
  if (!leaf && OnPathToReveal(object) && !isSelected) ImGui::SetNextItemOpen(true);
  const bool greyed = !object.activeInHierarchy();
  if (greyed) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
  // The fixed ID "node" keeps a row's open state when the object is renamed.
  const bool open = ImGui::TreeNodeEx("node", flags, "%s", object.name().c_str());
  // Popped before the children are drawn, so each row decides its own colour.
  if (greyed) ImGui::PopStyleColor();
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) selected_ = object;
  if (isSelected && reveal_) ImGui::SetScrollHereY();
  // A leaf also counts as open in ImGui, so it needs the TreePop too.
  if (open) {
    for (Transform* child : object.transform().children())
      if (!child->gameObject().IsDestroyRequested()) ShowNode(child->gameObject());
    ImGui::TreePop();
  }
  ImGui::PopID();
}

void SceneTreeView::ShowFiltered() {
  // Raw pointers are enough here: the list is rebuilt each frame, and activation waits until after
  // the walk.
  matches_.clear();
  for (const auto& object : scene_.objects())
    if (!object->IsDestroyRequested() && filter_.PassFilter(object->name().c_str()))
      matches_.push_back(object.get());
  ImGui::TextDisabled("%zu found (\"-a,b\": b but not a)", matches_.size());
  ImGuiListClipper clipper;
  // Only rows in view are built, however many match; the clipper relies on rows of equal height.
  clipper.Begin(int(matches_.size()));
  while (clipper.Step()) {
    for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
      GameObject& object = *matches_[std::size_t(i)];
      ImGui::PushID(&object);
      ActiveCheckbox(object);
      const Transform* parent = object.transform().parent();
      const bool greyed = !object.activeInHierarchy();
      if (greyed)
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
      if (ImGui::Selectable(object.name().c_str(), selected_.Get() == &object)) selected_ = object;
      if (greyed) ImGui::PopStyleColor();
      if (parent) {
        ImGui::SameLine();
        ImGui::TextDisabled("in %s", parent->name().c_str());
      }
      ImGui::PopID();
    }
  }
}

}  // namespace engine::inspector
