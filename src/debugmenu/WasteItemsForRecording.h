// DebugMenu::WasteItemsForRecording: a block of items laid out for a video capture — xCount ×
// yCount × zCount items of one kind made under this object, spaced as the kind is piled. It is
// authored inactive; whoever records switches it on, and each activation lays the block out anew.
#pragma once

#include "data/ItemType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class IdleGameRegistry;

namespace DebugMenu {

class WasteItemsForRecording : public engine::Behaviour {
 public:
  int xCount = 1;                       // items along -x
  int yCount = 1;                       // layers upwards
  int zCount = 1;                       // rows along +z
  ItemType itemType = ItemType::Wheat;  // the kind laid out

 protected:
  // Clears the old block and lays out a new one.
  void OnEnable() override;

 private:
  engine::Ref<IdleGameRegistry> _idleGame;  // the item factory, taken at activation
};

}  // namespace DebugMenu
