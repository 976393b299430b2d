/*
 * Keeps waiting canisters in a stack whose index also fixes each one's place. Add records a
 * canister before moving it, so one still in the air already counts and the next gets the
 * following place. Take only shortens the stack; moving the canister on is left to the caller.
 */
#include "production/OilChangerSourceStorage.h"

#include "data/ItemInterval.h"
#include "engine/core/Scene.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/Collectable.h"
#include "sound/ArrivalCue.h"

namespace tw = engine::tween;

// Index 10 gives (-1, 1, -1): 10 / 3 = 3 is odd, so the second column; 10 / 6 = 1, the second
// layer; 10 % 3 = 1, the second place in the row.
engine::Vec3 OilChangerSourceStorage::LocalPositionOf(ItemType kind, int s) {
  return ItemInterval::Get(kind, static_cast<float>(-((s / 3) % 2)), static_cast<float>(s / 6),
                           static_cast<float>(-(s % 3)));
}

void OilChangerSourceStorage::Add(Collectable& source, std::function<void()> onComplete,
                                  bool skipMotion, bool skipSound) {
  // Read before the canister is appended, so the first one gets index 0.
  const int s = count();
  _sources.emplace_back(source);
  auto& t = source.transform();
  t.SetParent(&transform(), true);
  const engine::Vec3 local = LocalPositionOf(source.GetItemType(), s);
  if (skipMotion) {
    t.SetLocalPosition(local);
    t.SetLocalRotation(engine::math::Identity);
    t.SetLocalScale(engine::Vec3(1.0f));
    if (onComplete) onComplete();
    return;
  }
  const float duration = 0.15f;
  const ItemType kind = source.GetItemType();
  auto sequence = tw::MakeSequence(scene());
  sequence
      .Append(tw::DOJump(t, transform().TransformPoint(local), 0.5f, 1, duration)
                  .SetEase(tw::Ease::Linear))
      .Join(tw::DOScale(t, engine::Vec3(1.0f), duration).SetEase(tw::Ease::Linear))
      .Join(tw::DOLocalRotateQuaternion(t, engine::math::Identity, duration)
                .SetEase(tw::Ease::Linear))
      .SetLink(source.gameObject())
      .OnComplete([kind, skipSound, onComplete] {
        if (!skipSound) ArrivalCue::PlayForItem(kind);
        if (onComplete) onComplete();
      });
}

Collectable* OilChangerSourceStorage::Take() {
  // References whose canister no longer exists are dropped on the way, though count() includes
  // them until then.
  while (!_sources.empty()) {
    Collectable* c = _sources.back().Get();
    _sources.pop_back();
    if (c) return c;
  }
  return nullptr;
}
