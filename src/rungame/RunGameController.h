// RunGame::RunGameController: runs the run phase of a stage (tag "RunGameController"). It sets the
// phase up (the goal's charge used up, the running camera, the stage's jump field), lets the
// character run when the start panel closes, pauses the very first flight at the opening of the
// tap window until the instruction is dismissed, fills the fuel and swaps to the flying camera at
// take-off, keeps the distance label, the record wall and the NEW RECORD banner up to date in
// flight, and after the landing turns the distance into the stage's high score and money, advances
// the stage when the goal line was passed, saves with a flush and opens the result panel, whose
// next button reloads the scene. Beside that it keeps the hints to the moment: the tap hint once
// the hop is near, "Too early!" after a press the window did not take, HOLD while the flight has
// fuel and the finger is up, and the failed card's advice from how the flight went.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "rungame/TapTimingJudge.h"
#include "ui/FlightAdvice.h"

namespace engine {
class Scene;
class VirtualCamera;
}  // namespace engine
namespace UI {
class FuelPanel;
class JumpScoreCanvas;
class NewRecordPanel;
class RunGameClearPanel;
class RunGameStartPanel;
class RunTutorialPanel;
}  // namespace UI

namespace RunGame {

class FuelCounter;
class GoalArea;
class HighScoreWall;
class JumpField;
class JumpJudgeEffect;
class RunGamePlayerController;

class RunGameController : public engine::Behaviour {
 public:
  static constexpr const char* Tag = "RunGameController";  // the tag Instance looks for
  static constexpr float ScoreDelay = 0.8f;          // from the landing to the score, game time
  static constexpr float PayDelay = 1.0f;            // from the score to the pay and the result
  static constexpr float CountUpSeconds = 0.4f;      // the balance counts up to the new money
  static constexpr double WallApproach = 200.0;      // the record wall shows within this, m
  static constexpr float WallFadeInSeconds = 1.0f;   // the record wall's fade-in
  static constexpr float WallFadeOutSeconds = 0.5f;  // its fade-out once the record is passed
  // A flight that lands with more than this share of its fuel unburnt was flown with the finger up.
  static constexpr float UnusedFuelShare = 0.1f;

  // ---- authored (set by the scene builder) ----
  engine::Ref<engine::VirtualCamera> mainCamera;          // the running view
  engine::Ref<engine::VirtualCamera> flyingCamera;        // the flying view
  engine::Ref<RunGamePlayerController> playerController;  // the run-phase character
  engine::Ref<RunGame::FuelCounter> fuelCounter;          // the jet's fuel
  engine::Ref<JumpJudgeEffect> jumpJudgeEffect;           // the Perfect / Great / Good pop-up
  engine::Ref<engine::GameObject> jumpStageClearEffect;   // confetti when the goal was passed
  engine::Ref<UI::RunGameStartPanel> gameStartPanel;      // opens the run
  engine::Ref<UI::RunGameClearPanel> gameClearPanel;      // the result
  engine::Ref<UI::NewRecordPanel> newRecordPanel;         // the NEW RECORD banner
  engine::Ref<UI::JumpScoreCanvas> jumpScoreCanvas;       // the distance beside the character
  engine::Ref<HighScoreWall> highScoreWall;               // stands at the old record
  engine::Ref<UI::FuelPanel> fuelPanel;                   // the fuel gauge
  engine::Ref<UI::RunTutorialPanel> runTutorialPanel;     // the tap instructions
  std::vector<engine::PrefabRef> fieldPrefabs;            // one jump field per stage
  float tapHintLeadSeconds = 1.5f;  // the tap hint shows this long before the Perfect moment

  // The active scene's controller: the cached one, else the one tagged "RunGameController".
  static RunGameController* Instance();
  static RunGameController* Instance(engine::Scene& scene);

  engine::VirtualCamera* MainCamera() const { return mainCamera.Get(); }
  RunGame::FuelCounter* FuelCounter() const { return fuelCounter.Get(); }
  UI::FuelPanel* FuelPanel() const { return fuelPanel.Get(); }
  // The goal line of the stage's field; null before the field is placed.
  RunGame::GoalArea* GoalArea() const;
  // The field placed for this stage; null before Initialize.
  JumpField* ActiveField() const { return _activeField.Get(); }
  bool IsInitialized() const { return _isInitialized; }

  // Shows the run character, continuing the idle character's pose when one is given.
  void InitializePlayer(const std::optional<engine::AnimatorStateInfo>& animatorState);
  // Shows the fuel gauge and opens the start panel; closing it starts the run.
  void AllowToRun();

  // x rounded to the nearest integer, a half to the even neighbour.
  static std::int32_t RoundHalfToEven(double x);
  // The money a flight of score metres earns: score × moneyPerDistance, rounded half to even.
  static std::int32_t EarnedMoney(double score, double moneyPerDistance);
  // The failed card's advice: hold the jet when more than UnusedFuelShare of the fuel was left,
  // else tap on the landing after a Great or Good take-off, else grow the jetpack.
  static UI::FlightAdvice AdviceFor(float fuelLeftRate, TapTimingJudge judge);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Initialize();
  void OnAllowedTap();
  void OnPlayerFlied(TapTimingJudge judge);
  void OnPlayerLanded();
  // 0.8 s after the landing: the record and the goal check.
  void SettleScore(int clearedStageIndex);
  // 1.0 s after that: money, counters, the stage advance, the save and the result panel.
  void Pay(int clearedStageIndex);
  // The distance label, the record wall and the banner, for this frame's distance.
  void UpdateScoreDisplay();
  // The tap hint as the hop comes near (flights after the first) and the HOLD prompt.
  void UpdateHints();

  bool _isInitialized = false;          // Initialize has run
  engine::Ref<JumpField> _activeField;  // the field placed for this stage
  double _prevHighScore = 0.0;          // the stage's high score when the phase began
  double _score = 0.0;                  // the distance settled after the landing
  bool _reachedGoal = false;            // the settled flight passed the goal line
  TapTimingJudge _takeOffJudge = TapTimingJudge::Perfect;  // how the take-off was judged
  bool _tapHintShown = false;                              // the tap hint came up this run
};

}  // namespace RunGame
