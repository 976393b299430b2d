/*
 * Finds parameters by string_view without building a std::string; one is built only when
 * SetFloat() inserts a new name.
 */
#include "engine/render/Material.h"

namespace engine {

float Material::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

void Material::SetFloat(std::string_view name, float value) {
  auto it = floats_.find(name);
  if (it == floats_.end())
    floats_.emplace(std::string(name), value);
  else
    it->second = value;
}

}  // namespace engine
