/*
 * Fetches a scene's registry, adding one to the scene when it has none.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/core/Scene.h"

namespace engine {

RenderRegistry& RenderRegistry::Of(Scene& scene) {
  if (RenderRegistry* r = scene.Get<RenderRegistry>()) return *r;
  return scene.Emplace<RenderRegistry>();
}

}  // namespace engine
