#include "content/common/ScreenFraming.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content {

namespace {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

bool IsEmpty(const Rect& r) {
  return r.width <= 0.0f || r.height <= 0.0f;
}

Rect Union(const Rect& a, const Rect& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.width, b.x + b.width);
  const float y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const Rect& a, const Rect& b) {
  return !IsEmpty(a) && !IsEmpty(b) && a.x < b.x + b.width && b.x < a.x + a.width &&
         a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect Moved(const Rect& r, const Vec2& by) {
  return {r.x + by.x, r.y + by.y, r.width, r.height};
}

// The shown images under t (its own included): the backgrounds hold everything a board shows.
void AddImages(engine::Transform& t, Rect& into) {
  if (!t.gameObject().activeSelf()) return;
  if (auto* image = t.gameObject().GetComponent<engine::ui::Image>(); image && image->enabled())
    into = Union(into, image->rectTransform().screenRect());
  for (engine::Transform* child : t.children())
    AddImages(*child, into);
}

}  // namespace

ScreenFraming& ScreenFraming::Of(engine::Scene& scene) {
  return scene.GetOrEmplace<ScreenFraming>(scene);
}

void ScreenFraming::AddBoard(engine::ui::Canvas& board) {
  _boards.push_back({&board, board.followOffset()});
}

void ScreenFraming::AddKeepOut(engine::ui::RectTransform& rect) {
  _keepOuts.emplace_back(&rect);
}

void ScreenFraming::AddSubject(engine::GameObject& part) {
  _subjects.emplace_back(&part);
}

void ScreenFraming::AddAfterFraming(engine::Component& owner, std::function<void()> place) {
  _afterFraming.emplace_back(&owner, std::move(place));
}

std::vector<Rect> ScreenFraming::KeepOutRects() const {
  std::vector<Rect> rects;
  for (const auto& ref : _keepOuts)
    if (ref && ref->gameObject().activeInHierarchy()) rects.push_back(ref->screenRect());
  return rects;
}

void ScreenFraming::SceneUnloading() {
  _afterFraming.clear();
  _boardRects.clear();
  _boards.clear();
  _keepOuts.clear();
  _subjects.clear();
  _subjectRect = {};
}

Rect ScreenFraming::BoardRect(engine::GameObject& board) {
  Rect r{};
  if (board.activeInHierarchy()) AddImages(board.transform(), r);
  return r;
}

void ScreenFraming::MeasureSubject(const engine::Camera& camera) {
  float nearest = std::numeric_limits<float>::max(), furthest = 0.0f;
  Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  bool seen = false;
  for (const auto& ref : _subjects) {
    engine::GameObject* part = ref.Get();
    if (!part || !part->activeInHierarchy()) continue;
    for (engine::MeshRenderer* renderer : part->GetComponentsInChildren<engine::MeshRenderer>()) {
      if (!renderer->enabled() || !renderer->gameObject().activeInHierarchy()) continue;
      const engine::Bounds b = renderer->bounds();
      for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p(corner & 1 ? b.max().x : b.min().x, corner & 2 ? b.max().y : b.min().y,
                     corner & 4 ? b.max().z : b.min().z);
        const Vec3 s = camera.WorldToScreenPoint(p);
        if (s.z <= 0.0f) continue;
        seen = true;
        nearest = std::min(nearest, s.z);
        furthest = std::max(furthest, s.z);
        lo = glm::min(lo, Vec2(s.x, s.y));
        hi = glm::max(hi, Vec2(s.x, s.y));
      }
    }
  }
  _subjectRect = seen ? Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y} : Rect{};
  _subjectDepth = seen ? 0.5f * (nearest + furthest) : 0.0f;
}

void ScreenFraming::Render(int, int) {
  std::erase_if(_boards, [](const Board& b) { return !b.canvas; });
  std::erase_if(_keepOuts, [](const auto& r) { return !r; });
  std::erase_if(_subjects, [](const auto& s) { return !s; });
  const engine::Camera* camera = engine::Camera::main(_scene);
  const engine::Screen* screen = _scene.Get<engine::Screen>();
  if (!camera || !screen) return;
  MeasureSubject(*camera);
  _hudRects = KeepOutRects();
  const Rect safe = screen->safeArea();
  _boardRects.clear();
  for (Board& board : _boards)
    if (board.canvas->gameObject().activeInHierarchy()) Frame(board, *camera, safe, _subjectRect);
  std::erase_if(_afterFraming, [](const auto& entry) { return !entry.first; });
  for (const auto& [owner, place] : _afterFraming)
    if (owner->isActiveAndEnabled()) place();
}

