#include "content/run/RunPropsBuilder.h"

#include "content/common/FaceCamera.h"
#include "content/common/KeepScreenSize.h"
#include "content/common/ShapeKit.h"
#include "content/run/RunUiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "rungame/FloorCircle.h"
#include "rungame/FuelCounter.h"
#include "rungame/HighScoreWall.h"
#include "rungame/TapTimingCue.h"
#include "ui/FuelPanel.h"
#include "ui/JumpScoreCanvas.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::ui::RectTransform;
using engine::ui::Sprite;
namespace Shapes = engine::Shapes;

// A flat, unlit part of the floor marker, a little above the ground so it never flickers in it.
engine::MeshRenderer& MarkerPart(GameObject& parent, const char* name, engine::Mesh mesh,
                                 const engine::Vec4& color, float height) {
  GameObject& part = AddPart(parent, name, Share(std::move(mesh)),
                             engine::Material::Create(color, engine::ShaderKind::Unlit),
                             {Vec3(0, height, 0)}, false);
  return *part.GetComponent<engine::MeshRenderer>();
}

// A world-space canvas of a size in canvas units, standing upright, its pivot at pivot.
GameObject& WorldBoard(GameObject& parent, const char* name, Vec2 size, Vec2 pivot,
                       float worldUnitsPerCanvasUnit) {
  GameObject& board = parent.scene().CreateGameObject(name, &parent.transform());
  board.AddComponent<engine::ui::Canvas>().SetRenderMode(
      engine::ui::Canvas::RenderMode::WorldSpace);
  RectTransform& rect = RectTransform::Of(board);
  rect.SetSizeDelta(size);
  rect.SetPivot(pivot);
  // One uniform scale turns canvas units into world units: a wall 1400 wide at 0.02 is 28 units
  // across. Child rectangles and font sizes therefore stay in canvas units.
  board.transform().SetLocalScale(Vec3(worldUnitsPerCanvasUnit));
  return board;
}

}  // namespace

RunGame::FloorCircle& BuildFloorCircle(GameObject& parent, const RunPropsTuning& t) {
  GameObject& root = parent.scene().CreateGameObject("FloorCircle", &parent.transform());
  auto& circle = root.AddComponent<RunGame::FloorCircle>();
  // The disc has 0.6 of the ring's radius, 0.9 for a ring of 1.5. It lies at 0.04 and the ring at
  // 0.06, so the two don't share a plane.
  circle.inner = &MarkerPart(root, "Inner", Shapes::Cylinder(t.floorCircleRadius * 0.6f, 0.02f, 32),
                             t.floorDisc, 0.04f);
  circle.outer = &MarkerPart(root, "Outer", Shapes::Torus(t.floorCircleRadius, 0.09f, 40, 8),
                             t.floorRing, 0.06f);
  circle.scaleFactor = t.floorCircleScaleFactor;
  return circle;
}

RunGame::TapTimingCue& BuildTapTimingCue(GameObject& parent, const RunPropsTuning& t) {
  GameObject& root = parent.scene().CreateGameObject("TapTimingCue", &parent.transform());
  auto& cue = root.AddComponent<RunGame::TapTimingCue>();
  cue.spot =
      &MarkerPart(root, "Spot", Shapes::Cylinder(t.cueSpotRadius, 0.02f, 32), t.cueSpot, 0.03f);
  cue.ring =
      &MarkerPart(root, "Ring", Shapes::Torus(t.cueSpotRadius, 0.14f, 40, 8), t.cueClosing, 0.07f);
  cue.leadSeconds = t.cueLeadSeconds;
  cue.startScale = t.cueStartScale;
  cue.closingColor = t.cueClosing;
  cue.perfectColor = t.cuePerfect;
  cue.spot->gameObject().SetActive(false);
  cue.ring->gameObject().SetActive(false);
  return cue;
}

