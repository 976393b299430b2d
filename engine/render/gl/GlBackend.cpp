/*
 * Turns one DrawList into GL calls. Draw picks the target, either the framebuffer bound on entry
 * or an offscreen one at the scaled size. DrawScene then clears, draws the sky and opaque batches,
 * and blends shadows, transparent batches and particles over them. The steps lean on GL state left
 * by the step before, such as the bound array buffer, the depth mask and the blend mode, so their
 * order matters. frame_ and current_ carry the camera, the light and the bound mesh program
 * between DrawScene, UseMeshProgram and DrawBatches.
 */
#include "engine/render/gl/GlBackend.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shapes.h"
#include "engine/render/gl/Shaders.h"

namespace engine::render::gl {

GlBackend::GlBackend()
    : meshProgram_("mesh", shaders::kMeshVertex, shaders::kMeshFragment),
      skyProgram_("sky", shaders::kSkyVertex, shaders::kSkyFragment) {
  // The dissolve and particle programs are built later and don't count here; if one fails, its own
  // draws are skipped and the rest of the picture still appears.
  valid_ = meshProgram_.valid() && skyProgram_.valid();
  shadowDisc_ = std::make_unique<GlMesh>(Shapes::Plane(1.0f, 1.0f, 1));
  glGenBuffers(1, &instanceBuffer_);
  glGenBuffers(1, &shadowBuffer_);
  glGenBuffers(1, &particleBuffer_);
  glGenVertexArrays(1, &emptyVao_);

  // Corners as (x, y, u, v), drawn as a strip.
  const float quad[] = {-0.5f, -0.5f, 0, 0, 0.5f, -0.5f, 1, 0, -0.5f, 0.5f, 0, 1, 0.5f, 0.5f, 1, 1};
  glGenVertexArrays(1, &particleVao_);
  glBindVertexArray(particleVao_);
  glGenBuffers(1, &particleQuad_);
  glBindBuffer(GL_ARRAY_BUFFER, particleQuad_);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                        reinterpret_cast<void*>(2 * sizeof(float)));
  // glVertexAttribPointer records the buffer bound at the time of the call, so locations 4 and 5
  // read particleBuffer_ from here on. Upload replaces that buffer's storage but keeps its name,
  // which leaves this layout valid.
  glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
  for (GLuint a = 4; a <= 5; ++a) {
    glEnableVertexAttribArray(a);
    // Advances once per particle instead of once per corner.
    glVertexAttribDivisor(a, 1);
    glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                          reinterpret_cast<void*>((a - 4) * sizeof(Vec4)));
  }
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// The programs, meshes and offscreen target are released by their own destructors after this body,
// so the context must stay current until those have run too.
GlBackend::~GlBackend() {
  const GLuint buffers[] = {instanceBuffer_, shadowBuffer_, particleBuffer_, particleQuad_};
  glDeleteBuffers(4, buffers);
  const GLuint arrays[] = {particleVao_, emptyVao_};
  glDeleteVertexArrays(2, arrays);
}

// Leaves the buffer bound to GL_ARRAY_BUFFER, which the shadow draw relies on.
void GlBackend::Upload(GLuint buffer, const void* data, std::size_t bytes) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  // Orphan the old storage so the driver need not wait for last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data);
}

const GlMesh* GlBackend::MeshFor(const std::shared_ptr<const Mesh>& mesh) {
  CachedMesh& entry = meshes_[mesh.get()];
  // The key is a bare address, which a new mesh can reuse after an old one is freed; comparing the
  // locked source catches that even when the revisions match. A mesh that GlMesh rejected is
  // cached as well, so it isn't tried again until its revision changes.
  if (!entry.gpu || entry.source.lock() != mesh || entry.revision != mesh->revision()) {
    entry.gpu = std::make_unique<GlMesh>(*mesh);
    entry.source = mesh;
    entry.revision = mesh->revision();
    // A mesh marked so lets its arrays go now that the GPU holds them.
    mesh->Uploaded();
  }
  return entry.gpu.get();
}

