// AdTimeObserver: gives the idle game back the time a full-screen ad took. When an interstitial
// or a rewarded ad is about to show it notes the real time and the game time; when the ad is
// hidden, the real time that passed less the game time that passed (at most 180 s) goes to
// IdleGameController::AdvanceTime, so the oil keeps flowing while the player watched the ad.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class AdTimeObserver : public engine::Behaviour {
 public:
  // The longest catch-up after one ad, in seconds.
  static constexpr double MaxLostSeconds = 180.0;

  // The real time less the game time between the show and the hide, clamped to 0..180 s.
  static double LostSeconds(double realtimeShown, double timeShown, double realtimeHidden,
                            double timeHidden);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnShowAd();
  void OnHideAd();

  double _showAdLastRealtime = 0.0;  // real time since start-up when the last ad showed
  double _showAdLastTime = 0.0;      // game time when the last ad showed
  bool _adShown = false;             // an ad showed since the last hide
  engine::SubscriptionId _subscriptions[4] = {};  // the four facade events
};
