#include "engine/render/gl/Shaders.h"

#include <string>

namespace engine::render::gl::shaders {

// Per-instance model matrix and colour; normals corrected for non-uniform scale (M S^-2 n). The
// UV comes in the fourth lanes of the position and the normal (see GlMesh).
const char* const kMeshVertex = R"(#version 300 es
layout(location = 0) in vec4 aPositionU;
layout(location = 1) in vec4 aNormalV;
layout(location = 2) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
out vec3 vWorld;
out vec2 vUv;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec3 position = aPositionU.xyz;
  vec3 normal = aNormalV.xyz;
  vec4 world = model * vec4(position, 1.0);
  vec3 s2 = vec3(dot(iModel0.xyz, iModel0.xyz), dot(iModel1.xyz, iModel1.xyz), dot(iModel2.xyz, iModel2.xyz));
  vNormal = mat3(model) * (normal / max(s2, vec3(1e-8)));
  vColor = aColor * iColor;
  vWorld = world.xyz;
  vUv = vec2(aPositionU.w, aNormalV.w);
  gl_Position = uViewProjection * world;
}
)";

// uMode: 0 lit, 1 unlit, 2 blob shadow. Soft light: a squared half-Lambert term over a
// sky/ground ambient, plus a faint rim so silhouettes read against the sky. Blob shadows are a
// unit plane whose darkness falls off radially; drawing them with this program lets llvmpipe
// use one vertex stage for meshes and shadows (and one blended variant for shadows and
// transparent meshes) instead of compiling another program. With DISSOLVE (the dissolve program,
// built the first time a dissolving material is drawn) fragments are cut away by a noise as
// uDissolve goes from 0 to 1, with a glowing edge; the plain program leaves that code out, which
// makes it quicker to compile.
namespace {
const char* const kMeshFragmentBody = R"(
precision highp float;
in vec3 vNormal;
in vec4 vColor;
in vec3 vWorld;
in vec2 vUv;
uniform int uMode;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
out vec4 fragColor;
#ifdef DISSOLVE
uniform float uDissolve;
float Hash(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float Noise(vec3 x) {
  vec3 i = floor(x);
  vec3 f = fract(x);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x), mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x), mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}
#endif
void main() {
  vec4 base = vColor;
#ifndef DISSOLVE
  if (uMode == 2) {
    float r = length(vUv * 2.0 - 1.0);
    float a = base.a * (1.0 - smoothstep(0.25, 1.0, r));
    fragColor = vec4(base.rgb, a);
    return;
  }
#endif
  if (uMode == 1) {
    fragColor = base;
    return;
  }
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  float wrap = dot(n, uToLight) * 0.5 + 0.5;
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 view = normalize(uCameraPosition - vWorld);
  float rim = pow(1.0 - max(dot(n, view), 0.0), 3.0) * 0.12;
  vec3 lit = base.rgb * (ambient + uLightColor * wrap * wrap) + rim;
#ifdef DISSOLVE
  float d = Noise(vWorld * 6.0);
  if (d < uDissolve) discard;
  lit += vec3(1.0, 0.55, 0.15) * (1.0 - smoothstep(0.0, 0.06, d - uDissolve)) * step(0.001, uDissolve);
#endif
  fragColor = vec4(lit, base.a);
}
)";
const std::string kMeshFragmentSource = std::string("#version 300 es\n") + kMeshFragmentBody;
const std::string kDissolveFragmentSource =
    std::string("#version 300 es\n#define DISSOLVE 1\n") + kMeshFragmentBody;
}  // namespace

const char* const kMeshFragment = kMeshFragmentSource.c_str();
const char* const kDissolveFragment = kDissolveFragmentSource.c_str();

// A triangle covering the screen; the view ray's elevation picks the gradient colour.
const char* const kSkyVertex = R"(#version 300 es
out vec2 vClip;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vClip = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vClip;
uniform mat4 uInverseViewProjection;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
out vec4 fragColor;
void main() {
  vec4 nearPoint = uInverseViewProjection * vec4(vClip, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
  vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  float e = dir.y;
  vec4 c = e >= 0.0 ? mix(uHorizon, uTop, smoothstep(0.0, 0.55, e)) : mix(uHorizon, uBottom, smoothstep(0.0, 0.2, -e));
  fragColor = vec4(c.rgb, 1.0);
}
)";

// Camera-facing quads: the corner offset runs along the camera's right and up axes.
const char* const kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iPositionSize;
layout(location = 5) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec4 vColor;
out vec2 vUv;
void main() {
  vec3 world = iPositionSize.xyz + (uCameraRight * aPosition.x + uCameraUp * aPosition.y) * iPositionSize.w;
  vColor = iColor;
  vUv = aUv;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kParticleFragment = R"(#version 300 es
precision highp float;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
  float r = length(vUv * 2.0 - 1.0);
  float a = vColor.a * (1.0 - smoothstep(0.7, 1.0, r));
  if (a <= 0.003) discard;
  fragColor = vec4(vColor.rgb, a);
}
)";

}  // namespace engine::render::gl::shaders
