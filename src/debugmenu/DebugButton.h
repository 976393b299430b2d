// DebugMenu::DebugButton: the small button of development builds that opens and closes the debug
// menu. At start it closes the menu and shows itself, and in a release build hides itself again,
// so a release player never sees either.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace DebugMenu {

class DebugMenu;

class DebugButton : public engine::Behaviour {
 public:
  engine::Ref<DebugMenu> menu;  // the menu it opens and closes

  // The button was clicked: the menu opens or closes.
  void OnClick();

 protected:
  void Start() override;
};

}  // namespace DebugMenu