void GlBackend::Draw(const DrawList& list, const RenderSettings& settings, int width, int height) {
  if (!valid_ || width <= 0 || height <= 0) return;
  GLint target = 0;
  // Read before the offscreen target is bound, since the result has to end up in the caller's
  // framebuffer.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  const float scale = list.hasCamera ? list.renderScale : 1.0f;
  // Rounds to the nearest pixel and keeps at least one: 1280 at scale 0.5 gives 640, while 3 at
  // 0.1 rounds to 0 and becomes 1.
  const int w = std::max(1, int(std::lround(float(width) * scale)));
  const int h = std::max(1, int(std::lround(float(height) * scale)));
  const bool scaled = w != width || h != height;
  if (scaled) {
    if (!scaled_ || scaled_->width() != w || scaled_->height() != h)
      scaled_ = std::make_unique<GlFramebuffer>(w, h);
    if (!scaled_->valid()) return;
    scaled_->Bind();
  }
  DrawScene(list, settings, w, h);
  if (scaled) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scaled_->id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(target));
    glBlitFramebuffer(0, 0, w, h, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  }
  // The blit left the read binding on the offscreen buffer; this puts both bindings back on the
  // caller's.
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
  glViewport(0, 0, width, height);

  // Leave a plain state for whoever draws next (the UI), and drop uploads of freed meshes.
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glUseProgram(0);
  // Runs after the drawing, so no mesh pointer handed out by MeshFor is still in use.
  std::erase_if(meshes_, [](const auto& kv) { return kv.second.source.expired(); });
}

