// Canvas: the root of a tree of UI rectangles. A screen-space canvas covers the screen (its size
// in canvas units comes from the screen and its CanvasScaler) and draws over the 3D view in
// sorting order; a world-space canvas is a flat board placed in the scene by its transform (or
// made to follow a target) and seen through the main camera.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class Screen;
class Transform;
}  // namespace engine

namespace engine::ui {

class CanvasScaler;
class RectTransform;

class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

  RenderMode renderMode() const { return mode_; }
  void SetRenderMode(RenderMode mode) { mode_ = mode; }
  // Canvases draw in ascending order; the highest is on top and is hit first.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // A world-space canvas that follows target is placed at the target's position plus offset
  // every frame, after the cameras moved.
  void SetFollowTarget(Transform* target, const Vec3& offset = Vec3{0.0f});
  Transform* followTarget() const { return follow_.Get(); }
  const Vec3& followOffset() const { return followOffset_; }

  Canvas() { ++canvasesMade_; }

  // True when no canvas sits above this one.
  bool isRootCanvas() const;
  // Screen pixels per canvas unit (1 for world-space canvases).
  float scaleFactor() const;
  // The canvas size in canvas units for a screen-space root canvas.
  Vec2 rootSize() const;

  // Places the canvas: a screen-space root is laid over the screen; a following world-space
  // canvas moves to its target.
  void UpdatePlacement();
  // World to GL clip space for this canvas: the screen for overlays, the main camera for
  // world-space canvases (nothing when the scene has no camera).
  std::optional<Mat4> WorldToClip() const;

  // The scene's screen, or the default one when the scene has none.
  static const Screen& ScreenOf(const Scene& scene);

 protected:
  // A canvas is a rectangle too: it gets a RectTransform when it has none.
  void Awake() override;

 private:
  friend class CanvasScaler;

  RenderMode mode_ = RenderMode::ScreenSpaceOverlay;  // where the canvas is drawn
  int sortingOrder_ = 0;                              // draw order among canvases
  Ref<Transform> follow_;                             // what a world canvas follows, if any
  Vec3 followOffset_{0.0f};                           // world offset from the followed target
  Ref<CanvasScaler> scaler_;                          // the scaler on this object, if any
  Ref<RectTransform> rect_;                           // this object's rectangle

  // The scale factor last computed and what it was computed from.
  struct FactorCache {
    int width = -1, height = -1;           // screen size
    const CanvasScaler* scaler = nullptr;  // scaler used (or none)
    unsigned version = 0;                  // scaler settings version
    RenderMode mode{};                     // render mode
    float factor = 1.0f;                   // the result
  };
  mutable FactorCache factor_;  // avoids recomputing per rectangle
  // Whether a canvas sits above this one, and the structure it was worked out for.
  struct RootCache {
    std::uint64_t hierarchy = ~std::uint64_t(0);  // Transform::HierarchyVersion() then
    std::uint64_t canvases = 0;                   // canvasesMade_ then
    std::vector<const Transform*> ancestors;      // the parents walked, up to the canvas found
    Ref<Canvas> above;                            // the nearest canvas above, none for a root
    bool hadAbove = false;                        // one was found
  };
  // Whether the parents are still those walked (up to the canvas found, or all of them).
  bool SameAncestors() const;
  mutable RootCache root_;                        // isRootCanvas is asked several times a frame
  static inline std::uint64_t canvasesMade_ = 0;  // canvases ever made
  mutable const Screen* screen_ = nullptr;        // the scene's screen, once found

  // The scene's screen (the default one when it has none).
  const Screen& screen() const;
};

}  // namespace engine::ui
