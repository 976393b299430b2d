// AdOverlay: what the ad mediation stand-in shows in the window, built with the engine's UI on a
// screen canvas above everything else (canvas units are density-independent pixels: one unit is
// dpi / 160 screen pixels) — the banner strip at the bottom or top, the full-screen ad card with
// its countdown and close button, the consent card and the mediation debugger. Its objects
// survive scene loads, as the service behind them does. Depends on engine/core and engine/ui.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class Scene;

namespace ui {
class Button;
class Text;
}  // namespace ui

class AdOverlay {
 public:
  using Action = std::function<void()>;

  explicit AdOverlay(Scene& scene);

  // The root object (made on first use); its transform owns the service's delayed notifications.
  GameObject& Root();

  // ---- the full-screen ad card ----
  // kindLabel names the ad ("Interstitial", "Rewarded video"); the close button appears once
  // SetCountdown reaches 0. onClick: the card itself was tapped; onClose: the close button.
  void ShowCard(const std::string& kindLabel, bool testAd, Action onClick, Action onClose);
  // Whole seconds left before the close button shows; 0 shows it.
  void SetCountdown(int secondsLeft);
  void HideCard();
  bool cardShown() const;
  // The close button, while it shows; null otherwise.
  ui::Button* closeButton() const;
  // The card's face (a tap on it is a click on the ad), while the card shows.
  ui::Button* cardFace() const;

  // ---- the banner ----
  void ShowBanner(const Vec4& backgroundColor, bool atTop, float heightUnits, bool testAd,
                  Action onClick);
  void HideBanner();
  bool bannerShown() const;

  // ---- the consent card ----
  void ShowConsent(Action onAccept);
  void HideConsent();
  bool consentShown() const;
  ui::Button* consentButton() const;

  // ---- the mediation debugger ----
  void ShowDebugger(const std::vector<std::string>& lines, Action onClose);
  // Replaces the listed lines while the debugger shows.
  void SetDebuggerLines(const std::vector<std::string>& lines);
  void HideDebugger();
  bool debuggerShown() const;
  ui::Button* debuggerCloseButton() const;
  // The debugger's text as shown.
  std::string debuggerText() const;

 private:
  // Screen pixels per canvas unit for the scene's screen.
  float Density() const;
  // A dark full-screen layer under a card that takes every press.
  GameObject& Blocker(GameObject& parent);

  Scene& scene_;                   // where the objects live
  Ref<GameObject> root_;           // the canvas
  Ref<GameObject> banner_;         // the banner strip
  Ref<GameObject> card_;           // the full-screen ad
  Ref<ui::Text> cardKind_;         // the ad's kind on the card
  Ref<ui::Text> cardTest_;         // "Test ad" when the device is a test device
  Ref<ui::Text> countdown_;        // seconds left before the close button
  Ref<GameObject> countdownDisc_;  // the disc behind the countdown
  Ref<ui::Button> close_;          // the card's close button
  Ref<ui::Button> face_;           // the card's face
  Ref<GameObject> consent_;        // the consent card
  Ref<ui::Button> accept_;         // its accept button
  Ref<GameObject> debugger_;       // the debugger overlay
  Ref<ui::Text> debuggerLines_;    // its list
  Ref<ui::Button> debuggerClose_;  // its close button
  Ref<ui::Text> bannerLabel_;      // the banner's text
  Ref<GameObject> bannerEdge_;     // the line between the banner and the game
  Action onCardClick_, onCardClose_, onAccept_, onDebuggerClose_, onBannerClick_;  // handlers
};

}  // namespace engine
