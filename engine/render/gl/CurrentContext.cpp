/*
 * Tests for a current context by asking for its version string.
 */
#include "engine/render/gl/CurrentContext.h"

#include <GLES3/gl3.h>

namespace engine::render::gl {

bool IsContextCurrent() {
  return glGetString(GL_VERSION) != nullptr;
}

}  // namespace engine::render::gl
