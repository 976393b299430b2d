/*
 * Keeps frame times in a ring that overwrites its oldest sample once full. ShownCount() walks back
 * from the newest sample to size the window, and Milliseconds() maps an index in that window to a
 * ring slot. The average, the worst and the plot all go through these two, so they cover the same
 * frames.
 */
#include "engine/inspector/FrameTimeGraph.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>

namespace engine::inspector {

namespace {

// The graph's height in lines of text, and its fixed top: 50 ms, three frames at 60 Hz.
constexpr float kGraphLines = 5.0f;
constexpr float kGraphTopMilliseconds = 50.0f;

}  // namespace

void FrameTimeGraph::Record(float frameSeconds) {
  seconds_[next_] = frameSeconds;
  next_ = (next_ + 1) % kCapacity;
  count_ = std::min(count_ + 1, kCapacity);
}

int FrameTimeGraph::ShownCount() const {
  float span = 0.0f;
  std::size_t shown = 0;
  // The sample that crosses the span is counted too, so a single 6 s frame still shows.
  while (shown < count_ && span < kSpanSeconds) {
    // Adding kCapacity keeps the unsigned index from wrapping below zero: with next_ 0 and shown 0
    // it gives slot 599.
    span += seconds_[(next_ + kCapacity - 1 - shown) % kCapacity];
    ++shown;
  }
  return int(shown);
}

float FrameTimeGraph::Milliseconds(int i, int shown) const {
  // With shown 3, i 0 is 3 back, the oldest, and i 2 is 1 back.
  const std::size_t back = std::size_t(shown - i);  // 1 is the newest
  return seconds_[(next_ + kCapacity - back) % kCapacity] * 1000.0f;
}

float FrameTimeGraph::AverageMilliseconds() const {
  const int n = ShownCount();
  if (n == 0) return 0.0f;
  float sum = 0.0f;
  for (int i = 0; i < n; ++i)
    sum += Milliseconds(i, n);
  return sum / float(n);
}

float FrameTimeGraph::WorstMilliseconds() const {
  float worst = 0.0f;
  for (int i = 0, n = ShownCount(); i < n; ++i)
    worst = std::max(worst, Milliseconds(i, n));
  return worst;
}

void FrameTimeGraph::Show() const {
  char overlay[64];
  std::snprintf(overlay, sizeof overlay, "avg %.1f ms  worst %.1f ms", AverageMilliseconds(),
                WorstMilliseconds());
  // The plot callback captures nothing, so the graph and its count reach it through the data
  // pointer.
  struct Shown {
    const FrameTimeGraph* graph;  // the samples
    int count;                    // how many of the newest are shown
  } shown{this, ShownCount()};
  ImGui::PlotLines(
      "##frames",
      [](void* data, int i) {
        const Shown& s = *static_cast<const Shown*>(data);
        return s.graph->Milliseconds(i, s.count);
      },
      &shown, shown.count, 0, overlay, 0.0f, kGraphTopMilliseconds,
      ImVec2(ImGui::GetContentRegionAvail().x,
             ImGui::GetTextLineHeightWithSpacing() * kGraphLines));
  ImGui::TextDisabled("last %.0f s of real time, 0 to %.0f ms", kSpanSeconds,
                      kGraphTopMilliseconds);
}

}  // namespace engine::inspector
