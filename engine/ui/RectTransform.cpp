/*
 * Turns anchors, pivot, offset and size into a local position for the Transform, working from the
 * parent's rectangle down. Sizes are computed on demand by walking up the parents, while positions
 * are written by ApplyLayout. The last written position is remembered, so a later direct move of
 * the Transform shows up as a difference and is folded into the anchored position. Corner and hit
 * queries run the layout first.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

RectTransform& RectTransform::Of(GameObject& object) {
  if (RectTransform* rt = object.GetComponent<RectTransform>()) return *rt;
  return object.AddComponent<RectTransform>();
}

Vec2 RectTransform::PendingMove() const {
  // Before the first layout there is nothing to compare with, so an earlier Transform position
  // does not count as a move.
  if (!written_) return Vec2{0.0f};
  const Vec3& local = transform().localPosition();
  return Vec2{local.x, local.y} - *written_;
}

void RectTransform::TakeOverMove() {
  anchoredPosition_ += PendingMove();
  // Resetting the reference keeps the same move from being added twice.
  if (written_) written_ = Vec2{transform().localPosition()};
}

void RectTransform::SetOffsetMin(const Vec2& v) {
  TakeOverMove();
  const Vec2 delta = v - offsetMin();
  // The opposite corner stays put. With pivot 0.5 and size 100, moving the left offset from -50 to
  // -40 gives size 90 and position 5, so the right offset remains 50.
  sizeDelta_ -= delta;
  anchoredPosition_ += delta * (Vec2{1.0f} - pivot_);
}

void RectTransform::SetOffsetMax(const Vec2& v) {
  TakeOverMove();
  const Vec2 delta = v - offsetMax();
  sizeDelta_ += delta;
  anchoredPosition_ += delta * pivot_;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  const Rect parent = parentRect() ? parentRect()->rect() : Rect{};
  const float parentSize = i == 0 ? parent.width : parent.height;
  // Only the part beyond the anchor span is stored: size 300 in a 400 wide parent with anchors 0
  // and 1 gives -100.
  sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
}

// A rectangle added to an existing child changes neither the child list nor the cached null, so
// childRects could not notice it without this flag.
void RectTransform::Awake() {
  // The parent's list of child rectangles no longer holds.
  if (RectTransform* parent = parentRect()) parent->childrenStale_ = true;
}

RectTransform* RectTransform::parentRect() const {
  const Transform* parent = transform().parent();
  if (!parent) return nullptr;
  // The cache holds only for the same parent. A missing rectangle is looked up again on each call,
  // so one added later is found.
  if (parent == parentKey_)
    if (RectTransform* cached = parentRect_.Get()) return cached;
  RectTransform* found = parent->gameObject().GetComponent<RectTransform>();
  parentKey_ = parent;
  parentRect_ = found;
  return found;
}

Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  // The walk goes on to the top, so the outermost canvas wins.
  for (const RectTransform* rt = this; rt; rt = rt->parentRect())
    if (Canvas* c = rt->ownCanvas_.Get()) found = c;
  return found;
}

const std::vector<Ref<Graphic>>& RectTransform::graphics() {
  std::erase_if(graphics_, [](const Ref<Graphic>& g) { return !g; });
  return graphics_;
}

const std::vector<RectTransform*>& RectTransform::childRects() {
  const std::vector<Transform*>& children = transform().children();
  bool fresh = !childrenStale_ && children.size() == childKeys_.size();
  // The raw pointers are trusted only while the references still yield them; a freed rectangle
  // forces a rebuild.
  for (size_t i = 0; fresh && i < children.size(); ++i)
    fresh = children[i] == childKeys_[i] && childRefs_[i].Get() == childRects_[i];
  if (!fresh) {
    childKeys_.assign(children.begin(), children.end());
    childRects_.clear();
    childRefs_.clear();
    for (Transform* child : children) {
      RectTransform* rt = child->gameObject().GetComponent<RectTransform>();
      childRects_.push_back(rt);
      childRefs_.push_back(rt);
    }
    childrenStale_ = false;
  }
  return childRects_;
}

Rect RectTransform::rect() const {
  Vec2 size = sizeDelta_;
  const Canvas* own = ownCanvas_.Get();
  // A root overlay canvas takes its size from the canvas and ignores its anchors and size delta.
  if (own && own->isRootCanvas() && own->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay) {
    size = own->rootSize();
  } else if (const RectTransform* parent = parentRect()) {
    const Rect p = parent->rect();
    size += Vec2{p.width, p.height} * (anchorMax_ - anchorMin_);
  }
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::ApplyLayout(bool withAncestors) {
  RectTransform* parent = parentRect();
  // Ancestors go first, since world positions depend on their transforms.
  if (parent && withAncestors) parent->ApplyLayout();
  if (Canvas* own = ownCanvas_.Get(); own && own->isRootCanvas()) {
    own->UpdatePlacement();
    return;
  }
  if (!parent) return;
  TakeOverMove();
  Transform& t = transform();
  const Vec3 local = t.localPosition();
  const Rect p = parent->rect();
  // The reference point lies between the anchors at the pivot's fraction. In a 400 wide parent
  // with a centred pivot, anchors at 1 and offset -10 give -200 + 400 - 10 = 190.
  const Vec2 reference = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  const Vec2 position = Vec2{p.x, p.y} + Vec2{p.width, p.height} * reference + anchoredPosition_;
  if (position.x != local.x || position.y != local.y)
    t.SetLocalPosition({position.x, position.y, local.z});
  // Recorded even when nothing moved, so that later direct moves can be measured.
  written_ = position;
}

Quad3 RectTransform::GetWorldCorners() {
  ApplyLayout();
  const Rect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.x, r.y, 0.0f}), t.TransformPoint({r.x, yMax(r), 0.0f}),
          t.TransformPoint({xMax(r), yMax(r), 0.0f}), t.TransformPoint({xMax(r), r.y, 0.0f})};
}

std::optional<Quad2> RectTransform::GetScreenCorners() {
  const Quad3 world = GetWorldCorners();
  const Canvas* root = canvas();
  if (!root) {
    // Not under a canvas: the world plane is taken as the screen.
    return Quad2{Vec2{world[0]}, Vec2{world[1]}, Vec2{world[2]}, Vec2{world[3]}};
  }
  const std::optional<Mat4> toClip = root->WorldToClip();
  if (!toClip) return std::nullopt;
  const Screen& screen = Canvas::ScreenOf(scene());
  const Vec2 size{float(screen.width()), float(screen.height())};
  Quad2 out;
  for (int i = 0; i < 4; ++i) {
    const std::optional<Vec2> p = ClipToScreen(*toClip * Vec4{world[i], 1.0f}, size);
    // One corner without a screen position makes the whole rectangle count as not visible.
    if (!p) return std::nullopt;
    out[i] = *p;
  }
  return out;
}

Rect RectTransform::screenRect() {
  const std::optional<Quad2> corners = GetScreenCorners();
  return corners ? Bounds(*corners) : Rect{};
}

bool RectTransform::ContainsScreenPoint(Vec2 p) {
  const std::optional<Quad2> corners = GetScreenCorners();
  return corners && Contains(*corners, p);
}

}  // namespace engine::ui
