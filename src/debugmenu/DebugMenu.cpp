#include "debugmenu/DebugMenu.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "data/ItemTypeExtension.h"
#include "data/MasterData.h"
#include "data/store/PermanentStore.h"
#include "debugmenu/DebugTimer.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Collectable.h"
#include "game/Helper.h"
#include "player/Player.h"
#include "publishing/AdTimer.h"
#include "publishing/LumbraPublishing.h"
#include "sales/DonutChain.h"
#include "stage/IdleGameController.h"

namespace DebugMenu {

namespace {

// The nearest whole number, ties to the even one (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
double RoundHalfToEven(double v) {
  const double down = std::floor(v);
  const double rest = v - down;
  if (rest > 0.5) return down + 1.0;
  if (rest < 0.5) return down;
  // Exactly half: 2.5 has down = 2, which is even, and gives 2; 3.5 has down = 3 and gives 4.
  return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

// A grade from a slider value; ArgumentOutOfRangeException("grade") unless 0 <= grade < count.
int GradeOf(float v, int count) {
  const double g = RoundHalfToEven(v);
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(g >= 0.0 && g < double(count)))
    throw engine::ArgumentOutOfRangeException("grade", fmt::format("No grade {}.", g));
  return int(g);
}

}  // namespace

void DebugMenu::OnEnable() {
  _idleGame = IdleGameController::Instance();
  _player = _idleGame ? _idleGame->player : engine::Ref<Player>();
  const auto& store = Store::PermanentStore::Instance();

  if (stageHeader)
    stageHeader->SetText(fmt::format("Stage (1 - {}):", MasterData::TotalStageCount()));
  if (stageInput) stageInput->SetTextWithoutNotify(std::to_string(store.stageIndex + 1));

  // The WithoutNotify setter keeps the handler from running, so merely opening the menu does not
  // set the player's grades. The slider shows the speed grade and leaves the capacity grade out.
  if (playerGradeSlider) {
    playerGradeSlider->SetValueWithoutNotify(float(store.player.speedGrade));
    ShowPlayerLevel(store.player.speedGrade);
  }
  if (jetpackGradeSlider) {
    jetpackGradeSlider->SetMaxValue(float(MasterData::JetpackGrades().size()) - 1.0f);
    jetpackGradeSlider->SetValueWithoutNotify(float(store.player.jetpackGrade));
    // Called directly, since the setter above does not notify: it fills the text and writes the
    // slider's grade back to the record.
    OnChangeJetpackGrade(jetpackGradeSlider->value());
  }

  // Without an ad timer (no publishing object) the switch shows off.
  const Lumbra::AdTimer* adTimer = Lumbra::LumbraPublishing::GetAdTimer();
  if (showAdCheckbox) showAdCheckbox->SetIsOnWithoutNotify(adTimer && adTimer->enabled());
}

void DebugMenu::OnClickDonutChainButton() {
  // ToggleActive would open a closed menu and pause the game, so it runs only when the menu is
  // open.
  if (gameObject().activeSelf()) ToggleActive();
  DonutChain::ActivateForDevelopment(scene());
}

void DebugMenu::ToggleActive() {
  Store::PermanentStore::Instance().Save(false);
  engine::Time& time = scene().time();
  if (!gameObject().activeSelf()) {
    time.SetTimeScale(0.0f);
    gameObject().SetActive(true);
  } else {
    time.SetTimeScale(_timeScale);
    gameObject().SetActive(false);
  }
}

void DebugMenu::OnChangeItemCount(ItemType itemType, float v) {
  Player* player = _player.Get();
  if (!player) return;
  Store::PlayerStock& stock = Store::PermanentStore::Instance().player.stock;
  const int current = stock.CountOf(itemType);
  const int total = stock.Total();
  const int target = int(std::floor(double(player->MaxStock() + current - total) * double(v)));
  // Each put and pop keeps the saved count and the pile in step, so where the loop stops (the
  // target, or where the backpack refused) is the count that stays.
  for (int difference = target - current; difference > 0; --difference) {
    if (!player->CanPutItem(itemType, 1)) break;
    player->PutItem(itemType, nullptr);
  }
  for (int difference = current - target; difference > 0; --difference) {
    if (!player->CanPopItem(itemType, 1)) break;
    if (Collectable* item = player->PopItem(itemType)) scene().Destroy(item->gameObject());
  }
  RefreshIdleCounts();
}

void DebugMenu::OnChangeMoney(float v) {
  // The slider runs from 0 to 1; held there, the power always fits the integer it is cut to.
  const double t = std::isnan(v) ? 0.0 : std::clamp(double(v), 0.0, 1.0);
  const std::int64_t target = std::int64_t(std::int32_t(std::pow(10.0, 8.0 * t))) - 1;
  auto& store = Store::PermanentStore::Instance();
  store.AddMoney(target - store.money);  // through the record's one money path
  RefreshIdleCounts();
}

void DebugMenu::OnChangeJetpackGrade(float v) {
  const auto& grades = MasterData::JetpackGrades();
  // Checked before anything is stored, so a refused value leaves the record as it was and the
  // table lookup below stays in range.
  const int grade = GradeOf(v, int(grades.size()));
  Store::PermanentStore::Instance().player.jetpackGrade = grade;
  if (jetpackGradeText)
    jetpackGradeText->SetText(
        fmt::format("Jet Lv: {} ({}m)", grade + 1, int(grades[size_t(grade)].flyingDistance)));
  // The stage goal follows the jetpack grade: its balloon shows the new one.
  RefreshIdleCounts();
}

void DebugMenu::OnChangePlayerGrade(float v) {
  const int grade = GradeOf(v, 3);
  if (Player* player = _player.Get()) {
    // Capacity first: the re-layout of the speed grade uses the new column height.
    player->UpdateCapacityGrade(grade);
    player->UpdateSpeedGrade(grade);
  } else {
    // Without a player the grades go straight into the record.
    auto& state = Store::PermanentStore::Instance().player;
    state.capacityGrade = grade;
    state.speedGrade = grade;
  }
  ShowPlayerLevel(grade);
}

void DebugMenu::OnChangeTimeScale(float v) {
  // Only remembered: setting the time scale now would end the pause.
  _timeScale = v;
  if (timeScaleText) timeScaleText->SetText(fmt::format("Speed: {:.1f}", v));
}

void DebugMenu::OnChangeShowAdCheckbox(bool on) {
  // Without an ad timer the banner is still shown or hidden.
  if (Lumbra::AdTimer* adTimer = Lumbra::LumbraPublishing::GetAdTimer()) adTimer->SetEnabled(on);
  if (on)
    Lumbra::LumbraPublishing::ShowBannerAd();
  else
    Lumbra::LumbraPublishing::HideBannerAd();
}

void DebugMenu::OnChangeShowTimerCheckbox(bool on) {
  if (!debugTimer) return;
  if (on)
    debugTimer->Show();
  else
    debugTimer->Hide();
}

void DebugMenu::ShowMaxMediationDebugger() {
  Lumbra::LumbraPublishing::ShowAppLovinMediationDebugger();
}

void DebugMenu::OnClickRestartButton() {
  Store::PermanentStore::Instance().Clear();
  if (debugTimer) debugTimer->Reset();
  // The open menu holds time at 0, and ToggleActive is not called here to restore it.
  scene().time().SetTimeScale(1.0f);
  // Last: outside a frame the reload destroys this menu at once.
  Helper::Reload(scene());
}

void DebugMenu::ReloadStage(GamePhase phase) {
  const std::optional<int> number = ParseStageNumber(stageInput ? stageInput->text() : "");
  // Checked before any change. Typed numbers start at 1 and the index at 0, so 3 becomes index 2
  // below.
  if (!number || *number < 1 || *number > MasterData::TotalStageCount()) return;
  auto& store = Store::PermanentStore::Instance();
  store.nextGamePhase = phase;
  // Cleared even when the number is that of the current stage, so that stage also counts as not
  // yet set up.
  store.stageIsInitialized = false;
  store.stageIndex = *number - 1;
  store.Save(true);
  scene().time().SetTimeScale(1.0f);
  // Last: outside a frame the reload destroys this menu at once.
  Helper::Reload(scene());
}

std::optional<int> DebugMenu::ParseStageNumber(const std::string& text) {
  const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  size_t begin = 0, end = text.size();
  while (begin < end && isSpace(text[begin]))
    ++begin;
  while (end > begin && isSpace(text[end - 1]))
    --end;
  if (begin < end && text[begin] == '+') ++begin;  // from_chars takes '-' but not '+'
  // A lone plus leaves nothing to parse, and a second plus is refused.
  if (begin == end || text[begin] == '+') return std::nullopt;
  int value = 0;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  const auto [stop, error] = std::from_chars(first, last, value);
  // The whole text must be used up: "3a" stops at the a, and 99999999999 does not fit a 32-bit
  // int, so both give nothing.
  if (error != std::errc() || stop != last) return std::nullopt;
  return value;
}

void DebugMenu::ShowPlayerLevel(int grade) {
  if (playerLevelText) playerLevelText->SetText(fmt::format("Player Level: {}", grade + 1));
}

void DebugMenu::RefreshIdleCounts() {
  // The reference is empty when opening found no idle controller; then there is no display to
  // refresh.
  if (IdleGameController* idle = _idleGame.Get()) idle->UpdateDisplayCounts();
}

}  // namespace DebugMenu