RunGame::HighScoreWall& BuildHighScoreWall(GameObject& parent, const RunPropsTuning& t) {
  // Standing on the ground to the right of the lane, its face towards the oncoming flight: placed
  // at the lane's middle, it reaches out from wallLaneGap to the right (its pivot that far left
  // of its left edge). The views look on from the right of the lane, so the character, flying
  // down the lane's middle, always shows left of where the lane meets the horizon, and the wall
  // right of it.
  const float width = t.wallSize.x * t.wallWorldUnitsPerCanvasUnit;
  GameObject& board = WorldBoard(parent, "HighScoreWall", t.wallSize,
                                 {-t.wallLaneGap / width, 0.0f}, t.wallWorldUnitsPerCanvasUnit);
  auto& wall = board.AddComponent<RunGame::HighScoreWall>();
  engine::Vec4 boardColor = t.wallBoard;
  boardColor.a = t.wallBoardAlpha;
  auto& back = runui::Paint(runui::Fill(board, "Board"), Sprite::Rounded(60), boardColor);
  const float band = t.wallSize.y * 0.08f;
  auto& top = runui::Paint(
      runui::Rect(board, "TopBand", {0, 1}, {1, 1}, {0.5f, 1}, {0, -band}, {-80, band}),
      Sprite::Rounded(band * 0.5f), t.wallStripe);
  auto& bottom = runui::Paint(
      runui::Rect(board, "BottomBand", {0, 0}, {1, 0}, {0.5f, 0}, {0, band}, {-80, band}),
      Sprite::Rounded(band * 0.5f), t.wallStripe);
  runui::LabelStyle label;
  label.size = t.wallSize.y * 0.42f;
  label.color = t.wallText;
  auto& best = runui::Label(runui::Fill(board, "Best"), "BEST", label);
  for (engine::ui::Graphic* g :
       std::initializer_list<engine::ui::Graphic*>{&back, &top, &bottom, &best})
    wall.wallGraphics.emplace_back(g);
  return wall;
}

// The distance label hangs from its top edge just under the ground at the furthest point
// reached: it reads as a mark on the track, the character, always above the ground, never flies
// through it, and as the flying view pulls back it grows downwards to keep its size on screen.
UI::JumpScoreCanvas& BuildJumpScoreCanvas(GameObject& parent, const RunPropsTuning& t) {
  GameObject& board = WorldBoard(parent, "JumpScoreCanvas", t.scoreLabelSize, {0.5f, 1.0f},
                                 t.scoreLabelWorldUnitsPerCanvasUnit);
  board.transform().SetPosition(t.scoreLabelPosition);
  board.AddComponent<FaceCamera>();
  board.AddComponent<KeepScreenSize>().referenceDistance = t.scoreLabelSizeKeptFrom;
  auto& label = board.AddComponent<UI::JumpScoreCanvas>();
  runui::Paint(runui::Fill(board, "Back"), Sprite::Rounded(t.scoreLabelSize.y * 0.5f), t.scoreBack);
  runui::LabelStyle style;
  style.size = t.scoreFontSize;
  style.color = t.scoreText;
  label.scoreText = &runui::Label(runui::Fill(board, "Score"), "0.0m", style);
  board.SetActive(false);
  return label;
}

RunGame::FuelCounter& BuildFuelCounter(GameObject& parent, UI::FuelPanel* fuelPanel) {
  GameObject& go = parent.scene().CreateGameObject("FuelCounter", &parent.transform());
  auto& counter = go.AddComponent<RunGame::FuelCounter>();
  // Only stored here, never dereferenced, so a null panel is accepted by this builder.
  counter.fuelPanel = fuelPanel;
  return counter;
}

RunProps BuildRunProps(GameObject& parent, UI::FuelPanel* fuelPanel, const RunPropsTuning& t) {
  RunProps built;
  built.floorCircle = &BuildFloorCircle(parent, t);
  built.tapTimingCue = &BuildTapTimingCue(parent, t);
  built.highScoreWall = &BuildHighScoreWall(parent, t);
  built.jumpScoreCanvas = &BuildJumpScoreCanvas(parent, t);
  built.fuelCounter = &BuildFuelCounter(parent, fuelPanel);
  return built;
}

}  // namespace content
