/*
 * Decides whether the backpack stack hides the character and swaps its renderers' materials to
 * match. Start registers Judge to run after the screen framing, whose subject box and depth Covers
 * reads; Judge then either fades the stack or restores it. The _swapped list holds the original
 * materials of each faded renderer, so a renderer must be recorded there before its materials are
 * replaced.
 */
#include "content/idle/SeeThroughStack.h"

#include <algorithm>
#include <limits>

#include "content/common/ScreenFraming.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {

// Compares screen boxes, not exact outlines, so gaps between items count as covered. Any missing
// piece (camera, framing, container, items) means not covering.
bool SeeThroughStack::Covers() const {
  const engine::Camera* camera = engine::Camera::main(const_cast<engine::Scene&>(scene()));
  const ScreenFraming* framing = scene().Get<ScreenFraming>();
  const engine::Transform* stack = container.Get();
  if (!camera || !framing || !stack || stack->children().empty()) return false;
  const engine::Rect& subject = framing->subjectRect();
  if (subject.width <= 0.0f || subject.height <= 0.0f) return false;
  // The stack's world box, then its corners on the screen.
  engine::Vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  bool any = false;
  for (const engine::MeshRenderer* r :
       stack->gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
    if (!r->enabled()) continue;
    const engine::Bounds b = r->bounds();
    lo = glm::min(lo, b.min());
    hi = glm::max(hi, b.max());
    any = true;
  }
  // With no enabled renderer lo and hi are still inverted extremes, which would project to
  // nonsense.
  if (!any) return false;
  engine::Vec2 slo(std::numeric_limits<float>::max()), shi(std::numeric_limits<float>::lowest());
  float nearest = std::numeric_limits<float>::max();
  // Each bit of the index picks low or high on one axis: corner 5 (binary 101) is hi.x, lo.y,
  // hi.z.
  for (int corner = 0; corner < 8; ++corner) {
    const engine::Vec3 p(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y,
                         corner & 4 ? hi.z : lo.z);
    const engine::Vec3 s = camera->WorldToScreenPoint(p);
    nearest = std::min(nearest, s.z);
    slo = glm::min(slo, engine::Vec2(s.x, s.y));
    shi = glm::max(shi, engine::Vec2(s.x, s.y));
  }
  if (nearest >= framing->subjectDepth()) return false;  // the stack is behind the character
  const float w = std::min(shi.x, subject.x + subject.width) - std::max(slo.x, subject.x);
  const float h = std::min(shi.y, subject.y + subject.height) - std::max(slo.y, subject.y);
  // Both sides are tested on their own because two negative overlaps multiply to a positive area.
  // For a 100 by 200 subject and a share of 0.2, an overlap of 50 by 80 = 4000 just counts.
  return w > 0.0f && h > 0.0f && w * h >= coverShare * subject.width * subject.height;
}

void SeeThroughStack::FadeStack() {
  const engine::Transform* stack = container.Get();
  // Items that left the stack get their own materials back.
  std::erase_if(_swapped, [&](Swapped& s) {
    engine::MeshRenderer* r = s.renderer.Get();
    if (!r) return true;
    // With no container this test fails for every live renderer, so all of them are restored
    // before the early return below.
    if (stack && r->transform().IsChildOf(*stack)) return false;
    r->SetSharedMaterials(std::move(s.originals));
    return true;
  });
  if (!stack) return;
  for (engine::MeshRenderer* r :
       stack->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const auto& materials = r->sharedMaterials();
    // Without the lookup, a second pass would record the faded copies as the originals.
    if (materials.empty() || _fadedCopies.count(materials[0].get())) continue;  // faded already
    std::vector<std::shared_ptr<engine::Material>> faded;
    faded.reserve(materials.size());
    for (const auto& m : materials) {
      if (!m) {
        faded.push_back(m);
        continue;
      }
      // The items' bodies show faded; their small parts (caps, handles) are left out, so the
      // faded stack draws as a few batches of bodies.
      const bool body = r->gameObject().name() == shownPart;
      // Two maps, because one material can serve both a body and a small part, which need
      // different opacities.
      auto& [original, copy] = (body ? _copies : _hiddenCopies)[m.get()];
      if (!copy) {
        original = m;
        copy = engine::Material::Create(m->color(), m->shader());
        // Set only when the copy is made, so a later change of fadedOpacity does not reach
        // existing copies.
        copy->SetOpacity(body ? fadedOpacity : 0.0f);
        _fadedCopies.insert(copy.get());
      }
      faded.push_back(copy);
    }
    _swapped.push_back({r, materials});
    r->SetSharedMaterials(std::move(faded));
  }
}

void SeeThroughStack::RestoreAll() {
  for (Swapped& s : _swapped)
    if (engine::MeshRenderer* r = s.renderer.Get()) r->SetSharedMaterials(std::move(s.originals));
  _swapped.clear();
}

void SeeThroughStack::Start() {
  ScreenFraming::Of(scene()).AddAfterFraming(*this, [this] { Judge(); });
}

// FadeStack runs on every covering pass, not just the first, to catch items that joined or left
// the stack since.
void SeeThroughStack::Judge() {
  _faded = Covers();
  if (_faded)
    FadeStack();
  else if (!_swapped.empty())
    RestoreAll();
}

}  // namespace content
