#include "tools/bot/AdCardPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/AdMediationService.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tools/bot/Actions.h"
#include "tools/bot/BotLog.h"

namespace bot {

namespace {

// A card's button as the screen shows it. Laying its rectangle out first is what drawing it
// would do too.
ScreenButton ButtonOf(const engine::ui::Button* button) {
  ScreenButton b;
  if (!button || !button->gameObject().activeInHierarchy()) return b;
  b.shown = true;
  b.interactable = button->IsInteractable();
  const engine::Rect r = button->rectTransform().screenRect();
  b.centre = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  return b;
}

}  // namespace

AdCardsView AdCardPlayer::Look() const {
  AdCardsView view;
  const auto* ads = _scene.Get<engine::AdMediationService>();
  if (!ads) return view;
  const engine::AdOverlay& overlay = ads->overlay();
  view.cardShown = overlay.cardShown() || overlay.consentShown();
  if (overlay.cardShown()) view.closeButton = ButtonOf(overlay.closeButton());
  if (overlay.consentShown()) view.acceptButton = ButtonOf(overlay.consentButton());
  return view;
}

bool AdCardPlayer::Act(Actions& actions) {
  const AdCardsView view = Look();
  if (!view.cardShown) return false;
  for (const ScreenButton* button : {&view.acceptButton, &view.closeButton}) {
    if (!button->shown || !button->interactable) continue;
    BotLog.Info("{} the {}", button == &view.acceptButton ? "accepting" : "closing",
                button == &view.acceptButton ? "consent card" : "ad card");
    actions.Tap(button->centre);
    ++_answered;
    return true;
  }
  // The countdown runs: a finger still down from steering or flying comes off the screen.
  actions.Release();
  return true;
}

}  // namespace bot
