/*
 * Keeps the stored objects in a vector whose back is the top of the stack, and an object's index
 * in it decides its place. Add appends an object and either puts it there at once or lets it hop
 * there, and Take pops from the back. Both end by working out afresh which boxes show their
 * contents, after a hop only once it has landed.
 */
#include "production/DonutsFactorySourceStorage.h"

#include "engine/core/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/Collectable.h"
#include "production/ItemBox.h"
#include "sound/ArrivalCue.h"

namespace tw = engine::tween;

// Index 5 lands at y = 5 / 2 * 0.2 = 0.4 and z = 5 % 2 * -0.6 = -0.6: third layer, rear column.
engine::Vec3 DonutsFactorySourceStorage::LocalPositionOf(int n) {
  return {0.0f, static_cast<float>(n / 2) * 0.2f, static_cast<float>(n % 2) * -0.6f};
}

void DonutsFactorySourceStorage::Add(Collectable& source, std::function<void()> onComplete,
                                     bool skipMotion, bool skipSound) {
  const int n = count();
  // Appended before the hop starts, so another Add during the flight gets the next index and not
  // the same place.
  _sources.emplace_back(source);
  auto& t = source.transform();
  t.SetParent(&transform(), true);
  const engine::Vec3 target = LocalPositionOf(n);
  engine::Ref<DonutsFactorySourceStorage> self(this);
  if (skipMotion) {
    t.SetLocalPosition(target);
    t.SetLocalRotation(engine::math::Identity);
    t.SetLocalScale(engine::Vec3(1.0f));
    RefreshBoxContents();
    if (onComplete) onComplete();
    return;
  }
  const ItemType kind = source.GetItemType();
  tw::MakeSequence(scene())
      .Append(tw::DOLocalJump(t, target, 0.5f, 1, MoveSeconds).SetEase(tw::Ease::Linear))
      .Join(tw::DOScale(t, engine::Vec3(1.0f), MoveSeconds).SetEase(tw::Ease::Linear))
      .Join(tw::DOLocalRotateQuaternion(t, engine::math::Identity, MoveSeconds)
                .SetEase(tw::Ease::Linear))
      .SetLink(source.gameObject())
      .OnComplete([self, kind, skipSound, onComplete] {
        if (!skipSound) ArrivalCue::PlayForItem(kind);
        if (auto* storage = self.Get()) storage->RefreshBoxContents();
        if (onComplete) onComplete();
      });
}

Collectable* DonutsFactorySourceStorage::Take() {
  Collectable* top = nullptr;
  // Entries whose object no longer exists are dropped on the way to the first live one.
  while (!top && !_sources.empty()) {
    top = _sources.back().Get();
    _sources.pop_back();
  }
  // The box has left _sources, so RefreshBoxContents below no longer reaches it.
  if (top)
    if (auto* box = top->GetComponent<ItemBox>()) box->ShowBoxContents();
  RefreshBoxContents();
  return top;
}

void DonutsFactorySourceStorage::RefreshBoxContents() {
  int shown = 0;
  for (auto it = _sources.rbegin(); it != _sources.rend(); ++it) {
    Collectable* source = it->Get();
    ItemBox* box = source ? source->GetComponent<ItemBox>() : nullptr;
    // Objects without an ItemBox do not use up one of the two showing places.
    if (!box) continue;
    if (shown < 2) {
      box->ShowBoxContents();
      ++shown;
    } else {
      box->HideBoxContents();
    }
  }
}
