// FloatText: the shortest decimal text of a float that reads back as exactly that float, the one
// way the engine and the game write floats into saved and authored texts. Depends on the
// standard library only.
#pragma once

#include <string>

namespace engine {

// The shortest text that reads back as exactly `value`, whether it is read as a float or read as
// a double and then narrowed: std::to_chars's shortest form ("0.1", "1e-45", "3.4028235e+38",
// "-0", "100"), or, in the rare case where reading through a double would round twice, the text
// of the exact widening to double. For finite values; the caller decides how to write the rest.
std::string ShortestFloatText(float value);

}  // namespace engine
