/*
 * Sells jetpack grades out of the permanent store: grade, stage and money are read from it afresh
 * on each use, so no copy here can go stale. The trigger handlers open and close the shop through
 * Focus and Unfocus, which pair the camera switch, the panel and its two button subscriptions
 * under _isActive. While that flag is set, Update refreshes the panel, and an upgrade click runs
 * ChargeMoney, which writes the store first and then brings displays, effects and analytics in
 * line with it.
 */
#include "shop/JetpackShop.h"

#include "data/ContributionList.h"
#include "data/GamePhase.h"
#include "data/MasterData.h"
#include "data/TableLookup.h"
#include "data/Tags.h"
#include "data/store/PermanentStore.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/CameraController.h"
#include "game/Game.h"
#include "game/IdleGameRegistry.h"
#include "production/Jetpack.h"
#include "publishing/GameAnalyticsEventTracker.h"
#include "sound/ArrivalCue.h"
#include "ui/JetpackShopPanel.h"

int JetpackShop::Grade() {
  return Store::PermanentStore::Instance().player.jetpackGrade;
}

int JetpackShop::MaxGrade() {
  const int* row = TableLookup::ClampedRow(MasterData::JetpackMaxGradeOfStage(),
                                           Store::PermanentStore::Instance().stageIndex);
  // Without a row the maximum is 0, so even grade 0 counts as the maximum and nothing is for sale.
  return row ? *row : 0;
}

int JetpackShop::NextRequiredMoney() {
  if (IsMaxGrade()) return 0;
  const auto& prices = MasterData::JetpackRequiredContributionsToGrade();
  // Prices are indexed by the grade being bought: at grade 2 the price is in row 3.
  const size_t next = static_cast<size_t>(Grade() + 1);
  if (next >= prices.size() || prices[next].empty())
    throw engine::InvalidOperationException("JetpackShop: grade " + std::to_string(next) +
                                            " has no price in the master data.");
  return prices[next].front().second;
}

bool JetpackShop::CanChargeMoney() const {
  if (Game::Phase() != GamePhase::Idle || !_started) return false;
  // The maximum is tested first because the price there is 0, which a balance of 0 would already
  // cover.
  return !IsMaxGrade() && Store::PermanentStore::Instance().money >= NextRequiredMoney();
}

void JetpackShop::Start() {
  _started = true;
  if (IdleGameRegistry* idle = IdleGameRegistry::Instance()) _panel = idle->JetpackShopPanel();
  if (UI::JetpackShopPanel* panel = _panel.Get()) panel->gameObject().SetActive(false);
  if (auto* shown = jetpack.Get()) shown->SetGrade(Grade());
}

void JetpackShop::Update() {
  if (_isActive) UpdatePanelDisplay();  // the panel follows the money balance live
}

void JetpackShop::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(PlayerTag)) return;
  const IdleGameRegistry* idle = IdleGameRegistry::Instance();
  // Bars entry only; the exit handler has no such check, so a shop already open can still be
  // closed.
  if (idle && idle->StageIsCleared()) return;
  Focus();
}

void JetpackShop::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag(PlayerTag)) Unfocus();
}

void JetpackShop::Focus() {
  if (_isActive) return;  // a second player collider entering changes nothing
  // Listeners run while IsActive() is still false and the camera has not yet been switched.
  OnBeforeFocus.Invoke();
  _isActive = true;
  IdleGameRegistry* idle = IdleGameRegistry::Instance();
  if (engine::VirtualCamera* camera = idle ? idle->JetpackShopCamera() : nullptr)
    CameraController::SwitchTo(*camera);
  if (UI::JetpackShopPanel* panel = _panel.Get()) {
    panel->gameObject().SetActive(true);
    // The ids are kept for Unfocus; a handler left behind would make one click charge twice after
    // reopening.
    _upgradeSubscription = panel->OnClickUpgradeButton.Subscribe(*this, [this] { ChargeMoney(); });
    _closeSubscription = panel->OnClickCloseButton.Subscribe(*this, [this] { Unfocus(); });
  }
  UpdatePanelDisplay();
}

void JetpackShop::Unfocus() {
  // Only an open shop closes: stepping out of a shop that never opened (after the stage clear)
  // must not take the view back from whoever has it.
  if (!_isActive) return;
  // From here a second call, such as stepping out after the close button, ends at the check above.
  _isActive = false;
  IdleGameRegistry* idle = IdleGameRegistry::Instance();
  if (engine::VirtualCamera* camera = idle ? idle->MainCamera() : nullptr)
    CameraController::SwitchTo(*camera);
  if (UI::JetpackShopPanel* panel = _panel.Get()) {
    panel->gameObject().SetActive(false);
    panel->OnClickUpgradeButton.Unsubscribe(_upgradeSubscription);
    panel->OnClickCloseButton.Unsubscribe(_closeSubscription);
  }
}

void JetpackShop::UpdatePanelDisplay() {
  UI::JetpackShopPanel* panel = _panel.Get();
  if (!panel) return;
  // At a maximum of 5 this passes price 0 and grade 6, so the last argument has to mark them as
  // not for sale.
  panel->UpdateDisplay(NextRequiredMoney(), Grade() + 1, CanChargeMoney(), IsMaxGrade());
}

void JetpackShop::ChargeMoney() {
  if (!CanChargeMoney()) throw engine::InvalidOperationException(ChargeRefusedMessage);
  auto& store = Store::PermanentStore::Instance();
  // Money and grade change together, in one step.
  store.AddMoney(-std::int64_t{NextRequiredMoney()});
  // Raised only after paying, since NextRequiredMoney follows the saved grade: going from 2 to 3
  // must cost row 3, not row 4.
  store.player.jetpackGrade += 1;
  if (IdleGameRegistry* idle = IdleGameRegistry::Instance()) idle->UpdateDisplayCounts();
  UpdatePanelDisplay();
  PlayGradeUpEffect();
  ArrivalCue::Play(SE::GradeUp);
  if (auto* shown = jetpack.Get()) shown->SetGrade(Grade());
  GameAnalyticsEventTracker::Event_GradeUpJetpack(store.stageIndex, Grade());
}

void JetpackShop::PlayGradeUpEffect() {
  const engine::ParticleSystem* original = gradeUpEffect.Get();
  if (!original) return;
  const engine::GameObject& source = original->gameObject();
  engine::Transform* parent = source.transform().parent();
  engine::GameObject& copy = scene().Instantiate(source, parent);
  copy.transform().SetLocalPosition(source.transform().localPosition());
  copy.transform().SetLocalRotation(source.transform().localRotation());
  copy.transform().SetLocalScale(source.transform().localScale());
  // Activated before Play because the template it was copied from is kept hidden.
  copy.SetActive(true);
  if (auto* burst = copy.GetComponent<engine::ParticleSystem>()) burst->Play(true);
}
