// DebugMenuBuilder: the development build's debug tools in the game scene — a small "DEBUG" button
// in the bottom-left corner (clear of the money pill, the gear, the goal balloon and the run
// phase's gauges), the debug menu over the paused game (a stage input with "Idle" and "Run",
// sliders for red and yellow oil, money, the jetpack and player grades and the speed, switches for
// ads and the play timer, "Restart", "Mediation debugger" and "Close"), the play-timer overlay in
// the bottom-right corner, and an inactive block of red oil for video captures. In a release run
// the button and the timer remove themselves at start.
#pragma once

#include <string>

#include "data/ItemType.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui
namespace DebugMenu {
class DebugButton;
class DebugMenu;
class DebugTimer;
class WasteItemsForRecording;
}  // namespace DebugMenu

namespace content {

// Sizes (canvas units of the 1080 × 1920 portrait screen: half a unit is a pixel on 540 × 960),
// colours, slider ranges and the recording block.
struct DebugMenuTuning {
  float margin = 28.0f;                                 // from the screen's edges
  engine::Vec2 buttonSize{190.0f, 120.0f};              // the corner button
  float buttonCaptionSize = 40.0f;                      // "DEBUG"
  engine::Vec4 buttonColor{0.45f, 0.2f, 0.62f, 0.85f};  // a violet no game control uses
  engine::Vec2 timerSize{400.0f, 120.0f};               // the timer overlay
  float timerTextSize = 38.0f;                          // its two lines
  engine::Vec4 timerBack{0.0f, 0.0f, 0.0f, 0.55f};      // its plate

  float cardWidth = 1020.0f;                            // the menu window
  float padding = 40.0f;                                // inside the window
  float rowHeight = 126.0f;                             // every row: a thumb's height
  float rowGap = 22.0f;                                 // between rows
  float stageHeaderWidth = 380.0f;                      // "Stage (1 - 20):"
  float stageFieldWidth = 150.0f;                       // the stage number
  float captionWidth = 480.0f;                          // the slider rows' texts
  float textSize = 46.0f;                               // every text of the menu
  float trackHeight = 34.0f;                            // a slider's bar
  float knobSize = 86.0f;                               // a slider's handle
  engine::Vec4 backdrop{0.0f, 0.0f, 0.0f, 0.45f};       // dims the paused game
  engine::Vec4 cardColor{0.1f, 0.11f, 0.18f, 0.96f};    // the window
  engine::Vec4 trackColor{0.3f, 0.32f, 0.42f, 1.0f};    // slider bars, switch plates
  engine::Vec4 fillColor{0.25f, 0.7f, 0.95f, 1.0f};     // the part of a bar up to the value
  engine::Vec4 fieldColor{0.95f, 0.96f, 1.0f, 1.0f};    // the stage input
  engine::Vec4 fieldInk{0.1f, 0.1f, 0.15f, 1.0f};       // its digits
  engine::Vec4 actionColor{0.22f, 0.55f, 0.95f, 1.0f};  // "Idle", "Run", the debugger
  engine::Vec4 dangerColor{0.9f, 0.3f, 0.27f, 1.0f};    // "Restart"
  engine::Vec4 closeColor{0.42f, 0.45f, 0.55f, 1.0f};   // "Close"
  engine::Vec4 checkColor{0.35f, 0.85f, 0.45f, 1.0f};   // a switch that is on

  float maxTimeScale = 4.0f;  // the speed slider's top; its bottom keeps the game moving
  float minTimeScale = 0.1f;  // (at 0 the closed menu would leave the game paused)

  ItemType recordingItem = ItemType::Wheat;           // the block's kind: red oil
  int recordingX = 4;                                 // its items along -x
  int recordingY = 3;                                 // its layers
  int recordingZ = 4;                                 // its rows along +z
  engine::Vec3 recordingPosition{2.3f, 0.0f, -5.0f};  // its corner on the idle field
};

// What BuildDebugMenu made, for tests and tools.
struct DebugTools {
  engine::Ref<DebugMenu::DebugMenu> menu;                    // built closed
  engine::Ref<DebugMenu::DebugButton> debugButton;           // opens and closes the menu
  engine::Ref<engine::ui::Button> button;                    // the corner button's control
  engine::Ref<DebugMenu::DebugTimer> timer;                  // the play-timer overlay
  engine::Ref<engine::ui::Button> idleButton;                // jump to the idle phase
  engine::Ref<engine::ui::Button> runButton;                 // jump to the run phase
  engine::Ref<engine::ui::Button> restartButton;             // wipe the progress
  engine::Ref<engine::ui::Button> mediationButton;           // the ad mediation debugger
  engine::Ref<engine::ui::Button> closeButton;               // close the menu
  engine::Ref<engine::ui::Button> donutChainButton;          // switch the donut chain on
  engine::Ref<engine::ui::Toggle> timerToggle;               // show or hide the timer
  engine::Ref<DebugMenu::WasteItemsForRecording> recording;  // the block, inactive
};

DebugTools BuildDebugMenu(engine::Scene& scene, const DebugMenuTuning& tuning = {});

}  // namespace content
