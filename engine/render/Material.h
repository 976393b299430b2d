// Material: how a surface is drawn: colour, opacity, a shader choice, named float parameters
// (such as "_Dissolve") and whether it is drawn in the transparent pass. Materials are shared
// between renderers through shared_ptr; a renderer can take its own copy to change it alone.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/render/CreationOrder.h"

namespace engine {

// The shader programs the renderer offers.
enum class ShaderKind {
  Lit,       // soft directional light with sky/ground ambient
  Unlit,     // flat colour
  Dissolve,  // lit, with fragments cut away as "_Dissolve" goes from 0 to 1
};

class Material {
 public:
  explicit Material(Vec4 color = Vec4(1.0f), ShaderKind shader = ShaderKind::Lit)
      : color_(color), shader_(shader) {}
  static std::shared_ptr<Material> Create(Vec4 color = Vec4(1.0f),
                                          ShaderKind shader = ShaderKind::Lit) {
    return std::make_shared<Material>(color, shader);
  }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const Vec4& color() const { return color_; }
  void SetColor(const Vec4& rgba) { color_ = rgba; }
  // Multiplies the colour's alpha; below 1 the material draws in the transparent pass.
  float opacity() const { return opacity_; }
  void SetOpacity(float value) { opacity_ = glm::clamp(value, 0.0f, 1.0f); }
  ShaderKind shader() const { return shader_; }
  void SetShader(ShaderKind shader) { shader_ = shader; }
  // Forces the transparent pass even when fully opaque (for objects that fade in and out).
  void SetTransparent(bool value) { transparent_ = value; }
  // Drawn blended, after the opaque pass.
  bool isTransparent() const { return transparent_ || opacity_ < 1.0f || color_.a < 1.0f; }
  // The colour the shader receives: rgb, alpha times opacity.
  Vec4 finalColor() const { return {color_.r, color_.g, color_.b, color_.a * opacity_}; }

  // Rises in the order materials are made, the same on every run: the draw list's sort key.
  std::uint64_t creationOrder() const { return creationOrder_.value(); }

  bool HasProperty(std::string_view name) const { return floats_.find(name) != floats_.end(); }
  // The named float, 0 when it was never set.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);

 private:
  std::string name_;                                  // shown in logs
  Vec4 color_{1.0f};                                  // rgba 0..1
  float opacity_ = 1.0f;                              // fade factor
  ShaderKind shader_ = ShaderKind::Lit;               // program to draw with
  bool transparent_ = false;                          // draw in the blended pass
  std::map<std::string, float, std::less<>> floats_;  // named shader parameters
  render::CreationOrder creationOrder_;               // when it was made, among materials
};

}  // namespace engine
