// DrawStats: what one frame's draw list costs the GPU: draw calls, instances and triangles.
#pragma once

#include <cstddef>

namespace engine::render {

struct DrawStats {
  int drawCalls = 0;          // glDraw* calls, the sky and shadows included
  int instances = 0;          // objects drawn (mesh instances, shadows, particles)
  std::size_t triangles = 0;  // triangles submitted
  int culled = 0;             // renderers outside the view
};

}  // namespace engine::render
