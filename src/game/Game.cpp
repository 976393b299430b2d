/*
 * Brings the game scene up in a fixed order, then keeps progress saved and the frame rate in
 * check. Awake caches the controller on its scene, loads tables and settings, sizes and loads the
 * saved record, picks the phase and starts three timers; Start then acts on that phase. The flag
 * _loaded, set only once the record is ready, gates Start and both save methods. Calls to the run
 * controller pass through the links, and an unset one is skipped.
 */
#include "game/Game.h"

#include <algorithm>

#include "data/ItemTypeExtension.h"
#include "data/MasterData.h"
#include "data/store/ConfigStore.h"
#include "data/store/PermanentStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "game/GameLog.h"
#include "game/IdleGameRegistry.h"
#include "game/SceneInstance.h"
#include "publishing/GameAnalyticsEventTracker.h"
#include "publishing/LumbraPublishing.h"
#include "sound/Sound.h"

namespace {

// An empty list throws instead of giving 0; during sizing that ends Awake before _loaded is set.
// For 3, 5, 4 the result is 5.
int MaxOf(const std::vector<int>& values) {
  if (values.empty()) throw engine::InvalidOperationException("A per-stage list is empty.");
  return *std::max_element(values.begin(), values.end());
}

template <class F, class... Args>
void CallIfSet(const F& f, Args&&... args) {
  if (f) f(std::forward<Args>(args)...);
}

}  // namespace

Game* Game::Instance() {
  engine::Scene* scene = engine::Scene::Active();
  return scene ? SceneInstance<Game>::Of(*scene).Get() : nullptr;
}

Game* Game::Instance(engine::Scene& scene) {
  return SceneInstance<Game>::Find(scene, Tag);
}

GamePhase Game::Phase() {
  const Game* game = Instance();
  return game ? game->_phase : GamePhase::Unspecified;
}

void Game::Awake() {
  // Cached before anything else, so code called during the rest of Awake can already find the game
  // through Instance().
  SceneInstance<Game>::Of(scene()) = this;
  engine::Scene& s = scene();

  // 1. Tweens, with room for the game's busiest moments.
  s.GetOrEmplace<engine::tween::TweenManager>();
  engine::tween::TweenManager::Of(s).SetCapacity(512, 256);
  // 2. The device is held at 30 frames per second.
  s.time().SetTargetFrameRate(30);
  // 3. to 5. Static tables, settings, silence.
  MasterData::LoadIfNeeded(s.Require<engine::Resources>());
  Store::ConfigStore::Instance().LoadFromPlayerPrefs();
  Sound::StopAllSEs();
  // 6. The saved record is sized before it is read.
  SizePermanentStore();
  // 7. and 8. Saved progress, and a new stage set up on its first visit.
  auto& store = Store::PermanentStore::Instance();
  store.LoadFromPlayerPrefs();
  // Checked after loading, because the flag is part of the store and the load may change it.
  if (!store.stageIsInitialized) store.InitializeStage();
  _loaded = true;
  // 9. The phase.
  _phase = store.nextGamePhase == GamePhase::Unspecified ? GamePhase::Idle : store.nextGamePhase;
  // 10. Autosave, durable autosave and the governor.
  s.scheduler().InvokeRepeating(*this, 1.0f, 1.0f, [this] { SavePermanentStore(); });
  // The half-second offset puts flushing saves at 10.5 s, 20.5 s and so on, between the plain
  // saves on whole seconds.
  s.scheduler().InvokeRepeating(*this, 10.5f, 10.0f, [this] { SavePermanentStoreWithFlush(); });
  s.scheduler().InvokeRepeating(*this, 10.0f, 10.0f, [this] { DecreaseQualityIfNeeded(); });
}

