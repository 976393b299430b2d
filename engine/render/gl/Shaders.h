// Shaders: GLSL ES 3.00 sources of the renderer's programs (lit/unlit/dissolve meshes and
// blob shadows, the sky gradient and particles). The same sources serve desktop, headless and web.
#pragma once

namespace engine::render::gl::shaders {

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kDissolveFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

}  // namespace engine::render::gl::shaders
