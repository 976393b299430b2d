// ImGuiFieldSink: a component's main fields as Dear ImGui widgets: numbers as drag fields, flags
// as checkboxes, colours as colour edits, texts as read-only lines. Call it between ImGui's
// NewFrame and Render.
#pragma once

#include "engine/core/FieldSink.h"

namespace engine::inspector {

class ImGuiFieldSink final : public FieldSink {
 public:
  bool Bool(const char* label, bool& value) override;
  bool Int(const char* label, int& value, int min, int max) override;
  bool Float(const char* label, float& value, float min, float max) override;
  bool Vector2(const char* label, Vec2& value) override;
  bool Vector3(const char* label, Vec3& value, float min, float max) override;
  bool Color(const char* label, Vec4& rgba) override;
  void Text(const char* label, std::string_view value) override;
};

}  // namespace engine::inspector
