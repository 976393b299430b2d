#include "debugmenu/WasteItemsForRecording.h"

#include <vector>

#include "data/ItemInterval.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/Collectable.h"
#include "game/IdleGameRegistry.h"

namespace DebugMenu {

void WasteItemsForRecording::OnEnable() {
  // A copy, so the walk does not depend on when destroyed children leave the list.
  const std::vector<engine::Transform*> children = transform().children();
  for (engine::Transform* child : children)
    scene().Destroy(child->gameObject());

  _idleGame = IdleGameRegistry::Instance();
  if (!_idleGame || xCount <= 0 || yCount <= 0 || zCount <= 0) return;
  const int count = xCount * yCount * zCount;
  for (int i = 0; i < count; ++i) {
    // The items are scenery: without their pick-up volume the character cannot carry them off.
    Collectable& item = _idleGame->InstantiateCollectable(itemType, &transform(), false);
    item.transform().SetLocalPosition(ItemInterval::Get(itemType, float(-(i % xCount)),
                                                        float(i / (xCount * zCount)),
                                                        float((i / xCount) % zCount)));
  }
}

}  // namespace DebugMenu
