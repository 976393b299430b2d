// DebugMenu::DebugMenu: the debug menu of development builds, over the game. It jumps to any
// stage in either phase, fills the backpack with red or yellow oil, sets the money, the jetpack
// and player grades and the game speed, switches ads on and off, opens the ad mediation debugger
// and wipes the saved progress. The game is paused while the menu is open; the speed chosen
// takes effect when it closes. Its operations are bound to the controls by the scene builder.
#pragma once

#include <optional>
#include <string>

#include "data/GamePhase.h"
#include "data/ItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui
class IdleGameController;
class Player;

namespace DebugMenu {

class DebugTimer;

class DebugMenu : public engine::Behaviour {
 public:
  // ---- authored references ----
  engine::Ref<engine::ui::Text> timeScaleText;         // "Speed: 1.0"
  engine::Ref<engine::ui::Text> stageHeader;           // "Stage (1 - 5):"
  engine::Ref<engine::ui::Text> playerLevelText;       // "Player Level: 1"
  engine::Ref<engine::ui::Text> jetpackGradeText;      // "Jet Lv: 1 (100m)"
  engine::Ref<engine::ui::InputField> stageInput;      // the stage number to jump to
  engine::Ref<DebugTimer> debugTimer;                  // the play-timer overlay
  engine::Ref<engine::ui::Slider> item1Slider;         // red oil in the backpack, 0 to 1
  engine::Ref<engine::ui::Slider> item2Slider;         // yellow oil in the backpack, 0 to 1
  engine::Ref<engine::ui::Slider> moneySlider;         // money, 0 to 1 on a log scale
  engine::Ref<engine::ui::Slider> jetpackGradeSlider;  // the jetpack grade index
  engine::Ref<engine::ui::Slider> playerGradeSlider;   // the player grade index
  engine::Ref<engine::ui::Slider> timeScaleSlider;     // the game speed after closing
  engine::Ref<engine::ui::Toggle> showAdCheckbox;      // the automatic interstitials and banner

  // ---- bound to the controls (v is the slider's value) ----
  void OnChangeItem1Count(float v) { OnChangeItemCount(ItemType::Wheat, v); }
  void OnChangeItem2Count(float v) { OnChangeItemCount(ItemType::Flour, v); }
  // Sets the backpack's count of one kind to the fraction v of the room it could take (its own
  // count plus what is free), adding or removing items one by one until the backpack refuses.
  // The two oil sliders use it; it serves a donut kind as well.
  void OnChangeItemCount(ItemType itemType, float v);
  // money = (int)10^(8 v) - 1: 0 at v = 0, 9 999 at 0.5, 99 999 999 at 1.
  void OnChangeMoney(float v);
  // The grade is v rounded half to even; ArgumentOutOfRangeException("grade") outside the table.
  void OnChangeJetpackGrade(float v);
  // Sets the player's speed and capacity grades to v rounded half to even, which must be 0, 1 or
  // 2 (otherwise ArgumentOutOfRangeException("grade")).
  void OnChangePlayerGrade(float v);
  // The speed the game runs at once the menu closes.
  void OnChangeTimeScale(float v);
  void OnChangeShowAdCheckbox(bool on);
  void OnChangeShowTimerCheckbox(bool on);
  // Jump to the stage in the input, in the idle or the run phase.
  void OnClickIdleGameButton() { ReloadStage(GamePhase::Idle); }
  void OnClickRunGameButton() { ReloadStage(GamePhase::Run); }
  // Wipes the saved progress and the play timer's total and starts the game again.
  void OnClickRestartButton();
  void ShowMaxMediationDebugger();
  // Switches the donut chain on (its development switch), closes the menu and runs the game.
  void OnClickDonutChainButton();
  // Saves (without flushing), then opens the menu and pauses, or closes it and runs the game at
  // the chosen speed.
  void ToggleActive();

  // The speed the game runs at after closing.
  float TimeScale() const { return _timeScale; }
  // A stage number as typed: an integer (surrounding spaces and a sign allowed), or nothing.
  static std::optional<int> ParseStageNumber(const std::string& text);

 protected:
  // Opening: takes the idle game and shows the current stage, grades and ad setting.
  void OnEnable() override;

 private:
  // The stage in the input, in phase: saved with a flush, normal speed, the scene reloaded.
  // Nothing at all happens when the input is not a stage number of this game.
  void ReloadStage(GamePhase phase);
  void ShowPlayerLevel(int grade);
  void RefreshIdleCounts();

  float _timeScale = 1.0f;                    // the game speed after closing
  engine::Ref<IdleGameController> _idleGame;  // the idle controller, taken at opening
  engine::Ref<Player> _player;                // its character
  // The saved record (_store) is looked up at each use: it is a service of the scene.
};

}  // namespace DebugMenu