Vec2 ScreenFraming::Inside(const Rect& r, Vec2 slide, const Rect& safe) const {
  // Inside the safe area; a board taller or wider than it keeps its top left in.
  const float left = safe.x + margin, right = safe.x + safe.width - margin;
  const float bottom = safe.y + margin, top = safe.y + safe.height - margin;
  Rect at = Moved(r, slide);
  if (at.x + at.width > right) slide.x += right - (at.x + at.width);
  at = Moved(r, slide);
  if (at.x < left) slide.x += left - at.x;
  at = Moved(r, slide);
  if (at.y < bottom) slide.y += bottom - at.y;
  at = Moved(r, slide);
  if (at.y + at.height > top) slide.y += top - (at.y + at.height);
  // Down from a HUD display in the upper half of the screen, up from one in the lower half; or
  // aside, towards the middle, when that is the shorter way and keeps the board inside the safe
  // area. A push off one display may land on another, so the rounds go on until none moves the
  // board; where pushing aside goes to and fro (a board wider than the gap between two
  // displays), the board is pushed only up or down.
  const Vec2 before = slide;
  for (const bool aside : {true, false}) {
    slide = before;
    bool clear = false;
    for (int round = 0; round < 4 && !clear; ++round) {
      clear = true;
      for (const Rect& h : _hudRects) {
        at = Moved(r, slide);
        if (!Overlap(at, h)) continue;
        clear = false;
        const float dy = h.y + h.height * 0.5f > safe.y + safe.height * 0.5f
                             ? h.y - margin - (at.y + at.height)
                             : h.y + h.height + margin - at.y;
        const float dx = h.x + h.width * 0.5f < safe.x + safe.width * 0.5f
                             ? h.x + h.width + margin - at.x
                             : h.x - margin - (at.x + at.width);
        const bool fits = at.x + dx >= left && at.x + at.width + dx <= right;
        if (aside && fits && std::abs(dx) < std::abs(dy))
          slide.x += dx;
        else
          slide.y += dy;
      }
    }
    if (clear) break;
  }
  return slide;
}

void ScreenFraming::Frame(Board& board, const engine::Camera& camera, const Rect& safe,
                          const Rect& subject) {
  engine::ui::Canvas& canvas = *board.canvas;
  engine::Transform* target = canvas.followTarget();
  if (!target) return;
  // Judged at the authored place, so the slide never builds on last frame's.
  canvas.SetFollowTarget(target, board.offset);
  canvas.UpdatePlacement();
  const Rect r = BoardRect(canvas.gameObject());
  if (IsEmpty(r)) return;
  // A board wholly off the screen is out of view, not cut: it stays where it is (the idle
  // field's boards seen from the run field far away, say).
  const engine::Screen& screen = *_scene.Get<engine::Screen>();
  if (!Overlap(r, Rect{0.0f, 0.0f, float(screen.width()), float(screen.height())})) return;
  // Up off the character, so a board over its head never hides it; where the screen's edge or
  // the HUD sends it back down onto the character, below its feet instead.
  Vec2 slide = Inside(r, Vec2(0.0f), safe);
  if (Overlap(Moved(r, slide), subject)) {
    const Vec2 up = Inside(r, Vec2(0.0f, subject.y + subject.height + margin - r.y), safe);
    const Vec2 down = Inside(r, Vec2(0.0f, subject.y - margin - (r.y + r.height)), safe);
    slide = !Overlap(Moved(r, up), subject) || Overlap(Moved(r, down), subject) ? up : down;
  }
  // Off a board placed before it, just above or below that one, where that spot is clear of
  // everything else; otherwise it stays (boards may then overlap each other, never the rest).
  auto clear = [&](const Vec2& s) {
    const Rect at = Moved(r, s);
    if (at.x < safe.x || at.y < safe.y || at.x + at.width > safe.x + safe.width ||
        at.y + at.height > safe.y + safe.height || Overlap(at, subject))
      return false;
    for (const Rect& other : _hudRects)
      if (Overlap(at, other)) return false;
    for (const Rect& other : _boardRects)
      if (Overlap(at, other)) return false;
    return true;
  };
  for (const Rect& other : _boardRects) {
    if (!Overlap(Moved(r, slide), other)) continue;
    const Vec2 below(slide.x, other.y - margin - (r.y + r.height));
    const Vec2 above(slide.x, other.y + other.height + margin - r.y);
    const bool belowFirst = std::abs(below.y - slide.y) < std::abs(above.y - slide.y);
    for (const Vec2& candidate : belowFirst ? std::array{below, above} : std::array{above, below})
      if (clear(candidate)) {
        slide = candidate;
        break;
      }
    break;
  }
  _boardRects.push_back(Moved(r, slide));
  if (slide == Vec2(0.0f)) return;
  // The slide on the screen, turned into the world at the board's depth.
  const Vec3 centre = camera.WorldToScreenPoint(canvas.transform().position());
  if (centre.z <= 0.0f) return;
  const Vec3 from = camera.ScreenToWorldPoint(centre);
  const Vec3 to = camera.ScreenToWorldPoint(Vec3(centre.x + slide.x, centre.y + slide.y, centre.z));
  canvas.SetFollowTarget(target, board.offset + (to - from));
  canvas.UpdatePlacement();
}

}  // namespace content
