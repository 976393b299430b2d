#include "engine/ui/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

const Screen& Canvas::ScreenOf(const Scene& scene) {
  static const Screen kDefaultScreen;
  const Screen* screen = scene.Get<Screen>();
  return screen ? *screen : kDefaultScreen;
}

void Canvas::Awake() {
  RectTransform& rt = RectTransform::Of(gameObject());
  rt.ownCanvas_ = this;
  rect_ = &rt;
  // The scaler's own Awake also sets this field, so the two find each other whichever wakes first.
  scaler_ = GetComponent<CanvasScaler>();
  if (UiSystem* ui = scene().Get<UiSystem>()) ui->Register(*this);
}

void Canvas::SetFollowTarget(Transform* target, const Vec3& offset) {
  follow_ = target;
  followOffset_ = offset;
}

bool Canvas::SameAncestors() const {
  const Transform* t = transform().parent();
  for (const Transform* walked : root_.ancestors) {
    if (t != walked) return false;
    t = t->parent();
  }
  return root_.hadAbove || t == nullptr;
}

bool Canvas::isRootCanvas() const {
  // Worked out again only when a canvas was made, the canvas found above is going, or the
  // parents are no longer those walked. Other objects changing parents (canisters picked up)
  // cost a walk up the parents, without looking at their components. A parent freed and another
  // made at its address is caught by the count of canvases when the new one has a canvas, and
  // gives the same answer when it has none.
  if (root_.canvases == canvasesMade_ &&
      (root_.hierarchy == Transform::HierarchyVersion() || SameAncestors())) {
    root_.hierarchy = Transform::HierarchyVersion();
    if (!root_.hadAbove) return true;
    if (const Canvas* above = root_.above.Get(); above && !above->IsDestroyRequested())
      return false;
  }
  root_.hierarchy = Transform::HierarchyVersion();
  root_.canvases = canvasesMade_;
  root_.ancestors.clear();
  root_.above = nullptr;
  root_.hadAbove = false;
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    root_.ancestors.push_back(t);
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) {
      root_.above = c;
      root_.hadAbove = true;
      return false;
    }
  }
  return true;
}

const Screen& Canvas::screen() const {
  // Only a screen that was found is kept; until then each call looks again, so one added to the
  // scene later is picked up.
  if (!screen_) screen_ = scene().Get<Screen>();
  return screen_ ? *screen_ : ScreenOf(scene());
}

float Canvas::scaleFactor() const {
  if (mode_ == RenderMode::WorldSpace) return 1.0f;
  const Screen& s = screen();
  const CanvasScaler* scaler = scaler_.Get();
  FactorCache& c = factor_;
  if (c.width == s.width() && c.height == s.height() && c.scaler == scaler && c.mode == mode_ &&
      (!scaler || c.version == scaler->version()))
    return c.factor;
  const float factor =
      scaler ? scaler->ComputeScaleFactor({float(s.width()), float(s.height())}) : 1.0f;
  // A factor that is not positive is stored as 1, because rootSize divides by it.
  c = {s.width(), s.height(),
       scaler,    scaler ? scaler->version() : 0u,
       mode_,     factor > 0.0f ? factor : 1.0f};
  return c.factor;
}

Vec2 Canvas::rootSize() const {
  const Screen& s = screen();
  return Vec2{float(s.width()), float(s.height())} / scaleFactor();
}

void Canvas::UpdatePlacement() {
  Transform& t = transform();
  if (mode_ == RenderMode::WorldSpace) {
    if (Transform* target = follow_.Get()) {
      const Vec3 wanted = target->position() + followOffset_;
      if (t.position() != wanted) t.SetPosition(wanted);
    }
    return;
  }
  if (!isRootCanvas()) return;
  // Screen-space roots: canvas units times the scale factor are screen pixels, so the world
  // space of everything below the canvas is the screen itself.
  const Screen& screen = this->screen();
  const float factor = scaleFactor();
  Vec2 pivot{0.5f};
  if (const RectTransform* rt = rect_.Get()) pivot = rt->pivot();
  // The position is that of the pivot: a 1920x1080 screen with pivot (0.5, 0.5) gives (960, 540,
  // 0), which puts the lower left corner at the world origin. Here and below, values are written
  // only when they differ, so a steady screen causes no transform writes.
  const Vec3 position{pivot.x * float(screen.width()), pivot.y * float(screen.height()), 0.0f};
  if (t.position() != position) t.SetPosition(position);
  if (t.rotation() != math::Identity) t.SetRotation(math::Identity);
  const Vec3 scale{factor};
  if (t.parent() == nullptr && t.localScale() != scale) t.SetLocalScale(scale);
  if (t.parent() != nullptr) {
    const Vec3 parentScale = t.parent()->lossyScale();
    // Cancels the parent's scale so that the world scale still equals the factor: factor 2 under a
    // parent scaled by 4 gives local scale 0.5. The lower bound avoids dividing by zero.
    const Vec3 local = scale / glm::max(parentScale, Vec3{1e-6f});
    if (t.localScale() != local) t.SetLocalScale(local);
  }
}

std::optional<Mat4> Canvas::WorldToClip() const {
  const Screen& screen = this->screen();
  // A size of at least 1 keeps both the orthographic matrix and the aspect ratio w / h free of
  // division by zero.
  const float w = float(screen.width() > 0 ? screen.width() : 1);
  const float h = float(screen.height() > 0 ? screen.height() : 1);
  if (mode_ == RenderMode::ScreenSpaceOverlay) return glm::ortho(0.0f, w, 0.0f, h, -1.0e4f, 1.0e4f);
  const Camera* camera = Camera::main(scene());
  if (!camera) return std::nullopt;
  return camera->viewProjectionMatrix(w / h);
}

}  // namespace engine::ui