void GlBackend::DrawScene(const DrawList& list, const RenderSettings& settings, int width,
                          int height) {
  glViewport(0, 0, width, height);
  // glClear obeys the depth mask, so depth would not be cleared if writes were still off.
  glDepthMask(GL_TRUE);
  glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!list.hasCamera) return;
  const Mat4 viewProjection = list.projection * list.view;

  if (list.drawSky) {
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    skyProgram_.Use();
    Mat4 rotationOnly = list.view;
    // Dropping the translation makes the sky depend on where the camera looks and not on where it
    // stands.
    rotationOnly[3] = Vec4(0, 0, 0, 1);
    skyProgram_.Set("uInverseViewProjection", glm::inverse(list.projection * rotationOnly));
    skyProgram_.Set("uTop", settings.skyTop);
    skyProgram_.Set("uHorizon", settings.skyHorizon);
    skyProgram_.Set("uBottom", settings.skyBottom);
    glBindVertexArray(emptyVao_);
    // The clear left alpha at 1, which is what the sky writes. Leaving alpha alone spares
    // llvmpipe a second, whole-tile copy of the sky's fragment code (it makes one for opaque
    // draws without depth test and with every channel written): 40% of the sky's first draw.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  }

  // The view matrix mirrors z, which turns the meshes' front faces clockwise on screen.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);

  // Must be filled before UseMeshProgram, which copies from it. The light direction must not be
  // zero, as it is normalized; (0, -1, 0) becomes a toLight of (0, 1, 0).
  frame_ = {viewProjection,
            -glm::normalize(settings.lightDirection),
            settings.lightColor * settings.lightIntensity,
            settings.ambientSky,
            settings.ambientGround,
            list.cameraPosition};
  // Bound unconditionally because current_ survives from the previous frame: DrawBatches compares
  // just the pointer and would otherwise keep the old camera and light.
  UseMeshProgram(meshProgram_);
  if (!list.instances.empty())
    Upload(instanceBuffer_, list.instances.data(), list.instances.size() * sizeof(InstanceData));
  DrawBatches(list.opaque);

  glEnable(GL_BLEND);
  // Alpha has its own factors so an opaque target stays opaque: source alpha 0.5 over 1 gives 0.5
  // + 1 * 0.5 = 1.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces are still tested against the opaque depth but don't hide one another, so they
  // layer in list order.
  glDepthMask(GL_FALSE);
  if (!list.shadows.empty()) {
    // The last opaque batch may have left the dissolve program bound.
    if (current_ != &meshProgram_) UseMeshProgram(meshProgram_);
    meshProgram_.Set("uMode", 2);
    Upload(shadowBuffer_, list.shadows.data(), list.shadows.size() * sizeof(InstanceData));
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the discs slightly nearer in depth so they don't flicker against a surface they lie
    // on.
    glPolygonOffset(-1.0f, -1.0f);
    shadowDisc_->DrawInstanced(0, GLsizei(list.shadows.size()), 0);
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  if (!list.transparent.empty()) {
    UseMeshProgram(meshProgram_);
    DrawBatches(list.transparent);
  }
  DrawParticles(list, viewProjection);
}

// Uniform values belong to each program object, so a switch has to send the whole set again.
void GlBackend::UseMeshProgram(GlProgram& program) {
  program.Use();
  program.Set("uViewProjection", frame_.viewProjection);
  program.Set("uToLight", frame_.toLight);
  program.Set("uLightColor", frame_.lightColor);
  program.Set("uAmbientSky", frame_.ambientSky);
  program.Set("uAmbientGround", frame_.ambientGround);
  program.Set("uCameraPosition", frame_.cameraPosition);
  current_ = &program;
}

void GlBackend::DrawBatches(const std::vector<DrawBatch>& batches) {
  for (const DrawBatch& batch : batches) {
    const GlMesh* mesh = MeshFor(batch.mesh);
    const Material& material = *batch.material;
    const bool dissolve = material.shader() == ShaderKind::Dissolve;
    GlProgram* program = &meshProgram_;
    if (dissolve) {
      if (!dissolveProgram_)
        dissolveProgram_ = std::make_unique<GlProgram>("dissolve", shaders::kMeshVertex,
                                                       shaders::kDissolveFragment);
      // The failed program object is kept, so it isn't compiled again for each batch.
      if (!dissolveProgram_->valid()) continue;
      program = dissolveProgram_.get();
    }
    if (program != current_) UseMeshProgram(*program);
    program->Set("uMode", material.shader() == ShaderKind::Unlit ? 1 : 0);
    if (dissolve) program->Set("uDissolve", material.GetFloat("_Dissolve"));
    // Uploading a mesh binds its own vertex buffer; the instance attributes read this one.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Opaque and transparent batches share one instance buffer; a batch with first 3 starts 3 *
    // sizeof(InstanceData) bytes in.
    mesh->DrawInstanced(batch.subMesh, GLsizei(batch.count),
                        std::uintptr_t(batch.first) * sizeof(InstanceData));
  }
}

// Relies on the blending and the disabled depth writes set by DrawScene.
void GlBackend::DrawParticles(const DrawList& list, const Mat4& viewProjection) {
  if (list.particles.empty()) return;
  // Built the first time particles are drawn: the first picture seldom has any.
  if (!particleProgram_)
    particleProgram_ = std::make_unique<GlProgram>("particle", shaders::kParticleVertex,
                                                   shaders::kParticleFragment);
  if (!particleProgram_->valid()) return;
  Upload(particleBuffer_, list.particles.data(), list.particles.size() * sizeof(ParticleInstance));
  GlProgram& program = *particleProgram_;
  // Doesn't update current_, which goes on naming a mesh program; the next DrawScene binds
  // meshProgram_ afresh before any batch compares against it.
  program.Use();
  program.Set("uViewProjection", viewProjection);
  // The camera's axes in world space: rows of the view rotation (z mirrored does not matter here).
  program.Set("uCameraRight", Vec3(list.view[0][0], list.view[1][0], list.view[2][0]));
  program.Set("uCameraUp", Vec3(list.view[0][1], list.view[1][1], list.view[2][1]));
  glDisable(GL_CULL_FACE);
  glBindVertexArray(particleVao_);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(list.particles.size()));
}

}  // namespace engine::render::gl
