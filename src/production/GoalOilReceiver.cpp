/*
 * Takes units from the player onto a visible heap and books the two counted kinds in the saved
 * goal state, wheat at index 0 and flour at index 1. The order of _items ties the parts together:
 * an item's index gives its place in the heap, and the reversed order is the one in which the
 * jetpack gets them. Start rebuilds the heap from the saved counts and must run before units are
 * accepted. PutOilInJetpack empties the heap but leaves the saved counts as they are.
 */
#include "production/GoalOilReceiver.h"

#include <algorithm>

#include "contribution/IContributor.h"
#include "data/ItemInterval.h"
#include "data/ItemTypeExtension.h"
#include "data/Tags.h"
#include "data/store/PermanentStore.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/Collectable.h"
#include "game/Game.h"
#include "game/Helper.h"
#include "game/IdleGameRegistry.h"
#include "production/Jetpack.h"
#include "publishing/GameAnalyticsEventTracker.h"
#include "publishing/StageProgress.h"
#include "sound/ArrivalCue.h"
#include "ui/SalesGoalBalloon.h"

namespace tw = engine::tween;

Store::GoalState& GoalOilReceiver::SavedState() {
  return Store::PermanentStore::Instance().goal;
}

bool GoalOilReceiver::IsWorking() const {
  if (Game::Phase() != GamePhase::Idle) return false;
  auto* idle = IdleGameRegistry::Instance();
  return idle && !idle->StageIsCleared() && idle->TutorialAllowsGoal();
}

// Index 37 is column 37 % 6 = 1, row (37 / 6) % 5 = 1 and layer 37 / 30 = 1; the row is passed
// negated. The anchor is converted to local space because the items are children of this object;
// without putItemPoint the heap starts at the origin.
engine::Vec3 GoalOilReceiver::GetLocalPositionOfIndex(int index, ItemType kind) const {
  engine::Vec3 anchor = putItemPoint ? transform().InverseTransformPoint(putItemPoint->position())
                                     : engine::Vec3(0.0f);
  return anchor + ItemInterval::Get(kind, static_cast<float>(index % 6),
                                    static_cast<float>(index / 30),
                                    static_cast<float>(-((index / 6) % 5)));
}

void GoalOilReceiver::Start() {
  auto* idle = IdleGameRegistry::Instance();
  _started = true;
  const auto& counts = SavedState().chargedCounts;
  std::vector<std::pair<double, Collectable*>> heap;
  for (size_t i = 0; i < counts.size(); ++i) {
    // The check is on the index, so a third entry throws even if its count is 0.
    if (i > 1)
      throw engine::ArgumentOutOfRangeException("chargedCounts",
                                                "The goal counts only red and yellow oil.");
    const ItemType kind = i == 0 ? ItemType::Wheat : ItemType::Flour;
    // Each canister draws a random key, and sorting by it shuffles the two kinds. The counts are
    // restored, not the order in which the units were received.
    for (int n = 0; n < counts[i] && idle; ++n)
      heap.emplace_back(scene().random().NextDouble(),
                        &idle->InstantiateCollectable(kind, &transform(), false));
  }
  // Red and yellow canisters lie mixed in the heap.
  std::stable_sort(heap.begin(), heap.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [key, item] : heap)
    _items.emplace_back(*item);
  for (size_t i = 0; i < _items.size(); ++i) {
    Collectable* item = _items[i].Get();
    item->transform().SetParent(&transform(), true);
    item->transform().SetLocalPosition(
        GetLocalPositionOfIndex(static_cast<int>(i), item->GetItemType()));
  }
}

void GoalOilReceiver::Update() {
  _receiveTimeout -= scene().time().deltaTime();
  if (salesGoalBalloon) salesGoalBalloon->gameObject().SetActive(IsWorking());
}

void GoalOilReceiver::OnContributorStay(IContributor& player) {
  // Before Start has run, a unit taken here would be saved in the counts and lie in _items, and
  // Start would then create it a second time.
  if (!IsWorking() || _receiveTimeout > 0.0f || !_started) return;
  // Set before looking into the backpack, so an attempt that finds nothing also waits 0.05 s for
  // the next one.
  _receiveTimeout = RECEIVE_COOL_TIME;
  // The tank takes everything the backpack holds; waste lies on the heap but is not counted.
  const auto& kinds = ItemTypeExtension::BackpackItemTypes();
  if (!player.CanPopAnyItem(kinds)) return;
  Collectable* item = player.PopAnyItem(kinds);
  if (!item) return;
  // Read before the append, so it is the index the new item gets and the place it flies to.
  const int index = static_cast<int>(_items.size());
  _items.emplace_back(*item);
  auto& store = Store::PermanentStore::Instance();
  // The indices must match those Start reads. at() throws if the saved list lacks the entry.
  if (item->GetItemType() == ItemType::Flour) store.goal.chargedCounts.at(1) += 1;
  if (item->GetItemType() == ItemType::Wheat) store.goal.chargedCounts.at(0) += 1;
  StageProgress::Record(store.stats.putToGoalOilReceiverCountTotal,
                        store.stats.putToGoalOilReceiverCountInStage, store.stageIndex,
                        GameAnalyticsEventTracker::Progress_03_PutInGoalUU);
  if (auto* idle = IdleGameRegistry::Instance()) idle->UpdateDisplayCounts();
  item->DisableCollider();
  PlayReceiveMotion(*item, index);
}

void GoalOilReceiver::PlayReceiveMotion(Collectable& item, int index) {
  auto& t = item.transform();
  t.SetParent(&transform(), true);
  // The kind is copied so that the arrival sound does not need the item.
  const ItemType kind = item.GetItemType();
  auto sequence = tw::MakeSequence(scene());
  sequence
      .Append(
          tw::DOLocalMove(t, GetLocalPositionOfIndex(index, kind), 0.15f).SetEase(tw::Ease::Linear))
      .Join(tw::DOLocalRotate(t, engine::Vec3(0.0f), 0.15f).SetEase(tw::Ease::Linear))
      .Join(tw::DOScale(t, engine::Vec3(1.0f), 0.15f).SetEase(tw::Ease::Linear))
      .SetLink(item.gameObject())
      .OnComplete([kind] { ArrivalCue::PlayForItem(kind); });
}

void GoalOilReceiver::PutOilInJetpack(Jetpack& jetpack, float duration) {
  const int n = static_cast<int>(_items.size());
  engine::Ref<Jetpack> target(jetpack);
  for (int i = 0; i < n; ++i) {
    engine::Ref<Collectable> item = _items[static_cast<size_t>(n - 1 - i)];
    // Starts are 0.1 s apart, or closer when the heap is large, so that the last 0.2 s flight ends
    // within duration. For 50 items in 3 s the step is 2.8 / 50 = 0.056 s; the last starts at
    // 2.744 s and arrives at 2.944 s. An empty heap skips the loop, so n is not 0 in the division.
    const float delay = std::min(0.1f * i, (duration - 0.2f) / n * i);
    scene().scheduler().StartRoutine(*this, Helper::DelayCoroutine(delay, [target, item] {
      if (target && item) target->ReceiveOil(item->gameObject(), 0.2f);
    }));
  }
  // The heap counts as empty at once, while the delayed flights go on with the references they
  // captured.
  _items.clear();
}

void GoalOilReceiver::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag(PlayerTag) && salesGoalBalloon) salesGoalBalloon->Expand();
}

void GoalOilReceiver::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag(PlayerTag) && salesGoalBalloon) salesGoalBalloon->Shrink();
}
