// FieldSink: where a component shows its main fields to a development tool (the inspector). A
// component fills it in Component::InspectFields with a few labelled values; the editable kinds
// return true when the person changed the value, which the sink has then written back into the
// argument (kept within [min, max]), so the component can pass it on to its setter. Nothing here
// knows how the values are drawn.
#pragma once

#include <limits>
#include <string_view>

#include "engine/math/Math.h"

namespace engine {

class FieldSink {
 public:
  static constexpr float kNoLimit = std::numeric_limits<float>::max();

  virtual ~FieldSink() = default;

  virtual bool Bool(const char* label, bool& value) = 0;
  virtual bool Int(const char* label, int& value, int min, int max) = 0;
  virtual bool Float(const char* label, float& value, float min = -kNoLimit,
                     float max = kNoLimit) = 0;
  virtual bool Vector2(const char* label, Vec2& value) = 0;
  virtual bool Vector3(const char* label, Vec3& value, float min = -kNoLimit,
                       float max = kNoLimit) = 0;
  // Straight-alpha rgba, 0..1.
  virtual bool Color(const char* label, Vec4& rgba) = 0;
  // A value that is shown only.
  virtual void Text(const char* label, std::string_view value) = 0;
};

}  // namespace engine
