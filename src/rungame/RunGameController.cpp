/*
 * Carries a stage's run from setup to payout on two tracks: the runner's events drive the take-off
 * and landing steps, while Update polls the runner for distance and hints. Initialize must come
 * first, since it places the field and subscribes those events, so each entry point that needs it
 * runs it on demand. After the landing, SettleScore and then Pay run as delayed routines that hand
 * results over in _score and _reachedGoal, with _takeOffJudge kept from the take-off. The
 * permanent store holds what outlives the scene: records, money, counters and the stage index.
 */
#include "rungame/RunGameController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/GamePhase.h"
#include "data/MasterData.h"
#include "data/store/PermanentStore.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ValueTweens.h"
#include "game/CameraController.h"
#include "game/Game.h"
#include "game/Helper.h"
#include "game/SceneInstance.h"
#include "publishing/GameAnalyticsEventTracker.h"
#include "publishing/LumbraPublishing.h"
#include "rungame/FuelCounter.h"
#include "rungame/GoalArea.h"
#include "rungame/HighScoreWall.h"
#include "rungame/JumpField.h"
#include "rungame/JumpJudgeEffect.h"
#include "rungame/RunGamePlayerController.h"
#include "sound/Sound.h"
#include "ui/FuelPanel.h"
#include "ui/JumpScoreCanvas.h"
#include "ui/NewRecordPanel.h"
#include "ui/PlayerBalancePanel.h"
#include "ui/RunGameClearPanel.h"
#include "ui/RunGameStartPanel.h"
#include "ui/RunTutorialPanel.h"

