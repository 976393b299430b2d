/*
 * Switches a box's content objects on or off together and remembers the state, so a repeated
 * request leaves the objects untouched.
 */
#include "production/ItemBox.h"

#include "engine/core/GameObject.h"

void ItemBox::ShowBoxContents() {
  if (_isShowingBoxContents) return;
  SetContentsActive(true);
}

void ItemBox::HideBoxContents() {
  if (!_isShowingBoxContents) return;
  SetContentsActive(false);
}

void ItemBox::SetContentsActive(bool active) {
  _isShowingBoxContents = active;
  for (const auto& content : boxContents)
    if (auto* object = content.Get()) object->SetActive(active);
}
