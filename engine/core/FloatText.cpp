#include "engine/core/FloatText.h"

#include <charconv>
#include <system_error>

namespace engine {

std::string ShortestFloatText(float value) {
  char buffer[64];
  auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double asDouble = 0;
  const auto read = std::from_chars(buffer, written.ptr, asDouble);
  // Decimal -> double -> float rounds twice; fall back to the exact widening if that differs.
  if (read.ec != std::errc{} || static_cast<float>(asDouble) != value)
    written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value));
  return std::string(buffer, written.ptr);
}

}  // namespace engine
