// RectTransform: the rectangle of a UI object inside its parent's rectangle — anchors (fractions
// of the parent), pivot, anchored position and size delta (or edge offsets), in canvas units.
// Layout writes the pivot's place into the object's Transform, so scale and rotation come from
// the Transform and tweens that move the Transform move the rectangle.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/math/Math.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class Graphic;
class Selectable;

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  // The object's RectTransform, added when it has none.
  static RectTransform& Of(GameObject& object);

  const Vec2& anchorMin() const { return anchorMin_; }
  void SetAnchorMin(const Vec2& v) { anchorMin_ = v; }
  const Vec2& anchorMax() const { return anchorMax_; }
  void SetAnchorMax(const Vec2& v) { anchorMax_ = v; }
  void SetAnchors(const Vec2& min, const Vec2& max) {
    anchorMin_ = min;
    anchorMax_ = max;
  }
  const Vec2& pivot() const { return pivot_; }
  void SetPivot(const Vec2& v) { pivot_ = v; }
  // The pivot's offset from the anchors' reference point (a move made to the Transform since
  // the last layout included).
  Vec2 anchoredPosition() const { return anchoredPosition_ + PendingMove(); }
  void SetAnchoredPosition(const Vec2& v) {
    TakeOverMove();
    anchoredPosition_ = v;
  }
  // The size beyond the span of the anchors.
  const Vec2& sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(const Vec2& v) { sizeDelta_ = v; }
  // The lower-left corner's offset from the lower-left anchor.
  Vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
  void SetOffsetMin(const Vec2& v);
  // The upper-right corner's offset from the upper-right anchor.
  Vec2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vec2{1.0f} - pivot_); }
  void SetOffsetMax(const Vec2& v);
  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in this object's own space (origin at the pivot), canvas units.
  Rect rect() const;
  // The parent rectangle, when the parent is a UI object.
  RectTransform* parentRect() const;
  // The root canvas this rectangle belongs to, if any.
  Canvas* canvas() const;

  // Corners in world space (screen pixels for screen-space canvases), bottom-left first.
  Quad3 GetWorldCorners();
  // Corners on the screen in pixels; nothing when the canvas is not visible (a world-space
  // canvas without a camera, or one behind it).
  std::optional<Quad2> GetScreenCorners();
  // The screen bounds of the corners (empty when not visible).
  Rect screenRect();
  bool ContainsScreenPoint(Vec2 screenPoint);

  // ---- the UI parts of this object and its children, registered as they wake ----
  // The Canvas on this object, if any.
  Canvas* ownCanvas() const { return ownCanvas_.Get(); }
  // The Selectable on this object, if any.
  Selectable* selectable() const { return selectable_.Get(); }
  // The live Graphics on this object, in the order they woke.
  const std::vector<Ref<Graphic>>& graphics();
  // The children's rectangles in sibling order (null for a child without one).
  const std::vector<RectTransform*>& childRects();

  // Brings this rectangle's and its ancestors' transforms in line with the layout. A move made
  // to the Transform directly since the last layout is taken over into the anchored position.
  // Without ancestors, only this rectangle is placed (for passes that walk down the tree).
  void ApplyLayout(bool withAncestors = true);

 private:
  friend class Canvas;
  friend class Graphic;
  friend class Selectable;
  void Awake() override;
  // How far the Transform was moved since layout last placed it.
  Vec2 PendingMove() const;
  void TakeOverMove();

  Vec2 anchorMin_{0.5f};         // lower-left anchor, fraction of the parent rectangle
  Vec2 anchorMax_{0.5f};         // upper-right anchor, fraction of the parent rectangle
  Vec2 pivot_{0.5f};             // fraction of this rectangle that its position refers to
  Vec2 anchoredPosition_{0.0f};  // pivot offset from the anchor reference point
  Vec2 sizeDelta_{100.0f};       // size beyond the anchor span
  std::optional<Vec2> written_;  // the local position layout last wrote into the Transform

  Ref<Canvas> ownCanvas_;                         // the Canvas on this object
  Ref<Selectable> selectable_;                    // the Selectable on this object
  std::vector<Ref<Graphic>> graphics_;            // the Graphics on this object
  mutable const Transform* parentKey_ = nullptr;  // the parent parentRect_ was found for
  mutable Ref<RectTransform> parentRect_;         // the parent's rectangle, once found
  std::vector<const Transform*> childKeys_;       // the children childRects_ was built for
  std::vector<RectTransform*> childRects_;        // their rectangles, rebuilt when stale
  std::vector<Ref<RectTransform>> childRefs_;     // the same, to notice freed ones
  bool childrenStale_ = true;                     // a child gained a rectangle since
};

}  // namespace engine::ui
