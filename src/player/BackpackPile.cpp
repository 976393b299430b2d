/*
 * Keeps the pile as one flat list and derives each item's column, height and pose from its index
 * and the stack height passed in. Put appends an entry and seats it; PopTop removes one and seats
 * again those that moved down. Since the stack height is not stored, callers must pass the same
 * value each time, and call ReseatAll when it changes. It must be above 0, because indices are
 * divided by it.
 */
#include "player/BackpackPile.h"

#include <algorithm>

#include "data/ItemInterval.h"
#include "engine/core/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/Collectable.h"

namespace tw = engine::tween;
namespace math = engine::math;
using engine::Vec3;

namespace {
// Oil canisters lie on their side in the pile, shrunk to three quarters.
bool IsOil(ItemType t) {
  return t == ItemType::Wheat || t == ItemType::Flour;
}
}  // namespace

Collectable* BackpackPile::ItemAt(int index) const {
  return _entries.at(static_cast<size_t>(index)).second.Get();
}

// Looks at the last entry only: if its object is gone the result is null, even when objects remain
// below.
Collectable* BackpackPile::Top() const {
  return _entries.empty() ? nullptr : _entries.back().second.Get();
}

// Sums the heights of the entries beneath in the same column, as kinds differ in height. With a
// stack height of 3, index 7 has base 6, so only entry 6 is counted; index 6 gets 0.
float BackpackPile::StackOffsetY(int index, int stackHeight) const {
  const int base = (index / stackHeight) * stackHeight;
  float offset = 0.0f;
  for (int j = base; j < index; ++j) {
    const ItemType kind = _entries[static_cast<size_t>(j)].first;
    const Vec3 s = ItemInterval::Get(kind);
    // An oil canister on its side rises by its x size, scaled like the model.
    offset += IsOil(kind) ? s.x * 0.75f : s.y;
  }
  return offset;
}

BackpackPile::Placement BackpackPile::PlacementOf(int index, int stackHeight) const {
  const ItemType kind = KindAt(index);
  const int column = index / stackHeight;
  const Vec3 s = ItemInterval::Get(kind);
  const float y = StackOffsetY(index, stackHeight);
  if (IsOil(kind))
    return {
        {s.y * 0.5f, s.x * 0.5f + y, -0.75f * s.z * column}, math::Euler(0, 0, 90), Vec3(0.75f)};
  return {{0.0f, y, -s.z * column}, math::Identity, Vec3(1.0f)};
}

std::optional<ItemType> BackpackPile::TopmostKindOf(const std::vector<ItemType>& kinds) const {
  for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
    if (std::find(kinds.begin(), kinds.end(), it->first) != kinds.end()) return it->first;
  return std::nullopt;
}

// Reparenting comes before seating because placements are local to the container. With a null
// container the item keeps its present parent.
void BackpackPile::Put(ItemType kind, Collectable& item, engine::Transform* container,
                       int stackHeight, bool skipMotion, std::function<void()> onSeated) {
  if (container) item.transform().SetParent(container, true);
  _entries.emplace_back(kind, engine::Ref<Collectable>(item));
  Seat(Count() - 1, stackHeight, skipMotion, std::move(onSeated));
}

void BackpackPile::Seat(int index, int stackHeight, bool skipMotion,
                        std::function<void()> onComplete) {
  Collectable* item = ItemAt(index);
  // An entry whose object is gone keeps its slot, and onComplete is not called for it.
  if (!item) return;
  const Placement target = PlacementOf(index, stackHeight);
  auto& t = item->transform();
  // Stops earlier motion first, or a running tween would go on pulling the item away from its new
  // slot.
  tw::TweenManager::Of(item->scene()).Kill(item->gameObject());
  if (skipMotion) {
    t.SetLocalPosition(target.position);
    t.SetLocalRotation(target.rotation);
    t.SetLocalScale(target.scale);
    if (onComplete) onComplete();
    return;
  }
  auto move = tw::DOLocalMove(t, target.position, SeatDuration).SetEase(tw::Ease::Linear);
  // Only the move carries the callback, so it is attached once although three tweens run.
  if (onComplete) move.OnComplete(std::move(onComplete));
  tw::DOLocalRotateQuaternion(t, target.rotation, SeatDuration).SetEase(tw::Ease::Linear);
  tw::DOScale(t, target.scale, SeatDuration).SetEase(tw::Ease::Linear);
}

Collectable* BackpackPile::PopTop(ItemType kind, int stackHeight) {
  for (int i = Count() - 1; i >= 0; --i) {
    if (_entries[static_cast<size_t>(i)].first != kind) continue;
    Collectable* item = ItemAt(i);
    // The entry goes even if its object no longer exists, so the count still drops by one.
    _entries.erase(_entries.begin() + i);
    if (item) {
      item->transform().SetParent(nullptr, true);
      tw::TweenManager::Of(item->scene()).Kill(item->gameObject());
    }
    // Only entries from i up have shifted: taking index 2 out of five re-seats the former 3 and 4.
    // Those below keep their places, as heights depend only on lower entries.
    for (int j = i; j < Count(); ++j)
      Seat(j, stackHeight, true, nullptr);
    return item;
  }
  return nullptr;
}

void BackpackPile::ReseatAll(int stackHeight) {
  for (int i = 0; i < Count(); ++i)
    Seat(i, stackHeight, true, nullptr);
}
