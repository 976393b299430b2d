// Number texts shown in the balloons and panels.
#pragma once

#include <cstdint>
#include <string>

namespace UI {

// Whole number with thousands separators: 1234567 -> "1,234,567".
std::string FormatGrouped(std::int64_t value);

}  // namespace UI
