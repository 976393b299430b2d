// AdMediationService: a local stand-in for an ad mediation service, so that the game's ad code
// runs for real on the desktop. It initialises with a key (the initialised notification follows
// after a short delay), may ask for consent first, keeps interstitial, rewarded and banner units
// loaded on request with a simulated latency and a configurable failure rate, and shows them in
// the window (AdOverlay): a full-screen card with a countdown and a close button, a banner strip
// whose height in pixels is the adaptive height times the screen density, and a mediation
// debugger listing the units and their states. Test devices turn the ads into test ads.
//
// The service's own work (initialising, loading) runs on unscaled time at the start of each
// frame, as a real service works beside the game; its notifications (initialised, loaded, load
// failed, displayed, clicked, hidden, display failed, revenue paid, reward received) reach the
// game on the main thread through the scene's scheduler. While a full-screen ad, the consent card
// or the debugger is up the service holds the scene's Time (Time::Hold): the game stands still
// and only the card takes the pointer, as on a phone whose game activity is behind the ad; the
// notifications wait until the game runs again. Failures are drawn from the scene's random
// source, so a seeded run repeats. Everything the real service would have been sent is recorded
// in the scene's ServiceLog ("ads"); the key never is.
// Installed on the scene as a system (scene.Emplace<engine::AdMediationService>(settings)).
// Depends on engine/core, engine/ui and ServiceLog.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneSystem.h"
#include "engine/math/Math.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/ServiceLog.h"

namespace engine {

class Scene;

class AdMediationService : public SceneSystem {
 public:
  enum class AdKind { Interstitial, Rewarded, Banner };
  enum class BannerPosition { TopCenter, BottomCenter };
  enum class UnitState { Idle, Loading, Ready, Failed, Showing };

  // Error codes of failure notifications.
  static constexpr int kNoFill = 204;         // no ad came back from the networks
  static constexpr int kNotInitialized = -1;  // asked before the service was initialised
  static constexpr int kNotReady = -2;        // shown without a loaded ad
  static constexpr int kAlreadyShowing = -3;  // another full-screen ad is up

  // What a notification tells about an ad.
  struct AdInfo {
    AdKind kind = AdKind::Interstitial;  // the unit's kind
    std::string adUnitId;                // the unit
    std::string networkName;             // who served it
    double revenue = 0.0;                // revenue notifications: US dollars for the impression
    int errorCode = 0;                   // failure notifications: one of the codes above
  };
  // One kind's notifications.
  struct UnitEvents {
    Event<const AdInfo&> loaded;          // an ad is ready
    Event<const AdInfo&> loadFailed;      // no ad this time (errorCode)
    Event<const AdInfo&> displayed;       // the ad is on screen
    Event<const AdInfo&> clicked;         // the player tapped the ad
    Event<const AdInfo&> hidden;          // the player closed it
    Event<const AdInfo&> displayFailed;   // it could not be shown (errorCode)
    Event<const AdInfo&> revenuePaid;     // an impression was paid for (revenue)
    Event<const AdInfo&> rewardReceived;  // rewarded ads: the reward is earned
  };
  // The stand-in's tuning; seconds are unscaled time.
  struct Settings {
    float initializeSeconds = 0.5f;    // from Initialize to the initialised notification
    float loadSeconds = 1.5f;          // from a load request to its result
    float loadFailureRate = 0.0f;      // share of loads that fail, 0..1
    float cardSeconds = 5.0f;          // countdown before a full-screen ad can be closed
    bool consentApplies = false;       // the consent card is shown before ads start
    float bannerHeightDp = 50.0f;      // adaptive banner height on a phone-wide screen
    float bannerRetrySeconds = 10.0f;  // a failed banner loads again by itself after this
    double impressionRevenue = 0.002;  // US dollars paid per impression
  };

  static constexpr const char* kNetworkName = "Stand-in network";  // serves every ad

  AdMediationService();
  explicit AdMediationService(Settings settings);
  ~AdMediationService() override;
  AdMediationService(const AdMediationService&) = delete;
  AdMediationService& operator=(const AdMediationService&) = delete;

  void Installed(Scene& scene) override;
  // Runs the service's own work that is due, counts the full-screen card down in real time and
  // keeps the debugger's list current.
  void BeforeFrame() override;

  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }

  // ---- start-up ----
  // Kept for the service's own use; never logged or recorded.
  void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
  void SetVerboseLogging(bool value) { verbose_ = value; }
  // The ad networks' data-processing options (an empty list: none).
  void SetDataProcessingOptions(std::vector<std::string> options);
  // Devices whose advertising identifier is listed get test ads.
  void SetTestDeviceAdvertisingIds(std::vector<std::string> ids);
  bool testMode() const { return !testDevices_.empty(); }
  // Starts initialising; onInitialized follows after initializeSeconds. Once only.
  void Initialize();
  bool isInitialized() const { return initialized_; }
  // After initialisation: whether the consent card must be shown before ads.
  bool ConsentDialogApplies() const { return settings_.consentApplies && !consentGiven_; }
  // Shows the consent card; onConsentDialogDismissed follows when the player accepts.
  void ShowConsentDialog();
  Event<>& onInitialized() { return onInitialized_; }
  Event<>& onConsentDialogDismissed() { return onConsentDismissed_; }

