// ScreenFraming: keeps the world-space boards (the balloons and signs over the facilities) where a
// player can read them. Each time the frame is drawn, before anything else draws, it takes every
// board at its authored place and, where needed, slides it across the screen: up off the character
// it would cover, inside the screen's safe area, and clear of the HUD's corner displays (the money
// pill, the gear, the hint card, the development build's DEBUG button and timer). The slide is
// recomputed from the authored place every frame, so a board goes back as soon as it can. The
// other marks of the look that depend on where things fall on the screen (roofs and the stack
// that fade, the guide arrow) run from here too, after the boards. Nothing of it runs while no
// frame is drawn (the headless bot), and nothing of the game's rules reads it. Builders register
// what they make through ScreenFraming::Of(scene).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Screen.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
class Component;
class GameObject;
class Scene;
namespace ui {
class Canvas;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace content {

class ScreenFraming final : public engine::SceneSystem {
 public:
  explicit ScreenFraming(engine::Scene& scene) : _scene(scene) {}
  // The scene's framing, installed on first use.
  static ScreenFraming& Of(engine::Scene& scene);

  // Before the world and the UI draw, so both draw what it placed and faded.
  int RenderOrder() const override { return engine::SystemOrder::Default - 50; }
  void Render(int framebufferWidth, int framebufferHeight) override;
  void SceneUnloading() override;

  // A world board that follows its target: its follow offset now is its authored place.
  void AddBoard(engine::ui::Canvas& board);
  // A screen rectangle boards keep clear of while it is shown.
  void AddKeepOut(engine::ui::RectTransform& rect);
  // A part of the character (a model): boards keep off it while it is shown.
  void AddSubject(engine::GameObject& part);

  // Runs place after the boards are framed each drawn frame, while owner lives and is active:
  // for screen marks that keep clear of the boards (the guide arrow) or judge what covers the
  // character (the roofs, the stack).
  void AddAfterFraming(engine::Component& owner, std::function<void()> place);
  // The boards' screen rectangles as framed this frame, and the HUD's that are shown.
  const std::vector<engine::Rect>& boardRects() const { return _boardRects; }
  std::vector<engine::Rect> KeepOutRects() const;

  // Where the character's models are on the screen in the frame being drawn (empty when
  // unseen), and the depth along the view of their middle.
  const engine::Rect& subjectRect() const { return _subjectRect; }
  float subjectDepth() const { return _subjectDepth; }

  // The screen rectangle of a board's shown backgrounds (pixels, from the bottom-left); empty
  // when none shows or no camera sees it.
  static engine::Rect BoardRect(engine::GameObject& board);

  float margin = 6.0f;  // pixels kept between a board and what it keeps clear of

 private:
  struct Board {
    engine::Ref<engine::ui::Canvas> canvas;  // the board
    engine::Vec3 offset{0.0f};               // its authored follow offset
  };
  void Frame(Board& board, const engine::Camera& camera, const engine::Rect& safe,
             const engine::Rect& subject);
  // slide, changed so that r moved by it lies inside safe and clear of the HUD.
  engine::Vec2 Inside(const engine::Rect& r, engine::Vec2 slide, const engine::Rect& safe) const;
  void MeasureSubject(const engine::Camera& camera);

  engine::Scene& _scene;                                          // owner
  std::vector<Board> _boards;                                     // the boards kept readable
  std::vector<engine::Ref<engine::ui::RectTransform>> _keepOuts;  // the HUD's rectangles
  std::vector<engine::Ref<engine::GameObject>> _subjects;         // the character's models
  std::vector<engine::Rect> _hudRects;    // the HUD's shown rectangles this frame
  std::vector<engine::Rect> _boardRects;  // as framed this frame
  // The placements run after framing, with their owners.
  std::vector<std::pair<engine::Ref<engine::Component>, std::function<void()>>> _afterFraming;
  engine::Rect _subjectRect{};  // their screen box, last frame
  float _subjectDepth = 0.0f;   // the depth of its middle
};

}  // namespace content
