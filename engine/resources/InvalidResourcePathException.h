// InvalidResourcePathException: a resource path that could reach outside the resource root
// (absolute, "..", empty segments, backslashes, NUL). Depends on the standard library only.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class InvalidResourcePathException : public std::invalid_argument {
 public:
  InvalidResourcePathException(const std::string& resourcePath, const std::string& why)
      : std::invalid_argument("Invalid resource path \"" + resourcePath + "\": " + why) {}
};

}  // namespace engine
