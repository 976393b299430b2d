/*
 * Closes the debug menu at start and toggles it on clicks, keeping the button visible only in
 * development builds.
 */
#include "debugmenu/DebugButton.h"

#include "debugmenu/DebugMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/DeviceInfo.h"

namespace DebugMenu {

void DebugButton::Start() {
  if (menu) menu->gameObject().SetActive(false);
  gameObject().SetActive(true);
  const auto* device = scene().Get<engine::DeviceInfo>();
  // Without device information the button is hidden too.
  if (!device || !device->isDevelopmentBuild()) gameObject().SetActive(false);
}

void DebugButton::OnClick() {
  if (menu) menu->ToggleActive();
}

}  // namespace DebugMenu
