// OilChangerSourceStorage: the oil changer's intake pile, last in, first out. Canisters hop onto
// rows of three running backward, two columns and layers of six.
#pragma once

#include <functional>
#include <vector>

#include "data/ItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

class Collectable;

class OilChangerSourceStorage : public engine::Behaviour {
 public:
  static engine::Vec3 LocalPositionOf(ItemType kind, int index);

  void Add(Collectable& source, std::function<void()> onComplete, bool skipMotion, bool skipSound);
  // The canister put in last, or null when the pile is empty.
  Collectable* Take();
  int count() const { return static_cast<int>(_sources.size()); }

 private:
  std::vector<engine::Ref<Collectable>> _sources;  // bottom first
};
