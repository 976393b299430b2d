// FrameTimeGraph: the real (unscaled) frame times of the last few seconds, drawn as a line graph
// in milliseconds with their average and worst. Samples go into a fixed ring, so recording makes
// no allocation; the inspector records only while it is open.
#pragma once

#include <array>
#include <cstddef>

namespace engine::inspector {

class FrameTimeGraph {
 public:
  // The span the graph shows, in seconds of real time.
  static constexpr float kSpanSeconds = 5.0f;
  // Frames kept: five seconds at up to 120 frames per second.
  static constexpr std::size_t kCapacity = 600;

  void Record(float frameSeconds);
  // Frames within the last kSpanSeconds, newest included.
  int ShownCount() const;
  // The i-th of `shown` newest frame times in milliseconds, oldest first.
  float Milliseconds(int i, int shown) const;
  float AverageMilliseconds() const;
  float WorstMilliseconds() const;

  // Draws the graph into the current ImGui window.
  void Show() const;

 private:
  std::array<float, kCapacity> seconds_{};  // ring of frame times, seconds
  std::size_t next_ = 0;                    // where the next sample goes
  std::size_t count_ = 0;                   // samples held, up to kCapacity
};

}  // namespace engine::inspector
