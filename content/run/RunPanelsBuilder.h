// RunPanelsBuilder: the run phase's screen elements on a portrait canvas (1080 × 1920 reference,
// matched to the screen's height: the same at 540 × 960, the same height on taller screens;
// content keeps inside the safe area, overlays cover the whole screen): the start panel with its
// pulsing START button, the result panel with its clear and failed looks (the failed one with its
// advice texts) and the money earned, the tap hints (the first-flight instruction over a dimming
// overlay that is its own button, the ordinary hint, "Too early!" and the HOLD prompt), the NEW
// RECORD banner, the fuel gauge at the right edge, and the "Perfect", "Great", "Good" pop-ups.
// Buttons are wired to the panels as the game expects: START closes the start panel, NEXT calls
// the result panel's next action, a press on the overlay dismisses the first-flight instruction
// at once (not at the release). The start and result panels start closed; the banner hides
// itself; the pop-ups start inactive.
#pragma once

#include <array>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Color32.h"
#include "ui/FlightAdvice.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace UI {
class FuelPanel;
class NewRecordPanel;
class RunGameClearPanel;
class RunGameStartPanel;
class RunTutorialPanel;
}  // namespace UI
namespace RunGame {
class JumpJudgeEffect;
}

namespace content {

// Authored looks and sizes of the run panels, canvas units of the 1080 × 1920 reference.
struct RunPanelsStyle {
  engine::Vec2 referenceResolution{1080.0f, 1920.0f};       // the canvas the layout is drawn for
  int sortingOrder = 20;                                    // over the idle phase's canvases
  engine::Vec4 dim{0.04f, 0.06f, 0.14f, 0.62f};             // behind the result and the instruction
  engine::Vec4 card{1.0f, 1.0f, 1.0f, 0.97f};               // the result card
  engine::Vec4 ink = engine::render::Rgb(0x1f2a44);         // dark text on the card
  engine::Vec4 white{1.0f};                                 // light text
  engine::Vec4 shadow{0.05f, 0.07f, 0.16f, 0.55f};          // drop shadows of light texts
  engine::Vec4 startFace = engine::render::Rgb(0xff8a1f);   // the START button
  engine::Vec4 nextFace = engine::render::Rgb(0x22b455);    // the NEXT button
  engine::Vec4 clearColor = engine::render::Rgb(0xffb000);  // the stage-clear title and stars
  engine::Vec4 failedColor = engine::render::Rgb(0xef476f);   // the failed title
  engine::Vec4 coin = engine::render::Rgb(0xffc928);          // the money icon
  engine::Vec4 tapColor = engine::render::Rgb(0xffe14d);      // the first-flight instruction
  engine::Vec4 recordRibbon = engine::render::Rgb(0xff4f79);  // the NEW RECORD banner
  engine::Vec4 perfect = engine::render::Rgb(0xffd23f);       // "Perfect"
  engine::Vec4 great = engine::render::Rgb(0x3ddcff);         // "Great"
  engine::Vec4 good = engine::render::Rgb(0x8ce36b);          // "Good"
  engine::Vec4 fuelFrame{0.08f, 0.1f, 0.2f, 0.85f};           // around the gauge
  engine::Vec4 fuelFill = engine::render::Rgb(0xff8a1f);      // fuel left
  engine::Vec4 fuelUsed = engine::render::Rgb(0x3a4256);      // fuel burnt
  float titleSize = 96.0f;                                    // result titles
  float bodySize = 52.0f;                                     // captions
  float buttonTextSize = 88.0f;                               // START, NEXT
  float earnedSize = 120.0f;                                  // the money earned
  float tapSize = 128.0f;                                     // "TAP & HOLD!"
  float hintSize = 58.0f;                                     // the ordinary hint
  float popupSize = 180.0f;                                   // the judgement pop-ups
  float recordSize = 80.0f;                                   // NEW RECORD!
  engine::Vec2 startButtonSize{640.0f, 200.0f};               // the START button
  engine::Vec2 nextButtonSize{560.0f, 180.0f};                // the NEXT button
  engine::Vec2 cardSize{920.0f, 1040.0f};                     // the result card
  engine::Vec2 fuelGaugeSize{96.0f, 640.0f};                  // the gauge, frame included
  float fuelGaugeRightMargin = 90.0f;  // from the screen's right edge to its middle