  // ---- full-screen ads ----
  void LoadAd(AdKind kind, const std::string& adUnitId);
  bool IsAdReady(AdKind kind, const std::string& adUnitId) const;
  // Shows a loaded interstitial or rewarded ad; display failed when there is none.
  void ShowAd(AdKind kind, const std::string& adUnitId);
  bool fullScreenAdShown() const { return showing_.has_value(); }
  // What the card's close button does; false while the countdown runs or no ad is up.
  bool CloseFullScreenAd();
  // What a tap on the card does: the clicked notification.
  void ClickFullScreenAd();

  // ---- banners ----
  // Creates the banner unit and loads it; it shows once ShowBanner asked for it and it loaded.
  void CreateBanner(const std::string& adUnitId, const Vec4& backgroundColor,
                    BannerPosition position);
  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);
  bool bannerShown() const { return overlay().bannerShown(); }
  // The banner's height in density-independent pixels for a screen this wide (dp): the phone
  // height below 728 dp, 90 above.
  float AdaptiveBannerHeight(float screenWidthDp) const;

  // ---- the mediation debugger ----
  void ShowMediationDebugger();
  // The same, after seconds of unscaled time.
  void ShowMediationDebuggerAfter(float seconds);
  bool mediationDebuggerShown() const { return overlay().debuggerShown(); }
  void HideMediationDebugger();
  // The debugger's lines: the service's state, then one line per unit with its state.
  std::vector<std::string> DebuggerLines() const;

  UnitEvents& events(AdKind kind);
  UnitState StateOf(AdKind kind, const std::string& adUnitId) const;
  const AdOverlay& overlay() const { return *overlay_; }
  AdOverlay& overlay() { return *overlay_; }

  static const char* KindName(AdKind kind);
  static const char* StateName(UnitState state);

 private:
  struct Unit {
    AdKind kind = AdKind::Interstitial;                      // what it shows
    std::string adUnitId;                                    // its id
    UnitState state = UnitState::Idle;                       // where it stands
    int loads = 0;                                           // load requests
    int failures = 0;                                        // failed loads
    int impressions = 0;                                     // times shown
    bool wanted = false;                                     // banners: ShowBanner asked for it
    Vec4 background{1.0f};                                   // banners: strip colour
    BannerPosition position = BannerPosition::BottomCenter;  // banners: where
  };
  struct Showing {
    AdKind kind = AdKind::Interstitial;  // interstitial or rewarded
    std::string adUnitId;                // the unit on screen
    float secondsLeft = 0.0f;            // before the close button shows
  };

  Unit& UnitOf(AdKind kind, const std::string& adUnitId);
  const Unit* FindUnit(AdKind kind, const std::string& adUnitId) const;
  AdInfo InfoOf(const Unit& unit) const;
  // Starts a load of the unit; its result comes after loadSeconds.
  void StartLoad(AdKind kind, const std::string& adUnitId);
  void FinishLoad(AdKind kind, const std::string& adUnitId);
  void DisplayBanner(Unit& unit);
  // Raises a notification in the game's next scheduler step.
  void Notify(Event<const AdInfo&> UnitEvents::*which, AdInfo info, const char* what);
  void Deliver(std::function<void()> fn);
  // The service's own work, seconds of unscaled time from now.
  void After(float seconds, std::function<void()> fn);
  void Record(const char* kind, const Unit& unit, const ServiceLog::Fields& fields) const;
  void Record(const char* kind, const ServiceLog::Fields& fields = ServiceLog::Fields()) const;
  void Hold();
  void Release();

  Settings settings_;                     // tuning
  Scene* scene_ = nullptr;                // the scene it is installed on
  std::optional<AdOverlay> overlay_;      // what it shows in the window
  std::string sdkKey_;                    // never logged
  bool verbose_ = false;                  // log every notification
  std::vector<std::string> processing_;   // data-processing options
  std::vector<std::string> testDevices_;  // advertising ids that get test ads
  bool initializing_ = false;             // Initialize was called
  bool initialized_ = false;              // the initialised notification went out
  bool consentGiven_ = false;             // the player accepted the consent card
  std::deque<Unit> units_;                // every unit asked for, in order (stable)
  std::optional<Showing> showing_;        // the full-screen ad on screen
  int holds_ = 0;                         // holds on the scene's time not yet released
  struct Work {
    double due = 0.0;          // unscaled time it runs at
    std::function<void()> fn;  // what it does
  };
  std::vector<Work> work_;      // the service's own pending work, in the order it was asked
  Event<> onInitialized_;       // initialisation finished
  Event<> onConsentDismissed_;  // the consent card was accepted
  UnitEvents interstitialEvents_, rewardedEvents_, bannerEvents_;  // by kind
};

}  // namespace engine
