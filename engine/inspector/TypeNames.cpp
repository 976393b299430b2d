/*
 * Looks up a component's dynamic type and demangles its name on the first request, caching the
 * result.
 */
#include "engine/inspector/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Component.h"

namespace engine::inspector {

const std::string& TypeNames::Of(const Component& component) {
  const std::type_info& type = typeid(component);
  const auto found = names_.find(type);
  if (found != names_.end()) return found->second;
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  // Falls back to the raw name if demangling fails. References into an unordered_map survive
  // rehashing, so callers may hold the result.
  return names_.emplace(type, status == 0 && demangled ? demangled.get() : type.name())
      .first->second;
}

}  // namespace engine::inspector
