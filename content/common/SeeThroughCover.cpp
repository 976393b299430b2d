#include "content/common/SeeThroughCover.h"

#include <algorithm>
#include <limits>

#include "content/common/ScreenFraming.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace content {

void SeeThroughCover::Start() {
  for (const auto& ref : parts) {
    if (!ref) continue;
    for (const auto& material : ref->sharedMaterials())
      if (material && std::find(_materials.begin(), _materials.end(), material) == _materials.end())
        _materials.push_back(material);
  }
  _judgedAt = scene().time().time();
  ScreenFraming::Of(scene()).AddAfterFraming(*this, [this] { Judge(); });
}

void SeeThroughCover::Judge() {
  const engine::Camera* camera = engine::Camera::main(scene());
  const ScreenFraming* framing = scene().Get<ScreenFraming>();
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
      _covering = overlaps && nearest < framing->subjectDepth();
    }
  }
  const float target = _covering ? fadedOpacity : 1.0f;
  const float step =
      fadeSeconds > 0.0f ? (1.0f - fadedOpacity) * scene().time().deltaTime() / fadeSeconds : 1.0f;
  const float next =
      _opacity < target ? std::min(target, _opacity + step) : std::max(target, _opacity - step);
  if (next == _opacity) return;
  _opacity = next;
  for (const auto& material : _materials)
    material->SetOpacity(_opacity);
}

}  // namespace content
