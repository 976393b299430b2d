// UiSystem: runs the scene's canvases. At the start of each frame (after Input sampled the
// pointer) it lays the rectangles out and routes the pointer: the topmost graphic under a press
// decides which control it belongs to; a press that starts on an interactable control belongs to
// that control until release and is claimed from the world (Input::ClaimPointerForUI); the
// control clicks when the release is over it. After the cameras moved, world-space canvases
// follow their targets. Render draws every canvas (world-space ones under screen-space ones, each
// set in sorting order) — without a GL context it only lays out and builds the draw list.
// Install it after Input and the 3D renderer: scene.Emplace<ui::UiSystem>(scene).
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneSystem.h"
#include "engine/math/Math.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiDrawList.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;
class RectTransform;
class InputField;
class Selectable;
class UiRenderer;

class UiSystem : public SceneSystem {
 public:
  explicit UiSystem(Scene& scene);
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Routes the pointer that Input (SystemOrder::Input) sampled earlier in the same hook.
  void BeforeFrame() override;
  // Canvases draw over the world.
  int RenderOrder() const override { return SystemOrder::Overlay; }
  void AfterLateUpdate() override;
  void Render(int framebufferWidth, int framebufferHeight) override;
  // Drops the quad renderer and its textures; it is made again on the next frame drawn.
  void ReleaseGpuResources() override;
  void SceneUnloading() override;

  // The active root canvases, bottom first.
  std::vector<Canvas*> Canvases();
  // Canvases join when they wake; those made before the system was installed are found once.
  void Register(Canvas& canvas);
  // Lays out every canvas and collects what it draws, bottom first.
  const UiDrawList& BuildDrawList();
  const UiDrawList& drawList() const { return drawList_; }
  // The topmost raycast target under a screen point, or nullptr.
  Graphic* RaycastTop(Vec2 screenPoint);
  // The control a hit on this graphic goes to (the nearest Selectable at or above it).
  static Selectable* ControlOf(Graphic* graphic);

  // The control owning the current press, if any.
  Selectable* pressedControl() const;
  InputField* focusedInputField() const;

  // ---- keyboard input from the host, for the focused input field (told to Input's OnFed) ----
  void FeedText(std::string_view utf8);
  void FeedBackspace();
  void FeedEnter();

 private:
  // Called for each drawn graphic with its canvas's world-to-clip transform and the extra
  // scale of pressed controls above it.
  using GraphicVisitor =
      std::function<void(Graphic&, const Mat4& worldToClip, const Mat4& pressScale)>;
  void Walk(Transform& t, RectTransform* rt, const Mat4& worldToClip, const Mat4& pressScale,
            const GraphicVisitor& visit);
  void VisitGraphics(const GraphicVisitor& visit);
  void Press(Vec2 p);
  void Drag(Vec2 p);
  void Release(Vec2 p);
  bool IsOver(Selectable& control, Vec2 p);

  Scene& scene_;                          // the scene whose canvases are run
  std::vector<Ref<Canvas>> canvases_;     // every canvas that woke, dead ones pruned
  bool scanned_ = false;                  // canvases made before installation were looked up
  std::vector<Canvas*> following_;        // this frame's following world-space roots (scratch)
  Ref<Selectable> pressed_;               // owner of the current press
  Ref<InputField> focused_;               // takes keyboard input
  PointerEventData pointer_;              // the current press, as the owner sees it
  UiDrawList drawList_;                   // the last frame's shapes
  std::unique_ptr<UiRenderer> renderer_;  // made on the first frame drawn with a GL context
  bool rendererFailed_ = false;           // the renderer could not be made; do not retry
};

}  // namespace engine::ui
