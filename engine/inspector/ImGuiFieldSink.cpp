#include "engine/inspector/ImGuiFieldSink.h"

#include <imgui.h>

#include <algorithm>

namespace engine::inspector {

namespace {

// Drag steps: fine enough for positions in metres, coarse enough to cross a field in one drag.
constexpr float kFloatStep = 0.01f;
constexpr const char* kFloatFormat = "%.3f";

// The limits as ImGui's drag fields take them: equal limits mean none.
struct DragLimits {
  float min = 0.0f;  // lowest value a drag reaches
  float max = 0.0f;  // highest value a drag reaches
};
DragLimits Limits(float min, float max) {
  if (min <= -FieldSink::kNoLimit && max >= FieldSink::kNoLimit) return {};
  return {min, max};
}

}  // namespace

bool ImGuiFieldSink::Bool(const char* label, bool& value) {
  return ImGui::Checkbox(label, &value);
}

bool ImGuiFieldSink::Int(const char* label, int& value, int min, int max) {
  if (!ImGui::DragInt(label, &value, 0.1f, min, max)) return false;
  value = std::clamp(value, min, max);
  return true;
}

bool ImGuiFieldSink::Float(const char* label, float& value, float min, float max) {
  const DragLimits limits = Limits(min, max);
  if (!ImGui::DragFloat(label, &value, kFloatStep, limits.min, limits.max, kFloatFormat))
    return false;
  value = std::clamp(value, min, max);
  return true;
}

bool ImGuiFieldSink::Vector2(const char* label, Vec2& value) {
  return ImGui::DragFloat2(label, &value.x, kFloatStep, 0.0f, 0.0f, kFloatFormat);
}

bool ImGuiFieldSink::Vector3(const char* label, Vec3& value, float min, float max) {
  const DragLimits limits = Limits(min, max);
  if (!ImGui::DragFloat3(label, &value.x, kFloatStep, limits.min, limits.max, kFloatFormat))
    return false;
  value = glm::clamp(value, Vec3(min), Vec3(max));
  return true;
}

bool ImGuiFieldSink::Color(const char* label, Vec4& rgba) {
  return ImGui::ColorEdit4(label, &rgba.x, ImGuiColorEditFlags_AlphaBar);
}

void ImGuiFieldSink::Text(const char* label, std::string_view value) {
  ImGui::TextDisabled("%s", label);
  ImGui::SameLine();
  ImGui::TextUnformatted(value.data(), value.data() + value.size());
}

}  // namespace engine::inspector
