// TypeNames: the readable C++ name of a component's type ("engine::Camera"), demangled once per
// type and kept, so a frame of the inspector makes no new strings for names it showed before.
#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>

namespace engine {
class Component;
}

namespace engine::inspector {

class TypeNames {
 public:
  // The demangled name of the component's dynamic type.
  const std::string& Of(const Component& component);

 private:
  std::unordered_map<std::type_index, std::string> names_;  // demangled names by type
};

}  // namespace engine::inspector