// Takes the largest value over the per-stage lists, so one record size fits whichever stage is
// played. It must run before the store is loaded.
void Game::SizePermanentStore() {
  using Store::PermanentStore;
  PermanentStore::SetMaxGardensCount(MaxOf(MasterData::GardenSizeOfStage()));
  PermanentStore::SetMaxFruitsAreasCount(std::max(MaxOf(MasterData::FruitsGardenSizeOfStage()),
                                                  MaxOf(MasterData::FruitsTreeSizeOfStage())));
  PermanentStore::SetDonutsTypesCount(static_cast<int>(ItemTypeExtension::DonutItemTypes().size()));
  PermanentStore::SetToppingTypesCount(
      static_cast<int>(ItemTypeExtension::ToppingItemTypes().size()));
  // Without a registry, the donut factory and worker counts are sized to 0.
  const IdleGameRegistry* idle = idleGameController.Get();
  PermanentStore::SetDonutsFactoriesCount(idle ? static_cast<int>(idle->DonutsFactories().size())
                                               : 0);
  PermanentStore::SetDirectSalesTablesCount(
      static_cast<int>(MasterData::DirectSalesTables().size()));
  PermanentStore::SetMaxWorkersCount(idle ? idle->maxWorkersCount : 0);
}

void Game::Start() {
  if (!_loaded) return;  // start-up failed and was reported; there is no stage to run
  if (auto* input = scene().Get<engine::Input>()) input->SetMultiTouchEnabled(false);
  // The stage-start progression event: the stage number as text, no score.
  Lumbra::LumbraPublishing::TrackGAProgressEvent(
      Lumbra::LumbraPublishing::ProgressionStatus::Start,
      std::to_string(Store::PermanentStore::Instance().stageIndex + 1));
  // A stage that begins in the run phase has no idle character to continue from, so the player is
  // set up without a pose and released at once.
  if (_phase == GamePhase::Run) {
    InitializeRunGame();
    InitializeRunGamePlayer(std::nullopt);
    CallIfSet(links.allowToRun);
  } else if (_phase == GamePhase::Idle) {
    if (auto* run = links.runGameController.Get()) run->SetActive(false);
  }
}

void Game::OnDestroy() {
  // Clears the cache only if it still points here, so a controller registered later on the same
  // scene stays reachable.
  if (auto& cached = SceneInstance<Game>::Of(scene()); cached.Get() == this) cached.Reset();
}

void Game::OnApplicationPause(bool paused) {
  if (paused) SavePermanentStore();
}

void Game::InitializeRunGame() {
  // Set before activation, so anything reading Phase() while the object wakes already sees Run.
  _phase = GamePhase::Run;
  if (auto* run = links.runGameController.Get()) run->SetActive(true);
}

void Game::InitializeRunGamePlayer(const std::optional<engine::AnimatorStateInfo>& animatorState) {
  CallIfSet(links.initializeRunGamePlayer, animatorState);
}

void Game::StartRunGame() {
  CallIfSet(links.allowToRun);
}

void Game::SavePermanentStore() {
  // After a failed start-up nothing is written, so a record that was never loaded cannot replace
  // the saved progress.
  if (_loaded) Store::PermanentStore::Instance().Save(false);
}

void Game::SavePermanentStoreWithFlush() {
  if (_loaded) Store::PermanentStore::Instance().Save(true);
}

void Game::DecreaseQualityIfNeeded() {
  const double fps = fpsCounter->GetFps();
  GameLog.Info("fps: {:.2f}", fps);
  engine::Time& time = scene().time();
  const int targetFrameRate = time.targetFrameRate();
  const int qualityLevel = time.qualityLevel();
  // At most one step is taken per call. With a target of 60 and 40 fps the target drops to 30; at
  // a target of 30, 40 fps changes nothing, while 20 fps lowers the quality level.
  if (fps < 45 && (targetFrameRate > 30 || targetFrameRate == -1)) {
    time.SetTargetFrameRate(30);
    GameLog.Info("targetFrameRate: {} -> {}", targetFrameRate, time.targetFrameRate());
    GameAnalyticsEventTracker::Event_DecreaseTargetFrameRate();
  } else if (fps < 24) {
    time.SetQualityLevel(qualityLevel - 1);
    GameLog.Info("Quality Level: {} -> {}", qualityLevel, time.qualityLevel());
    GameAnalyticsEventTracker::Event_DecreaseQualityLevel();
  }
}
