/*
 * Toggles the objects of the banner's two parts as a pair and skips a part that is not set, so
 * either may be missing.
 */
#include "ui/IdleTutorialPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UI {

namespace {

template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
  if (T* p = part.Get()) p->gameObject().SetActive(shown);
}

}  // namespace

void IdleTutorialPanel::Awake() {
  HideAllText();
}

void IdleTutorialPanel::ShowGrowJetpackLevelText() {
  SetShown(background, true);
  SetShown(growJetpackLevelText, true);
}

void IdleTutorialPanel::HideAllText() {
  SetShown(background, false);
  SetShown(growJetpackLevelText, false);
}

}  // namespace UI