  // Heights in the 9:16 layout (0 bottom, 1 top). The runner stands at about 0.25 to 0.5 of the
  // screen and the flying view keeps it above 0.2: the start tip, the tap hint, HOLD and the
  // judgement pop-ups sit over its head (the tips on dark plates: they cross the horizon, pale on
  // snow), START below its feet, clear of the distance label beneath the flight.
  float startTipY = 0.64f;                        // the start panel's two-line tip
  engine::Vec2 startTipPlate{700.0f, 180.0f};     // its plate
  float startButtonY = 0.11f;                     // START
  float hintY = 0.68f;                            // the ordinary tap hint
  float hintX = -40.0f;                           // its centre, from the screen's middle
  engine::Vec2 hintPlate{800.0f, 120.0f};         // its plate, clear of the fuel gauge
  engine::Vec4 plate{0.05f, 0.07f, 0.16f, 0.6f};  // the plates' colour
  float popupY = 0.85f;                           // the judgement pop-ups, over the flight
  engine::Vec2 popupBox{1040.0f, 220.0f};         // their rectangle, their letters' height
  float tooEarlyY = 0.79f;                        // "Too early!", over the tap hint
  float tooEarlySize = 110.0f;                    // its size
  engine::Vec4 tooEarlyColor = engine::render::Rgb(0xff6b5a);  // its colour
  float holdY = 0.68f;                     // the HOLD prompt in flight, under the pop-ups
  float holdSize = 120.0f;                 // its size
  engine::Vec2 holdPlate{520.0f, 170.0f};  // its plate
  // The failed card's advice, by UI::FlightAdvice.
  std::array<std::string, 3> adviceTexts{
      "Hold your finger down\nto fire the jet!",
      "Tap just as the hop lands\nfor a Perfect take-off!",
      "The goal line is further on.\nGrow your jetpack and fly again!"};
};

// What was built, for the run controller's authored references.
struct RunPanels {
  engine::GameObject* canvas = nullptr;                 // the screen-space canvas holding them all
  UI::RunGameStartPanel* startPanel = nullptr;          // gameStartPanel
  UI::RunGameClearPanel* clearPanel = nullptr;          // gameClearPanel
  UI::RunTutorialPanel* tutorialPanel = nullptr;        // runTutorialPanel
  UI::NewRecordPanel* newRecordPanel = nullptr;         // newRecordPanel
  UI::FuelPanel* fuelPanel = nullptr;                   // fuelPanel (and the fuel counter's)
  RunGame::JumpJudgeEffect* jumpJudgeEffect = nullptr;  // jumpJudgeEffect
};

// A screen-space canvas named "RunCanvas" with the style's reference resolution and order.
engine::GameObject& BuildRunCanvas(engine::Scene& scene, const RunPanelsStyle& style = {});

// Every run panel on a new RunCanvas.
RunPanels BuildRunPanels(engine::Scene& scene, const RunPanelsStyle& style = {});

// The panels one by one, each under a screen-space canvas (or a full-screen rectangle in one).
UI::RunGameStartPanel& BuildRunGameStartPanel(engine::GameObject& canvas,
                                              const RunPanelsStyle& style = {});
UI::RunGameClearPanel& BuildRunGameClearPanel(engine::GameObject& canvas,
                                              const RunPanelsStyle& style = {});
UI::RunTutorialPanel& BuildRunTutorialPanel(engine::GameObject& canvas,
                                            const RunPanelsStyle& style = {});
UI::NewRecordPanel& BuildNewRecordPanel(engine::GameObject& canvas,
                                        const RunPanelsStyle& style = {});
UI::FuelPanel& BuildFuelPanel(engine::GameObject& canvas, const RunPanelsStyle& style = {});
RunGame::JumpJudgeEffect& BuildJumpJudgeEffect(engine::GameObject& canvas,
                                               const RunPanelsStyle& style = {});

}  // namespace content
