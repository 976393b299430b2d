// RunPropsBuilder: the run field's props that the run controller and the runner drive — the
// marker on the ground under the runner (a ring that grows and a disc that shrinks as the runner
// rises), the tap timing cue (a gold spot where the first hop lands and a ring that closes in on
// it as the Perfect moment comes, lit inside the Perfect window; built hidden), the high-score
// wall (a translucent board marked BEST that stands right of the lane at the old record, off the
// character's way, since it is drawn over the world; built hidden), the distance label that flies
// along beside the character (built hidden: the run controller shows it once there is a distance),
// and the fuel counter wired to the fuel gauge.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Color32.h"

namespace engine {
class GameObject;
}
namespace UI {
class FuelPanel;
class JumpScoreCanvas;
}  // namespace UI
namespace RunGame {
class FloorCircle;
class FuelCounter;
class HighScoreWall;
class TapTimingCue;
}  // namespace RunGame

namespace content {

// Authored sizes and looks of the run props, world units (the character stands about 4.4 tall).
struct RunPropsTuning {
  float floorCircleRadius = 1.5f;       // the ring at rest
  float floorCircleScaleFactor = 1.2f;  // the ring's scale at a height of 1 (grows 0.2 per unit)
  engine::Vec4 floorRing{1.0f, 1.0f, 1.0f, 0.9f};           // the outer ring
  engine::Vec4 floorDisc{0.08f, 0.1f, 0.22f, 0.35f};        // the inner disc
  float cueSpotRadius = 1.7f;                               // the hop's landing spot
  float cueLeadSeconds = 1.5f;                              // the ring shows this long before
  float cueStartScale = 4.0f;                               // and starts this many spots wide
  engine::Vec4 cueSpot{1.0f, 0.82f, 0.25f, 0.55f};          // the spot, gold and see-through
  engine::Vec4 cueClosing = engine::render::Rgb(0xff8a1f);  // the ring closing in, orange
  engine::Vec4 cuePerfect = engine::render::Rgb(0xffe14d);  // the ring in the Perfect window
  engine::Vec2 wallSize{450.0f, 350.0f};                    // canvas units
  float wallWorldUnitsPerCanvasUnit = 0.02f;                // so the wall is 9 × 7
  float wallLaneGap = 5.0f;  // from the lane's middle to the wall's near edge, to the right
  engine::Vec4 wallBoard = engine::render::Rgb(0xff4f79);  // the board, made translucent
  float wallBoardAlpha = 0.45f;                            // the board's opacity when shown
  engine::Vec4 wallStripe{1.0f, 1.0f, 1.0f, 0.9f};         // the bands along its edges
  engine::Vec4 wallText{1.0f};                             // BEST
  engine::Vec3 scoreLabelPosition{0.5f, -0.4f, 0.0f};      // the X and Y of its top edge
  float scoreLabelSizeKeptFrom = 25.0f;                    // metres: keeps its screen size beyond
  engine::Vec2 scoreLabelSize{640.0f, 190.0f};             // canvas units
  float scoreLabelWorldUnitsPerCanvasUnit = 0.0125f;       // so the label is 8 × 2.4
  float scoreFontSize = 150.0f;                            // canvas units
  engine::Vec4 scoreText{1.0f};                            // the distance
  engine::Vec4 scoreBack{0.06f, 0.08f, 0.18f, 0.7f};       // the pill behind it
};

// What was built, for the run controller's and the runner's authored references.
struct RunProps {
  RunGame::FloorCircle* floorCircle = nullptr;      // the runner's floorCircle
  RunGame::HighScoreWall* highScoreWall = nullptr;  // highScoreWall
  RunGame::TapTimingCue* tapTimingCue = nullptr;    // its runner is set by the run phase
  UI::JumpScoreCanvas* jumpScoreCanvas = nullptr;   // jumpScoreCanvas
  RunGame::FuelCounter* fuelCounter = nullptr;      // fuelCounter
};

// Every prop under parent; the fuel counter shows on fuelPanel (may be null).
RunProps BuildRunProps(engine::GameObject& parent, UI::FuelPanel* fuelPanel,
                       const RunPropsTuning& tuning = {});

// The props one by one.
RunGame::FloorCircle& BuildFloorCircle(engine::GameObject& parent,
                                       const RunPropsTuning& tuning = {});
RunGame::TapTimingCue& BuildTapTimingCue(engine::GameObject& parent,
                                         const RunPropsTuning& tuning = {});
RunGame::HighScoreWall& BuildHighScoreWall(engine::GameObject& parent,
                                           const RunPropsTuning& tuning = {});
UI::JumpScoreCanvas& BuildJumpScoreCanvas(engine::GameObject& parent,
                                          const RunPropsTuning& tuning = {});
RunGame::FuelCounter& BuildFuelCounter(engine::GameObject& parent, UI::FuelPanel* fuelPanel);

}  // namespace content
