// Tweener: a tween that animates one value of one target (as opposed to a Sequence). Subclasses
// read their from-values in Startup and write the value for an eased progress in Apply.
#pragma once

#include <cstdint>

#include "engine/tween/TweenCore.h"

namespace engine::tween::detail {

class Tweener : public TweenCore {
 protected:
  // Writes the value at eased progress `eased` (0..1, beyond for overshooting curves); `loops`
  // whole changes are added first (incremental loops).
  virtual void Apply(double eased, std::int64_t loops) = 0;

  void RenderSegment(std::int64_t loop, double /*from*/, double to, bool /*fire*/) final {
    if (!started || !LinksAlive()) return;  // nothing captured, or nothing left to write to
    Apply(EasedProgress(loop, to), loopType == LoopType::Incremental ? loop : 0);
  }
};

}  // namespace engine::tween::detail
