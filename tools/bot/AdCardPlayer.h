// AdCardPlayer: what the bot does when the ad service puts a card in front of the game, as a
// player would — it lifts the finger, waits out a full-screen ad's countdown and taps the close
// button once it shows, and taps the consent card's accept button. It looks only at what the
// cards show on the screen and acts only through the bot's finger; while a card is up the rest
// of the bot waits, since the game behind it stands still and takes no pointer.
#pragma once

#include "tools/bot/View.h"

namespace engine {
class Scene;
}

namespace bot {

class Actions;

// The ad service's cards as the screen shows them.
struct AdCardsView {
  bool cardShown = false;     // a full-screen ad or the consent card is in front of the game
  ScreenButton closeButton;   // the full-screen ad's close button, once its countdown is over
  ScreenButton acceptButton;  // the consent card's accept button
};

class AdCardPlayer {
 public:
  explicit AdCardPlayer(const engine::Scene& scene) : _scene(scene) {}

  // What the cards show now; nothing is shown without an ad service.
  AdCardsView Look() const;
  // Answers a card that is up: a tap on the consent card's accept button or on the ad's close
  // button, the finger lifted while neither shows yet. Returns whether a card was up (the rest
  // of the bot does nothing this frame). Call with the finger free.
  bool Act(Actions& actions);
  // Cards closed and consents given so far.
  int answered() const { return _answered; }

 private:
  const engine::Scene& _scene;  // the game whose cards are looked at
  int _answered = 0;            // taps on a close or accept button
};

}  // namespace bot