namespace RunGame {

namespace tw = engine::tween;

RunGameController* RunGameController::Instance() {
  return SceneInstance<RunGameController>::FindActive(Tag);
}

RunGameController* RunGameController::Instance(engine::Scene& scene) {
  return SceneInstance<RunGameController>::Find(scene, Tag);
}

RunGame::GoalArea* RunGameController::GoalArea() const {
  return _activeField ? _activeField->GoalArea() : nullptr;
}

// Works from the floor, so the remainder lies in 0..1 for negative x too: 2.5 has floor 2, even,
// and stays 2; 3.5 has floor 3, odd, and becomes 4; -2.5 has floor -3, odd, and becomes -2.
std::int32_t RunGameController::RoundHalfToEven(double x) {
  double whole = std::floor(x);
  const double rest = x - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  // Held at the 32-bit limits (NaN counts as 0): a cast of a double beyond them is undefined.
  constexpr double kMost = std::numeric_limits<std::int32_t>::max();
  constexpr double kLeast = std::numeric_limits<std::int32_t>::min();
  // Has to precede the cast: clamp compares with < only, and since those comparisons are false for
  // NaN, it would pass NaN straight through.
  if (std::isnan(whole)) return 0;
  return static_cast<std::int32_t>(std::clamp(whole, kLeast, kMost));
}

std::int32_t RunGameController::EarnedMoney(double score, double moneyPerDistance) {
  return RoundHalfToEven(score * moneyPerDistance);
}

// Fuel is tested before the tap, so a flight with 0.25 left gets HoldTheJet even after a Good
// take-off. A share of exactly UnusedFuelShare does not count as unused and falls through to the
// tap test.
UI::FlightAdvice RunGameController::AdviceFor(float fuelLeftRate, TapTimingJudge judge) {
  if (fuelLeftRate > UnusedFuelShare) return UI::FlightAdvice::HoldTheJet;
  if (judge != TapTimingJudge::Perfect) return UI::FlightAdvice::TapOnTheLanding;
  return UI::FlightAdvice::GrowTheJetpack;
}

void RunGameController::Awake() {
  SceneInstance<RunGameController>::Of(scene()) = this;
  // Both objects start switched off: SettleScore turns the effect on when the goal is reached, and
  // AllowToRun turns the gauge on.
  if (jumpStageClearEffect) jumpStageClearEffect->SetActive(false);
  if (fuelPanel) fuelPanel->gameObject().SetActive(false);
}

void RunGameController::Start() {
  // InitializePlayer or AllowToRun may have initialized already; a second pass would place another
  // field and subscribe the runner's events twice.
  if (!_isInitialized) Initialize();
}

void RunGameController::OnDestroy() {
  // Clears the cache only while it still names this controller, so that one destroyed late leaves
  // a successor's entry in place.
  if (auto& cached = SceneInstance<RunGameController>::Of(scene()); cached.Get() == this)
    cached.Reset();
}

void RunGameController::Initialize() {
  auto& store = Store::PermanentStore::Instance();
  store.InitializeRunGame();
  if (mainCamera) CameraController::SwitchTo(*mainCamera);
  CameraController::SetUpdateMethod(engine::CameraBrain::UpdateMethod::FixedUpdate);
  if (!fieldPrefabs.empty()) {
    const int last = static_cast<int>(fieldPrefabs.size()) - 1;
    // Stages beyond the authored fields reuse the last one: with 3 prefabs, stage index 5 gives
    // field 2.
    const auto i = static_cast<size_t>(std::clamp(store.stageIndex, 0, last));
    _activeField = scene().Instantiate(fieldPrefabs[i], &transform()).GetComponent<JumpField>();
  }
  // The record is looked up by the unclamped index, so stages sharing a field keep separate
  // records. A negative index turns into a huge size_t and fails the bounds test, giving 0.
  const auto stage = static_cast<size_t>(store.stageIndex);
  // Copied now because SettleScore raises the stored value; the flight is measured against the
  // record as it stood before. A value of 0 keeps the wall and the banner out of this run.
  _prevHighScore = stage < store.highScoreByStage.size() ? store.highScoreByStage[stage] : 0.0;
  if (RunGamePlayerController* player = playerController.Get()) {
    player->OnAllowedTapEvent.Subscribe(*this, [this] { OnAllowedTap(); });
    player->OnFliedEvent.Subscribe(*this, [this](TapTimingJudge judge) { OnPlayerFlied(judge); });
    player->OnLandedEvent.Subscribe(*this, [this] { OnPlayerLanded(); });
    player->OnTooEarlyTapEvent.Subscribe(*this, [this] {
      if (runTutorialPanel) runTutorialPanel->ShowTooEarly();
    });
  }
  _isInitialized = true;
}

void RunGameController::InitializePlayer(
    const std::optional<engine::AnimatorStateInfo>& animatorState) {
  if (!_isInitialized) Initialize();
  if (!playerController) return;
  playerController->ShowPlayerModel();
  if (animatorState) playerController->SetAnimatorState(*animatorState);
}

void RunGameController::AllowToRun() {
  if (!_isInitialized) Initialize();
  if (fuelPanel) fuelPanel->gameObject().SetActive(true);
  if (!gameStartPanel) return;
  // The tap hint waits for the hop to come near (UpdateHints).
  gameStartPanel->Open([this] {
    if (playerController) playerController->StartRunning();
  });
}

// ---- each frame: the distance, the record wall and the banner ----

void RunGameController::Update() {
  UpdateScoreDisplay();
  UpdateHints();
}

void RunGameController::UpdateHints() {
  const RunGamePlayerController* player = playerController.Get();
  UI::RunTutorialPanel* hints = runTutorialPanel.Get();
  if (!player || !hints) return;
  const RunGamePlayerState state = player->PlayerState();
  const bool beforeTakeOff = state == RunGamePlayerState::Running ||
                             state == RunGamePlayerState::Jumping ||
                             state == RunGamePlayerState::Landing1;
  // Flights after the first completed one only, as OnAllowedTap handles that one with its own
  // instruction. With a hop length of 2 s and a lead of 1.5 s the hint appears once HopSeconds
  // reaches 0.5.
  if (!_tapHintShown && beforeTakeOff &&
      Store::PermanentStore::Instance().stats.jumpCompleteCountTotal > 0 &&
      player->HopSeconds() >= player->HopLength() - tapHintLeadSeconds) {
    _tapHintShown = true;
    hints->ShowTapInstruction();
  }
  const bool fuelLeft = fuelCounter && fuelCounter->Remainder() > 0.0f;
  const bool fingerUp = !engine::Input::Of(scene()).GetMouseButton(0);
  // Sent each frame with true or false, so the prompt withdraws by itself when the finger goes
  // down, the fuel runs out or the flight ends.
  hints->SetHoldPrompt(state == RunGamePlayerState::Flying && fuelLeft && fingerUp &&
                       !player->autoBoost);
}

void RunGameController::UpdateScoreDisplay() {
  if (!playerController) return;
  const double score = playerController->GetMaxFliedDistance();
  UI::JumpScoreCanvas* label = jumpScoreCanvas.Get();
  if (score <= 0.0) {
    if (label) label->gameObject().SetActive(false);
    return;
  }
  if (label) {
    label->gameObject().SetActive(true);
    label->SetPlayerPosition(playerController->GetMaxFliedPosition());
    label->SetScore(score);
  }
  if (_prevHighScore <= 0.0 || !highScoreWall) return;
  // With a record of 500 the wall is put up for scores above 300 up to and including 500; beyond
  // 500 the branch below takes it down.
  if (score <= _prevHighScore && score > _prevHighScore - WallApproach) {
    if (!highScoreWall->IsActive()) {
      // The record is a distance, so it is added to the take-off point to get the wall's world
      // position.
      const engine::Vec3 at = playerController->GetTakeOffPosition() +
                              engine::Vec3(0.0f, 0.0f, static_cast<float>(_prevHighScore));
      highScoreWall->ActivateAt(at, WallFadeInSeconds);
    }
    return;
  }
  // Requiring an active wall makes this a one-time step: Hide ends the active state, so later
  // frames do not show the banner again.
  if (score > _prevHighScore && highScoreWall->IsActive()) {
    highScoreWall->Hide(WallFadeOutSeconds);
    if (newRecordPanel) newRecordPanel->Show();
  }
}

// ---- the runner's events ----

void RunGameController::OnAllowedTap() {
  // Counts completed flights, which Pay raises, so the pause comes back on the next run if the
  // first flight was never paid out.
  if (Store::PermanentStore::Instance().stats.jumpCompleteCountTotal != 0) return;
  // The very first flight waits at the tap window until the instruction is dismissed; the tap
  // that dismisses it is also the take-off tap.
  scene().time().SetTimeScale(0.0f);
  // Without the panel nothing would call back to resume the time, so it is restored at once.
  if (!runTutorialPanel) {
    scene().time().SetTimeScale(1.0f);
    return;
  }
  engine::Scene* s = &scene();
  engine::Ref<RunGameController> self(this);
  runTutorialPanel->ShowTapInstructionForFirstTime([s, self] {
    if (self) s->time().SetTimeScale(1.0f);
  });
}

void RunGameController::OnPlayerFlied(TapTimingJudge judge) {
  _takeOffJudge = judge;
  if (runTutorialPanel) runTutorialPanel->HideTapInstruction();
  if (fuelCounter && playerController) fuelCounter->Fill(playerController->GetJetDuration(judge));
  if (jumpJudgeEffect) jumpJudgeEffect->Show(judge);
  if (flyingCamera) CameraController::SwitchTo(*flyingCamera);

  // An attempt that never landed (the game was closed in flight) is not counted again.
  auto& store = Store::PermanentStore::Instance();
  Store::Stats& stats = store.stats;
  // Started and completed counts are equal only when the previous flight was paid out. With 5
  // started and 4 completed, this take-off leaves the 5 alone and Pay then closes the gap.
  if (stats.jumpCountTotal == stats.jumpCompleteCountTotal) {
    Store::Stats::Raise(stats.jumpCountTotal);
    GameAnalyticsEventTracker::Event_JumpTotalCount(stats.jumpCountTotal);
  }
  if (stats.jumpCountInStage == stats.jumpCompleteCountInStage) {
    Store::Stats::Raise(stats.jumpCountInStage);
    GameAnalyticsEventTracker::Progress_04_JumpCount(store.stageIndex, stats.jumpCountInStage);
  }
}

void RunGameController::OnPlayerLanded() {
  // Taken at the landing and passed along, because Pay moves the store's stage index on before it
  // reports the cleared stage. Pay is scheduled from inside the first routine, so it runs after
  // SettleScore, about 1.8 s after the landing.
  const int clearedStageIndex = Store::PermanentStore::Instance().stageIndex;
  scene().scheduler().StartRoutine(
      *this, Helper::DelayCoroutine(ScoreDelay, [this, clearedStageIndex] {
        SettleScore(clearedStageIndex);
        scene().scheduler().StartRoutine(
            *this, Helper::DelayCoroutine(PayDelay,
                                          [this, clearedStageIndex] { Pay(clearedStageIndex); }));
      }));
}

void RunGameController::SettleScore(int clearedStageIndex) {
  auto& store = Store::PermanentStore::Instance();
  _score = playerController ? playerController->GetMaxFliedDistance() : 0.0;
  const auto stage = static_cast<size_t>(clearedStageIndex);
  if (stage < store.highScoreByStage.size())
    store.highScoreByStage[stage] = std::max(store.highScoreByStage[stage], _score);
  // Compares world Z with world Z, not the distance flown; a missing goal or runner counts as not
  // reached.
  const RunGame::GoalArea* goal = GoalArea();
  _reachedGoal = goal && playerController &&
                 playerController->GetMaxFliedPosition().z >= goal->transform().position().z;
  if (_reachedGoal) {
    if (jumpStageClearEffect) jumpStageClearEffect->SetActive(true);
    Sound::PlaySE(SE::Confetti);
  }
}

void RunGameController::Pay(int clearedStageIndex) {
  auto& store = Store::PermanentStore::Instance();
  const std::int32_t earned = EarnedMoney(_score, MasterData::Constants().moneyPerDistance);
  // Read in a statement of its own before AddMoney, since the order in which a call's arguments
  // are evaluated is unspecified. The store has the new balance at once; only the displayed number
  // counts up.
  const std::int64_t from = store.money;
  tw::Virtual::Int64(scene(), from, store.AddMoney(earned), CountUpSeconds,
                     [](std::int64_t value) {
                       if (Game* game = Game::Instance())
                         if (UI::PlayerBalancePanel* panel = game->BalancePanel())
                           panel->UpdateDisplayTexts(value);
                     })
      .SetEase(tw::Ease::OutQuart)
      .SetLink(gameObject());

  Store::Stats& stats = store.stats;
  // Raised and reported before ResetStage below, so the events carry the finished stage's counts.
  Store::Stats::Raise(stats.jumpCompleteCountTotal);
  Store::Stats::Raise(stats.jumpCompleteCountInStage);
  GameAnalyticsEventTracker::Event_JumpCompleteTotalCount(stats.jumpCompleteCountTotal);
  GameAnalyticsEventTracker::Progress_05_JumpCompleteCount(clearedStageIndex,
                                                           stats.jumpCompleteCountInStage);

  if (_reachedGoal) {
    // Stops at the last stage: with 10 stages, index 8 moves to 9 and index 9 stays there.
    store.stageIndex = std::min(store.stageIndex + 1, MasterData::TotalStageCount() - 1);
    store.stageIsInitialized = false;
    stats.ResetStage();
    // The stage-complete progression event: the stage number as text, the distance as score.
    Lumbra::LumbraPublishing::TrackGAProgressEvent(
        Lumbra::LumbraPublishing::ProgressionStatus::Complete,
        std::to_string(clearedStageIndex + 1), RoundHalfToEven(_score));
  }
  // The phase and the save come before the result panel opens, because its button reloads the
  // scene; closing the game on the result keeps the pay and the stage advance.
  store.nextGamePhase = GamePhase::Idle;
  store.Save(true);

  if (fuelPanel) fuelPanel->gameObject().SetActive(false);
  if (!gameClearPanel) return;
  engine::Scene* s = &scene();
  // Advice goes in before Open and only for a missed goal. A missing fuel counter counts as an
  // empty tank, which leaves the choice to the take-off judgement.
  if (!_reachedGoal)
    gameClearPanel->ShowAdvice(
        AdviceFor(fuelCounter ? fuelCounter->RemainingRate() : 0.0f, _takeOffJudge));
  gameClearPanel->Open(earned, _reachedGoal, [s] { Helper::Reload(*s); });
}

}  // namespace RunGame
