/*
 * Start records each part's materials, makes one copy per distinct material and registers Judge
 * with ScreenFraming, which calls it after measuring the character. Judge turns the overlap into a
 * target opacity, steps towards it and writes the result to the copies. Swap then changes the
 * renderers only when the parts leave or regain full opacity.
 */
#include "content/common/SeeThroughCover.h"

#include <algorithm>
#include <limits>

#include "content/common/ScreenFraming.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {

void SeeThroughCover::Start() {
  for (const auto& ref : parts) {
    engine::MeshRenderer* part = ref.Get();
    if (!part) continue;
    // Taken before any swap, so this list holds the originals that Swap later puts back.
    _own.push_back({ref, part->sharedMaterials()});
    for (const auto& material : part->sharedMaterials()) {
      if (!material) continue;
      const bool known = std::any_of(_copies.begin(), _copies.end(),
                                     [&](const auto& c) { return c.first == material; });
      if (known) continue;
      auto copy = engine::Material::Create(material->color(), material->shader());
      copy->SetName(material->name());
      _copies.emplace_back(material, std::move(copy));
    }
  }
  _judgedAt = scene().time().time();
  ScreenFraming::Of(scene()).AddAfterFraming(*this, [this] { Judge(); });
}

void SeeThroughCover::Judge() {
  const engine::Camera* camera = engine::Camera::main(scene());
  const ScreenFraming* framing = scene().Get<ScreenFraming>();
  // Stays false without a camera, a framing or a character on screen, so the parts then ease back
  // to opaque.
  _covering = false;
  if (camera && framing) {
    const engine::Rect& subject = framing->subjectRect();
    for (const auto& ref : parts) {
      if (_covering || !ref || subject.width <= 0.0f) break;
      const engine::Bounds b = ref->bounds();
      engine::Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
      float nearest = std::numeric_limits<float>::max();
      for (int corner = 0; corner < 8; ++corner) {
        const engine::Vec3 p(corner & 1 ? b.max().x : b.min().x, corner & 2 ? b.max().y : b.min().y,
                             corner & 4 ? b.max().z : b.min().z);
        const engine::Vec3 s = camera->WorldToScreenPoint(p);
        nearest = std::min(nearest, s.z);
        lo = glm::min(lo, engine::Vec2(s.x, s.y));
        hi = glm::max(hi, engine::Vec2(s.x, s.y));
      }
      const bool overlaps = lo.x < subject.x + subject.width && subject.x < hi.x &&
                            lo.y < subject.y + subject.height && subject.y < hi.y;
      // Overlap on screen is not enough: with the character's middle at depth 10, a part whose
      // nearest corner is at 8 covers it, while one starting at 12 stands behind it.
      _covering = overlaps && nearest < framing->subjectDepth();
    }
  }
  // At the default values a frame of 0.02 s moves the opacity by 0.7 * 0.02 / 0.2 = 0.07, so a
  // full fade takes about ten frames. A fadeSeconds of zero gives a step of 1, which jumps
  // straight to the target.
  const float target = _covering ? fadedOpacity : 1.0f;
  const float step =
      fadeSeconds > 0.0f ? (1.0f - fadedOpacity) * scene().time().deltaTime() / fadeSeconds : 1.0f;
  // Clamping lands exactly on the target, which the test for full opacity below relies on to give
  // the parts their own materials back.
  const float next =
      _opacity < target ? std::min(target, _opacity + step) : std::max(target, _opacity - step);
  if (next == _opacity) return;
  _opacity = next;
  for (const auto& [own, copy] : _copies)
    copy->SetOpacity(_opacity);
  Swap(_opacity < 1.0f);
}

void SeeThroughCover::Swap(bool faded) {
  if (faded == _swapped) return;
  _swapped = faded;
  for (const Own& own : _own) {
    engine::MeshRenderer* part = own.renderer.Get();
    if (!part) continue;
    if (!faded) {
      part->SetSharedMaterials(own.materials);
      continue;
    }
    std::vector<std::shared_ptr<engine::Material>> copies;
    copies.reserve(own.materials.size());
    for (const auto& material : own.materials) {
      auto c = std::find_if(_copies.begin(), _copies.end(),
                            [&](const auto& entry) { return entry.first == material; });
      // A null slot has no copy and is passed on as it is, so the list keeps its length and order.
      copies.push_back(c != _copies.end() ? c->second : material);
    }
    part->SetSharedMaterials(std::move(copies));
  }
}

}  // namespace content
