// AnimatorStateInfo: a snapshot of where an animator's layer stands: the state's ids, its
// normalised time (0 at the start, 1 after one cycle; it keeps growing while a loop repeats),
// length and loop flag. Saving it and playing it back later resumes the same pose.
#pragma once

#include <string_view>

namespace engine {

struct AnimatorStateInfo {
  int shortNameHash = 0;        // StringToHash of the state's name
  int fullPathHash = 0;         // StringToHash of "Base Layer." + name
  float normalizedTime = 0.0f;  // cycles played since the state was entered
  float length = 0.0f;          // seconds of one cycle at speed 1
  float speed = 1.0f;           // the state's playback speed (parameter included)
  bool loop = false;            // the state repeats

  // True when the state is the one with this name (short or full path).
  bool IsName(std::string_view name) const;
};

}  // namespace engine
