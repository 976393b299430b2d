/*
 * Sets a flag before activating the object, so an Awake triggered by Show does not hide the banner
 * again.
 */
#include "ui/NewRecordPanel.h"

#include "engine/core/GameObject.h"

namespace UI {

void NewRecordPanel::Awake() {
  if (!_shown) gameObject().SetActive(false);
}

void NewRecordPanel::Show() {
  _shown = true;
  gameObject().SetActive(true);
}

}  // namespace UI
