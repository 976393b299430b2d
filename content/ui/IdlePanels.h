// IdlePanels: the idle phase's screen panels — the start panel with its pulsing start button,
// the hint card to grow the jetpack level under the money balance in the top-left corner, and the
// settings button in the top-right corner that opens the settings panel (sound and vibration,
// each with its on and off look, and a close button). Built on three screen canvases: the start
// panel lowest, the corner displays above it (settings stay reachable from the start screen), and
// the settings panel on top. The start and settings panels are built closed. Backdrops cover the
// whole screen; everything else keeps inside the safe area, above the banner ad.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class Scene;
}
namespace engine::ui {
class Button;
}
namespace UI {
class ConfigPanel;
class IdleGameStartPanel;
class IdleTutorialPanel;
class PlayerBalancePanel;
}  // namespace UI
class Game;
class IdleGameController;

namespace content {

// Texts, sizes (canvas units of a 1080 × 1920 portrait screen) and colours of the panels.
struct IdlePanelsTuning {
  float margin = 36.0f;  // from the screen's edges to the corner displays

  std::string title = "OIL JET";                            // over the start button
  float titleSize = 170.0f;                                 // its font size
  float titleY = 1180.0f;                                   // its centre, from the bottom
  std::string startCaption = "TAP TO START";                // on the start button
  float startCaptionSize = 80.0f;                           // its font size
  engine::Vec2 startButtonSize{780.0f, 210.0f};             // the start button
  float startButtonY = 240.0f;                              // its centre, from the bottom
  engine::Vec4 startBackdrop{0.04f, 0.06f, 0.12f, 0.5f};    // dims the field under the panel
  engine::Vec4 startButtonColor{1.0f, 0.55f, 0.12f, 1.0f};  // warm orange

  engine::Vec2 balanceSize{470.0f, 124.0f};        // the money pill
  float coinSize = 96.0f;                          // its coin icon
  float amountSize = 68.0f;                        // the digits
  float settingsButtonSize = 160.0f;               // the gear button, a thumb's width
  engine::Vec4 hudBack{0.1f, 0.12f, 0.2f, 0.78f};  // pill and gear plate

  // The hint card sits under the money pill, clear of the goal balloon at the top right.
  std::string growJetpackLevelCaption = "Grow your\njetpack level!";  // the hint card's text
  engine::Vec2 bannerSize{560.0f, 190.0f};                            // the card
  float bannerTop = 184.0f;      // from the safe area's top edge to the card's
  float bannerTextSize = 60.0f;  // its font size
  engine::Vec4 bannerColor{1.0f, 0.83f, 0.2f, 0.95f};       // a bright yellow strip
  engine::Vec4 bannerTextColor{0.16f, 0.12f, 0.05f, 1.0f};  // dark on yellow

  engine::Vec2 settingsCardSize{840.0f, 900.0f};             // the settings window
  std::string settingsTitle = "SETTINGS";                    // its heading
  float settingsTitleSize = 76.0f;                           // the heading's font size
  std::string soundCaption = "Sound";                        // the sound row's label
  std::string vibrationCaption = "Vibration";                // the vibration row's label
  float rowCaptionSize = 66.0f;                              // the rows' labels
  float toggleSize = 200.0f;                                 // each switch button
  float closeButtonSize = 170.0f;                            // the close button
  engine::Vec4 settingsBackdrop{0.02f, 0.03f, 0.07f, 0.6f};  // dims the paused game
  engine::Vec4 cardColor{0.12f, 0.14f, 0.24f, 0.97f};        // the window
  engine::Vec4 toggleColor{0.22f, 0.55f, 0.95f, 1.0f};       // the switch plates
  engine::Vec4 closeColor{0.93f, 0.3f, 0.27f, 1.0f};         // the close plate
};

// What BuildIdlePanels made, for the builders and tests that need more than the game's fields.
struct IdlePanels {
  engine::Ref<UI::IdleGameStartPanel> startPanel;     // built closed
  engine::Ref<engine::ui::Button> startButton;        // closes the start panel
  engine::Ref<UI::IdleTutorialPanel> tutorialPanel;   // the hint banner
  engine::Ref<UI::PlayerBalancePanel> balancePanel;   // the money in the corner
  engine::Ref<engine::ui::Button> settingsButton;     // opens the settings panel
  engine::Ref<UI::ConfigPanel> configPanel;           // built closed
  engine::Ref<engine::ui::Button> configCloseButton;  // closes the settings panel
};

// Builds the panels and sets idle.gameStartPanel, idle.idleTutorialPanel and game.balancePanel.
IdlePanels BuildIdlePanels(engine::Scene& scene, IdleGameController& idle, Game& game,
                           const IdlePanelsTuning& tuning = {});

}  // namespace content
