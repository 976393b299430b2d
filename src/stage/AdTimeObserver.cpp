/*
 * Turns a pair of ad events into catch-up time for the idle game. The show handler stores a
 * reading of two clocks; the hide handler reads both again, and LostSeconds works out how much
 * real time the game clock missed. A flag keeps a hide from counting unless a show came before it.
 */
#include "stage/AdTimeObserver.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "publishing/LumbraPublishing.h"
#include "stage/IdleGameController.h"

using Lumbra::LumbraPublishing;

double AdTimeObserver::LostSeconds(double realtimeShown, double timeShown, double realtimeHidden,
                                   double timeHidden) {
  // Real time 100 to 130 and game time 50 to 52 give 30 - 2 = 28 s; a negative result becomes 0.
  const double lost = (realtimeHidden - realtimeShown) - (timeHidden - timeShown);
  return std::clamp(lost, 0.0, MaxLostSeconds);
}

void AdTimeObserver::Awake() {
  _subscriptions[0] =
      LumbraPublishing::OnBeforeShowInterstitialEvent().Subscribe([this] { OnShowAd(); });
  _subscriptions[1] =
      LumbraPublishing::OnBeforeShowRewardedAdEvent().Subscribe([this] { OnShowAd(); });
  _subscriptions[2] =
      LumbraPublishing::OnAfterHideInterstitialEvent().Subscribe([this] { OnHideAd(); });
  _subscriptions[3] =
      LumbraPublishing::OnAfterHideRewardedAdEvent().Subscribe([this] { OnHideAd(); });
}

void AdTimeObserver::OnDestroy() {
  // The handlers capture this, so they must not outlive the object. The indices follow the order
  // in Awake.
  LumbraPublishing::OnBeforeShowInterstitialEvent().Unsubscribe(_subscriptions[0]);
  LumbraPublishing::OnBeforeShowRewardedAdEvent().Unsubscribe(_subscriptions[1]);
  LumbraPublishing::OnAfterHideInterstitialEvent().Unsubscribe(_subscriptions[2]);
  LumbraPublishing::OnAfterHideRewardedAdEvent().Unsubscribe(_subscriptions[3]);
}

void AdTimeObserver::OnShowAd() {
  const engine::Time& time = scene().time();
  _showAdLastRealtime = time.realtimeSinceStartup();
  _showAdLastTime = time.time();
  _adShown = true;
}

void AdTimeObserver::OnHideAd() {
  // A hide without a show seen here (the observer came later) has nothing to give back.
  if (!_adShown) return;
  // Cleared before the time is paid out, so a second hide after the same show adds nothing.
  _adShown = false;
  const engine::Time& time = scene().time();
  const double lost =
      LostSeconds(_showAdLastRealtime, _showAdLastTime, time.realtimeSinceStartup(), time.time());
  if (IdleGameController* idle = IdleGameController::Instance())
    idle->AdvanceTime(static_cast<float>(lost));
}
