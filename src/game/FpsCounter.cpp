/*
 * Each update appends the current game time and drops expired times from the front, so the queue's
 * length is the frame count that the rate divides.
 */
#include "game/FpsCounter.h"

#include <algorithm>

#include "engine/core/Scene.h"

void FpsCounter::Update() {
  const double now = scene().time().time();
  _queue.push_back(now);
  while (!_queue.empty() && _queue.front() < now - countWindow)
    _queue.pop_front();
}

double FpsCounter::GetFps() const {
  if (_queue.empty()) return 0.0;
  const double elapsed = std::min(scene().time().time() - _queue.front(), countWindow);
  return static_cast<double>(_queue.size()) / elapsed;
}
