/*
 * Start collects the renderers and swaps their shaders before writing the first value, since
 * SetDissolve reaches only what is in skin. LaunchDissolve then rewinds the clock and raises
 * action, and Update interpolates until the delay has passed. Renderers destroyed meanwhile are
 * skipped.
 */
#include "effects/DissolveScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

void DissolveScript::Start() {
  skin.clear();
  for (engine::MeshRenderer* r : GetComponentsInChildren<engine::MeshRenderer>()) {
    for (const auto& m : r->materials())
      if (m) m->SetShader(engine::ShaderKind::Dissolve);
    skin.emplace_back(r);
  }
  SetDissolve(startDissolveValue);
  particles = engine::Ref<engine::ParticleSystem>(GetComponentInChildren<engine::ParticleSystem>());
}

void DissolveScript::LaunchDissolve() {
  action = true;
  time = 0.0f;
  if (engine::ParticleSystem* p = particles.Get()) p->Play();
}

void DissolveScript::Update() {
  time += scene().time().deltaTime();
  if (!action) return;
  // A delay of 0 or less jumps straight to the end value.
  const float progress = delay > 0.0f ? engine::math::Clamp01(time / delay) : 1.0f;
  // With start 0, end 1 and delay 2, time 0.5 gives 0.25.
  SetDissolve(startDissolveValue + progress * (endDissolveValue - startDissolveValue));
  // Cleared only after the write above, so the last frame sets the end value.
  if (time >= delay) action = false;
}

void DissolveScript::SetDissolve(float value) {
  for (const auto& ref : skin)
    if (engine::MeshRenderer* r = ref.Get())
      for (const auto& m : r->materials())
        if (m) m->SetFloat(DissolveProperty, value);
}
