/*
 * Runs the UI of one scene: it keeps a registry of canvases, walks their objects in drawing order,
 * and uses that same walk both to build the draw list and to find what lies under the pointer.
 * BeforeFrame turns mouse state into Press, Drag and Release, which share pressed_, focused_ and
 * pointer_ and call the control's handlers. AfterLateUpdate places boards that follow a target,
 * and Render rebuilds the list and hands it to a renderer created on first use. Text, backspace
 * and enter go to the focused input field.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/gl/CurrentContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRenderer.h"

namespace engine::ui {

UiSystem::UiSystem(Scene& scene) : scene_(scene) {}
UiSystem::~UiSystem() = default;

void UiSystem::Register(Canvas& canvas) {
  // The duplicate check lets a canvas be registered before the first scan and then be found by
  // that scan without being listed, and so drawn, twice.
  for (const Ref<Canvas>& c : canvases_)
    if (c.Get() == &canvas) return;
  canvases_.emplace_back(canvas);
}

std::vector<Canvas*> UiSystem::Canvases() {
  // The scene is searched once; canvases that appear afterwards enter the list only through
  // Register.
  if (!scanned_) {
    scanned_ = true;
    for (Canvas* c : scene_.FindObjectsOfType<Canvas>(true))
      Register(*c);
  }
  // Dead references must be removed first, because the loop below uses each pointer without a null
  // check.
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& ref : canvases_) {
    Canvas* c = ref.Get();
    if (c->isActiveAndEnabled() && !c->IsDestroyRequested() && c->isRootCanvas()) out.push_back(c);
  }
  // World-space boards lie under the screen overlays; each group goes by sorting order.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    // World boards with orders 5 and 1 and an overlay with order 0 come out as board 1, board 5,
    // overlay. Equal orders keep their registration order, as the sort is stable.
    const bool aOverlay = a->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
    const bool bOverlay = b->renderMode() == Canvas::RenderMode::ScreenSpaceOverlay;
    if (aOverlay != bOverlay) return !aOverlay;
    return a->sortingOrder() < b->sortingOrder();
  });
  return out;
}

// Visits an object's own graphics before its children, so children are drawn over their parent and
// later siblings over earlier ones. An inactive or dying object hides its whole subtree. rt may be
// null, for objects without a RectTransform.
void UiSystem::Walk(Transform& t, RectTransform* rt, const Mat4& worldToClip,
                    const Mat4& pressScale, const GraphicVisitor& visit) {
  GameObject& go = t.gameObject();
  if (!go.activeInHierarchy() || go.IsDestroyRequested()) return;
  Mat4 scale = pressScale;
  if (rt) {
    rt->ApplyLayout(false);
    if (const Selectable* s = rt->selectable(); s && s->enabled() && s->visualScale() != 1.0f) {
      // A pressed control shrinks around its pivot, in drawing only.
      const Vec3 pivot = t.position();
      // Moves the pivot to the origin, scales, and moves it back: with a pivot at x = 100 and a
      // scale of 0.9, x = 110 becomes 109. An ancestor's scale stands on the left, so it acts
      // after this one.
      scale = scale * glm::translate(Mat4{1.0f}, pivot) *
              glm::scale(Mat4{1.0f}, Vec3{s->visualScale()}) * glm::translate(Mat4{1.0f}, -pivot);
    }
    for (const Ref<Graphic>& ref : rt->graphics()) {
      Graphic* g = ref.Get();
      if (g && g->enabled() && !g->IsDestroyRequested()) visit(*g, worldToClip, scale);
    }
    const std::vector<RectTransform*>& rects = rt->childRects();
    const std::vector<Transform*>& children = t.children();
    // rects[i] is taken as the RectTransform of children[i], which saves a component lookup per
    // child; the double bound keeps the index valid if the lists differ in length.
    for (size_t i = 0; i < children.size() && i < rects.size(); ++i)
      Walk(*children[i], rects[i], worldToClip, scale, visit);
    return;
  }
  for (Transform* child : t.children())
    Walk(*child, child->gameObject().GetComponent<RectTransform>(), worldToClip, scale, visit);
}

void UiSystem::VisitGraphics(const GraphicVisitor& visit) {
  for (Canvas* canvas : Canvases()) {
    // Placement comes first so that the matrix and the walk both see where the canvas is now.
    canvas->UpdatePlacement();
    const std::optional<Mat4> worldToClip = canvas->WorldToClip();
    if (!worldToClip) continue;  // a world-space canvas with no camera to see it
    Walk(canvas->transform(), canvas->GetComponent<RectTransform>(), *worldToClip, Mat4{1.0f},
         visit);
  }
}

const UiDrawList& UiSystem::BuildDrawList() {
  drawList_.Clear();
  const Screen& screen = Canvas::ScreenOf(scene_);
  const Vec2 size{float(screen.width()), float(screen.height())};
  VisitGraphics([&](Graphic& g, const Mat4& worldToClip, const Mat4& pressScale) {
    // The press scale sits between the world and clip matrices because its pivot is a world
    // position. The list returned below is a member, and the next build overwrites it.
    Painter painter(drawList_, worldToClip * pressScale * g.transform().localToWorldMatrix(), size);
    scene_.Guard(g, "Populate", [&] { g.Populate(painter); });
  });
  return drawList_;
}

Graphic* UiSystem::RaycastTop(Vec2 p) {
  const Screen& screen = Canvas::ScreenOf(scene_);
  const Vec2 size{float(screen.width()), float(screen.height())};
  Graphic* top = nullptr;  // the last hit in drawing order is the one on top
  // The press scale is ignored here, so a shrunken control keeps its full hit area and a pointer
  // near its edge does not slip off when it is pressed.
  VisitGraphics([&](Graphic& g, const Mat4& worldToClip, const Mat4&) {
    if (!g.raycastTarget()) return;
    const std::optional<Quad2> quad = ScreenQuad(worldToClip * g.transform().localToWorldMatrix(),
                                                 g.rectTransform().rect(), size);
    if (quad && Contains(*quad, p)) top = &g;
  });
  return top;
}

Selectable* UiSystem::ControlOf(Graphic* graphic) {
  if (!graphic) return nullptr;
  // Climbs from the graphic to the nearest enabled control, so a label inside a button counts as
  // the button. A control that is enabled but not interactable is still returned and thus shields
  // the controls above it in the hierarchy.
  for (RectTransform* rt = &graphic->rectTransform(); rt; rt = rt->parentRect())
    if (Selectable* s = rt->selectable(); s && s->enabled()) return s;
  return nullptr;
}

Selectable* UiSystem::pressedControl() const {
  return pressed_.Get();
}
InputField* UiSystem::focusedInputField() const {
  return focused_.Get();
}

void UiSystem::BeforeFrame() {
  Input* input = scene_.Get<Input>();
  if (!input) return;
  const Vec2 p = input->mousePosition();
  const bool down = input->GetMouseButtonDown(), up = input->GetMouseButtonUp(),
             held = input->GetMouseButton();
  if (down && up && held) {
    // The previous press ended and a new one began between two frames.
    Release(p);
    Press(p);
  } else {
    // A quick click with both down and up but no longer held runs Press and then Release in the
    // same frame. Drag is skipped on the frame of the press, since Press has just set the
    // position.
    if (down) Press(p);
    if (held && !down) Drag(p);
    if (up) Release(p);
  }
  if (pressed_) input->ClaimPointerForUI(true);
}

void UiSystem::Press(Vec2 p) {
  pointer_ = PointerEventData{p, p, Vec2{0.0f}, true};
  Selectable* control = ControlOf(RaycastTop(p));
  // A press anywhere but on the focused field ends its editing, even on empty space or a
  // switched-off control. Focus is cleared before the callback, so a handler that asks for the
  // focused field gets none.
  if (InputField* field = focused_.Get(); field && field != control) {
    focused_.Reset();
    scene_.Guard(*field, "OnEndEdit", [&] { field->DeactivateInputField(); });
  }
  if (!control || !control->IsInteractable()) return;
  pressed_ = control;
  // Claimed here as well as at the end of BeforeFrame, because a press released within the same
  // frame has already cleared pressed_ by then.
  if (Input* input = scene_.Get<Input>()) input->ClaimPointerForUI(true);
  scene_.Guard(*control, "OnPointerDown", [&] { control->OnPointerDown(pointer_); });
}

void UiSystem::Drag(Vec2 p) {
  Selectable* control = pressed_.Get();
  if (!control) return;
  if (!control->IsInteractable()) {
    // The control went away or was switched off mid-press; the press stays claimed from the world.
    pressed_.Reset();
    scene_.Guard(*control, "OnPressCancelled", [&] { control->OnPressCancelled(); });
    return;
  }
  // The delta must be taken before the position is overwritten. A held pointer that rests still
  // causes OnDrag, with a delta of zero.
  pointer_.delta = p - pointer_.position;
  pointer_.position = p;
  pointer_.inside = IsOver(*control, p);
  scene_.Guard(*control, "OnDrag", [&] { control->OnDrag(pointer_); });
}

void UiSystem::Release(Vec2 p) {
  // A move that came with the release still reaches the control (a slider ends where it let go).
  if (pressed_ && p != pointer_.position) Drag(p);
  // Read after the Drag above, which may have cancelled the press; in that case there is nothing
  // left to release.
  Selectable* control = pressed_.Get();
  pressed_.Reset();
  if (!control) return;
  // If the pointer had moved, Drag has already stored p, so the delta handed to OnPointerUp is
  // zero.
  pointer_.delta = p - pointer_.position;
  pointer_.position = p;
  if (!control->IsInteractable()) {
    scene_.Guard(*control, "OnPressCancelled", [&] { control->OnPressCancelled(); });
    return;
  }
  pointer_.inside = IsOver(*control, p);
  scene_.Guard(*control, "OnPointerUp", [&] { control->OnPointerUp(pointer_); });
  // OnPointerUp may have switched the control off, so this is asked again before the click.
  // Letting go outside the control gives an up but no click.
  if (!pointer_.inside || !control->IsInteractable()) return;
  scene_.Guard(*control, "OnClick", [&] { control->OnPointerClick(pointer_); });
  if (auto* field = dynamic_cast<InputField*>(control); field && field->isFocused())
    focused_ = field;
}

bool UiSystem::IsOver(Selectable& control, Vec2 p) {
  // Tests the topmost hit rather than the control's own rectangle, so another control's graphic
  // lying over it makes this false.
  return ControlOf(RaycastTop(p)) == &control;
}

void UiSystem::AfterLateUpdate() {
  // Only the world-space roots that follow a target move here. They are picked from the
  // registry before the costlier checks and placed as Canvases() orders them: its sort is
  // stable, so sorting just these by sorting order keeps the same relative order (a board that
  // follows a part of another board is placed after it when it sorts above it).
  if (!scanned_) Canvases();
  following_.clear();
  for (const Ref<Canvas>& ref : canvases_) {
    Canvas* c = ref.Get();
    // Dead references are only skipped here; Canvases() removes them.
    if (!c || c->renderMode() != Canvas::RenderMode::WorldSpace || !c->followTarget()) continue;
    if (c->isActiveAndEnabled() && !c->IsDestroyRequested() && c->isRootCanvas())
      following_.push_back(c);
  }
  const auto bySortingOrder = [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder() < b->sortingOrder();
  };
  // The order rarely needs changing once sorted, and the check spares stable_sort, which may
  // allocate a temporary buffer.
  if (!std::is_sorted(following_.begin(), following_.end(), bySortingOrder))
    std::stable_sort(following_.begin(), following_.end(), bySortingOrder);
  for (Canvas* canvas : following_)
    canvas->UpdatePlacement();
}

void UiSystem::Render(int width, int height) {
  // The list is built even when nothing can be drawn, so layout and Populate also run without a GL
  // context.
  BuildDrawList();
  if (rendererFailed_ || !render::gl::IsContextCurrent()) return;
  if (!renderer_) {
    renderer_ = std::make_unique<UiRenderer>();
    if (!renderer_->valid()) {
      Log::Error("[UI] The UI shader did not compile; the UI is not drawn");
      renderer_.reset();
      // Remembering the failure stops later frames from compiling the shader and logging the error
      // again.
      rendererFailed_ = true;
      return;
    }
  }
  const Screen& screen = Canvas::ScreenOf(scene_);
  renderer_->Draw(drawList_, {float(screen.width()), float(screen.height())}, width, height);
}

void UiSystem::SceneUnloading() {
  // The press and the focus are dropped without calling OnPressCancelled or DeactivateInputField.
  // Clearing the list also releases its shared hold on fonts.
  pressed_.Reset();
  focused_.Reset();
  drawList_.Clear();
}

void UiSystem::FeedText(std::string_view text) {
  // Input is told of the text whether or not a field has focus.
  if (Input* input = scene_.Get<Input>()) input->NoteKeyboard(InputEvent::Kind::Text, text);
  if (InputField* field = focused_.Get())
    scene_.Guard(*field, "FeedText", [&] { field->FeedText(text); });
}

void UiSystem::FeedBackspace() {
  if (Input* input = scene_.Get<Input>()) input->NoteKeyboard(InputEvent::Kind::Backspace);
  if (InputField* field = focused_.Get())
    scene_.Guard(*field, "FeedBackspace", [&] { field->FeedBackspace(); });
}

void UiSystem::FeedEnter() {
  if (Input* input = scene_.Get<Input>()) input->NoteKeyboard(InputEvent::Kind::Enter);
  InputField* field = focused_.Get();
  if (!field) return;
  // Enter gives up focus before the field handles it, so later text does not reach the field until
  // it is focused again.
  focused_.Reset();
  scene_.Guard(*field, "FeedEnter", [&] { field->FeedEnter(); });
}

void UiSystem::ReleaseGpuResources() {
  // Deletes GL objects, so the context must still be current. A later Render with a current
  // context creates a new renderer.
  renderer_.reset();
}

}  // namespace engine::ui
