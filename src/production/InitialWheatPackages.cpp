#include "production/InitialWheatPackages.h"

#include <array>

#include "engine/core/GameObject.h"
#include "game/Collectable.h"
#include "game/IdleGameRegistry.h"

namespace {
// Column and row of each package: rows of 4, 3, 2 and 1, each half a step right of the one below.
constexpr std::array<int, InitialWheatPackages::Count> X{0, 2, 4, 6, 1, 3, 5, 2, 4, 3};
constexpr std::array<int, InitialWheatPackages::Count> Y{0, 0, 0, 0, 1, 1, 1, 2, 2, 3};
}  // namespace

void InitialWheatPackages::Start() {
  _idleGame = IdleGameRegistry::Instance();
  if (!_idleGame || IdleGameRegistry::InitialWheatGardenUnitIsUnlocked()) return;
  for (int k = 0; k < Count; ++k) {
    Collectable& c = _idleGame->InstantiateCollectable(ItemType::Wheat, &transform(), true);
    auto& t = c.transform();
    t.SetLocalRotation(engine::math::Identity);
    t.SetLocalScale(engine::Vec3(1.0f));
    c.SetBelongsToFactory(nullptr);
    t.SetLocalPosition(
        {cellSize.x * X[static_cast<size_t>(k)], cellSize.y * Y[static_cast<size_t>(k)], 0.0f});
  }
}
