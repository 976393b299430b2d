// Exceptions for programming and data errors. Authoring problems are logged instead (see Log.h).
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// An argument outside its cases or range; carries the parameter's name.
class ArgumentOutOfRangeException : public std::out_of_range {
 public:
  ArgumentOutOfRangeException(std::string paramName, const std::string& message = {})
      : std::out_of_range(message.empty() ? "Specified argument was out of the range of valid "
                                            "values. (Parameter '" +
                                                paramName + "')"
                                          : message + " (Parameter '" + paramName + "')"),
        paramName_(std::move(paramName)) {}
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;  // the offending parameter
};

// A required argument was null; carries the parameter's name.
class ArgumentNullException : public std::invalid_argument {
 public:
  explicit ArgumentNullException(std::string paramName)
      : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"),
        paramName_(std::move(paramName)) {}
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;  // the null parameter
};

// A call that is not valid in the object's current state.
class InvalidOperationException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// An operation that this build does not provide.
class NotImplementedException : public std::logic_error {
 public:
  NotImplementedException() : std::logic_error("The method or operation is not implemented.") {}
  using std::logic_error::logic_error;
};

// A state the code believed impossible.
class LogicError : public std::logic_error {
 public:
  LogicError() : std::logic_error("Logic Error") {}
  using std::logic_error::logic_error;
};

// Use of an object that has already been destroyed, through a Ref.
class MissingReferenceException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A resource path that resolves to no file.
class ResourceNotFoundException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
