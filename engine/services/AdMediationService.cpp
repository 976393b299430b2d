/*
 * Plays the part of an ad mediation service inside a scene, with delays, failures and revenue
 * taken from settings_. Installed comes first: it supplies the scene for time, random numbers,
 * scheduling and logging, and builds the overlay. StartLoad queues FinishLoad through After, and
 * BeforeFrame runs queued work once it is due. A ready full-screen ad then passes through ShowAd
 * and CloseFullScreenAd, a banner through DisplayBanner. Events reach the game through Notify and
 * the scene's scheduler. The consent dialog, ad card and debugger each hold the scene's time while
 * open.
 */
#include "engine/services/AdMediationService.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/services/ServicesLog.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Screens at least this wide (dp) get the tablet banner.
constexpr float kTabletWidthDp = 728.0f;
constexpr float kTabletBannerHeightDp = 90.0f;

// "…" and the last four characters: enough to tell units apart on screen.
std::string Masked(const std::string& adUnitId) {
  // An id of four characters or fewer is hidden entirely, because its last four would be the whole
  // id. "abcdef12" becomes "…ef12".
  if (adUnitId.empty()) return "(no id)";
  if (adUnitId.size() <= 4) return "…";
  return "…" + adUnitId.substr(adUnitId.size() - 4);
}

}  // namespace

AdMediationService::AdMediationService() : AdMediationService(Settings{}) {}

AdMediationService::AdMediationService(Settings settings) : settings_(settings) {}

AdMediationService::~AdMediationService() = default;

void AdMediationService::Installed(Scene& scene) {
  scene_ = &scene;
  overlay_.emplace(scene);
}

const char* AdMediationService::KindName(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded";
    case AdKind::Banner:
      return "banner";
  }
  return "?";
}

const char* AdMediationService::StateName(UnitState state) {
  switch (state) {
    case UnitState::Idle:
      return "Not loaded";
    case UnitState::Loading:
      return "Loading";
    case UnitState::Ready:
      return "Ready";
    case UnitState::Failed:
      return "Load failed";
    case UnitState::Showing:
      return "Showing";
  }
  return "?";
}

// Banner leaves the switch and shares the final return, so a value outside the enum also gets the
// banner events.
AdMediationService::UnitEvents& AdMediationService::events(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial:
      return interstitialEvents_;
    case AdKind::Rewarded:
      return rewardedEvents_;
    case AdKind::Banner:
      break;
  }
  return bannerEvents_;
}

// ---- bookkeeping ----

AdMediationService::Unit& AdMediationService::UnitOf(AdKind kind, const std::string& adUnitId) {
  for (Unit& u : units_)
    if (u.kind == kind && u.adUnitId == adUnitId) return u;
  Unit& u = units_.emplace_back();
  u.kind = kind;
  u.adUnitId = adUnitId;
  return u;
}

// The read-only lookup: it creates nothing, so asking about an unknown id leaves units_ as it was,
// and StateOf reports Idle for it.
const AdMediationService::Unit* AdMediationService::FindUnit(AdKind kind,
                                                             const std::string& adUnitId) const {
  for (const Unit& u : units_)
    if (u.kind == kind && u.adUnitId == adUnitId) return &u;
  return nullptr;
}

AdMediationService::UnitState AdMediationService::StateOf(AdKind kind,
                                                          const std::string& adUnitId) const {
  const Unit* u = FindUnit(kind, adUnitId);
  return u ? u->state : UnitState::Idle;
}

AdMediationService::AdInfo AdMediationService::InfoOf(const Unit& unit) const {
  AdInfo info;
  info.kind = unit.kind;
  info.adUnitId = unit.adUnitId;
  info.networkName = kNetworkName;
  return info;
}

// Without a scene, or in a scene without a ServiceLog, the record is dropped and the caller
// carries on.
void AdMediationService::Record(const char* kind, const ServiceLog::Fields& fields) const {
  if (ServiceLog* log = scene_ ? scene_->Get<ServiceLog>() : nullptr)
    log->Record("ads", kind, fields);
}

void AdMediationService::Record(const char* kind, const Unit& unit,
                                const ServiceLog::Fields& fields) const {
  // Ad-unit ids are public identifiers: the record names the unit as its placement.
  ServiceLog::Fields all;
  all["adType"] = KindName(unit.kind);
  all["placement"] = unit.adUnitId;
  // Fields that are not an object add nothing. The caller's fields are written last, so one named
  // "adType" or "placement" would replace the value set above.
  if (fields.is_object())
    for (const auto& [key, value] : fields.items())
      all[key] = value;
  Record(kind, all);
}

// Hands the callback to the scene's scheduler instead of calling it here, so listeners are not run
// from the middle of a state change. Without a scene the callback is dropped.
void AdMediationService::Deliver(std::function<void()> fn) {
  if (!scene_) return;
  // Owned by the overlay's root, which lasts as long as the scene.
  scene_->scheduler().Invoke(overlay().Root().transform(), 0.0f, std::move(fn), true);
}

// which selects the event inside the set for the ad's kind. info is held by value, so a listener
// sees the ad as it was at this moment even if the unit has moved on. what is held as a bare
// pointer and has to outlive the delivery, which string literals do.
void AdMediationService::Notify(Event<const AdInfo&> UnitEvents::*which, AdInfo info,
                                const char* what) {
  Deliver([this, which, info = std::move(info), what] {
    if (verbose_) AdsLog.Info("{} ad: {}", KindName(info.kind), what);
    (events(info.kind).*which).Invoke(info);
  });
}

// Queues fn for the first BeforeFrame at or after the given delay; a negative delay counts as
// zero. The due time is on the unscaled clock, so loads and retries are not tied to the game's
// time scale.
void AdMediationService::After(float seconds, std::function<void()> fn) {
  if (!scene_) return;
  work_.push_back({scene_->time().unscaledTime() + std::max(0.0f, seconds), std::move(fn)});
}

void AdMediationService::Hold() {
  if (!scene_) return;
  ++holds_;
  scene_->time().Hold();
}

// holds_ counts the holds taken by this service. The zero test keeps a surplus call from releasing
// a hold that other code placed on the scene's time.
void AdMediationService::Release() {
  if (!scene_ || holds_ == 0) return;
  --holds_;
  scene_->time().Release();
}

// ---- start-up ----

void AdMediationService::SetDataProcessingOptions(std::vector<std::string> options) {
  processing_ = std::move(options);
}

void AdMediationService::SetTestDeviceAdvertisingIds(std::vector<std::string> ids) {
  testDevices_ = std::move(ids);
  // The identifiers stay out of the record: it says how many devices were registered.
  Record("testDevices", {{"count", testDevices_.size()}});
}

void AdMediationService::Initialize() {
  // initializing_ stays set after start-up has finished, so this test also turns away later calls.
  if (initializing_ || !scene_) return;
  initializing_ = true;
  Record("initialize", {{"keySet", !sdkKey_.empty()},
                        {"verboseLogging", verbose_},
                        {"dataProcessingOptions", processing_}});
  After(settings_.initializeSeconds, [this] {
    // Set before the event is delivered, so a listener of onInitialized_ can load ads straight
    // away.
    initialized_ = true;
    Record("initialized", {{"consentApplies", ConsentDialogApplies()}});
    Deliver([this] {
      if (verbose_) AdsLog.Info("initialised");
      onInitialized_.Invoke();
    });
  });
}

void AdMediationService::ShowConsentDialog() {
  if (overlay().consentShown() || !scene_) return;
  Record("consentShown");
  Hold();
  overlay().ShowConsent([this] {
    // A second press arriving after the dialog has closed stops here; otherwise it would release
    // time twice for one Hold and report the consent again.
    if (!overlay().consentShown()) return;
    overlay().HideConsent();
    Release();
    consentGiven_ = true;
    Record("consentGiven");
    Deliver([this] { onConsentDismissed_.Invoke(); });
  });
}

// ---- loading ----

void AdMediationService::LoadAd(AdKind kind, const std::string& adUnitId) {
  StartLoad(kind, adUnitId);
}

void AdMediationService::StartLoad(AdKind kind, const std::string& adUnitId) {
  if (!scene_) return;
  Unit& unit = UnitOf(kind, adUnitId);
  // Only an Idle or Failed unit starts a load. Repeated requests are therefore harmless: one
  // pending load yields one result, and a ready ad is not thrown away.
  if (unit.state == UnitState::Loading || unit.state == UnitState::Ready ||
      unit.state == UnitState::Showing)
    return;
  // Fails at once, without a delay and without counting a load, so the debugger can show more
  // failures than loads. No retry is queued here, not even for a banner; the caller has to ask
  // again after initialisation.
  if (!initialized_) {
    unit.state = UnitState::Failed;
    ++unit.failures;
    Record("loadFailed", unit, {{"errorCode", kNotInitialized}});
    AdInfo info = InfoOf(unit);
    info.errorCode = kNotInitialized;
    Notify(&UnitEvents::loadFailed, std::move(info), "failed to load (not initialised)");
    return;
  }
  unit.state = UnitState::Loading;
  ++unit.loads;
  Record("load", unit, ServiceLog::Fields::object());
  // Captures the kind and id, not the unit, and FinishLoad looks the unit up again when the delay
  // is over.
  After(settings_.loadSeconds, [this, kind, adUnitId] { FinishLoad(kind, adUnitId); });
}

void AdMediationService::FinishLoad(AdKind kind, const std::string& adUnitId) {
  Unit& unit = UnitOf(kind, adUnitId);
  if (unit.state != UnitState::Loading) return;
  const float rate = settings_.loadFailureRate;
  // The random source is drawn only when the outcome is in doubt, so ads that always load leave
  // the game's random sequence as it was.
  const bool fails = rate >= 1.0f || (rate > 0.0f && scene_->random().NextDouble() < rate);
  AdInfo info = InfoOf(unit);
  if (fails) {
    unit.state = UnitState::Failed;
    ++unit.failures;
    Record("loadFailed", unit, {{"errorCode", kNoFill}});
    info.errorCode = kNoFill;
    Notify(&UnitEvents::loadFailed, std::move(info), "failed to load (no fill)");
    // Banners come back by themselves, as mediation services refresh them.
    if (kind == AdKind::Banner)
      After(settings_.bannerRetrySeconds, [this, adUnitId] {
        if (StateOf(AdKind::Banner, adUnitId) == UnitState::Failed)
          StartLoad(AdKind::Banner, adUnitId);
      });
    return;
  }
  unit.state = UnitState::Ready;
  Record("loaded", unit, ServiceLog::Fields::object());
  Notify(&UnitEvents::loaded, std::move(info), "loaded");
  // Completes a ShowBanner call that came before the load had finished; wanted is what remembers
  // it.
  if (kind == AdKind::Banner && unit.wanted) DisplayBanner(unit);
}

bool AdMediationService::IsAdReady(AdKind kind, const std::string& adUnitId) const {
  // Loading alone is not enough: the service must also be initialised. An id never seen before is
  // simply not ready.
  return initialized_ && StateOf(kind, adUnitId) == UnitState::Ready;
}

// ---- full-screen ads ----

void AdMediationService::ShowAd(AdKind kind, const std::string& adUnitId) {
  if (!scene_ || kind == AdKind::Banner) return;
  Unit& unit = UnitOf(kind, adUnitId);
  // An ad already on screen takes precedence in the error code, whatever the state of the
  // requested unit. The refusal leaves that state alone, so a Ready ad can still be shown later.
  if (showing_ || unit.state != UnitState::Ready || !initialized_) {
    const int code = showing_ ? kAlreadyShowing : kNotReady;
    Record("displayFailed", unit, {{"errorCode", code}});
    AdInfo info = InfoOf(unit);
    info.errorCode = code;
    Notify(&UnitEvents::displayFailed, std::move(info), "failed to display");
    return;
  }
  unit.state = UnitState::Showing;
  ++unit.impressions;
  showing_ = Showing{kind, adUnitId, settings_.cardSeconds};
  Record("show", unit, ServiceLog::Fields::object());
  // Paired with the Release in CloseFullScreenAd. Time stays held for the whole life of the card,
  // including after the countdown has reached zero.
  Hold();
  overlay().ShowCard(
      kind == AdKind::Rewarded ? "Rewarded video" : "Interstitial", testMode(),
      [this] { ClickFullScreenAd(); }, [this] { CloseFullScreenAd(); });
  // Rounds up, so 4.2 seconds left reads as 5, and 0 appears only when the ad may be closed.
  overlay().SetCountdown(int(std::ceil(std::max(0.0f, showing_->secondsLeft))));
  // Displayed and paid for now; the game hears of it once it runs again.
  Notify(&UnitEvents::displayed, InfoOf(unit), "displayed");
  // A separate copy carries the revenue; the info sent with the displayed event does not have it
  // filled in.
  AdInfo paid = InfoOf(unit);
  paid.revenue = settings_.impressionRevenue;
  Record("revenuePaid", unit, {{"revenue", paid.revenue}, {"network", paid.networkName}});
  Notify(&UnitEvents::revenuePaid, std::move(paid), "revenue paid");
}

void AdMediationService::ClickFullScreenAd() {
  if (!showing_) return;
  const Unit& unit = UnitOf(showing_->kind, showing_->adUnitId);
  Record("clicked", unit, ServiceLog::Fields::object());
  Notify(&UnitEvents::clicked, InfoOf(unit), "clicked");
}

bool AdMediationService::CloseFullScreenAd() {
  // Refused until the countdown has run out. The result tells the caller whether the card was
  // really closed.
  if (!showing_ || showing_->secondsLeft > 0.0f) return false;
  // The unit has to be looked up before reset, which destroys the kind and id held in showing_.
  Unit& unit = UnitOf(showing_->kind, showing_->adUnitId);
  showing_.reset();
  overlay().HideCard();
  Release();
  unit.state = UnitState::Idle;  // a shown ad is used up: the next one must be loaded
  // The reward is queued ahead of the hidden event. Both follow the state changes above, so the
  // service already counts as free to show another ad.
  if (unit.kind == AdKind::Rewarded) {
    Record("rewardReceived", unit, ServiceLog::Fields::object());
    Notify(&UnitEvents::rewardReceived, InfoOf(unit), "reward received");
  }
  Record("hidden", unit, ServiceLog::Fields::object());
  Notify(&UnitEvents::hidden, InfoOf(unit), "hidden");
  return true;
}

// Drives the queued work and the ad countdown, so it needs to run once per frame; without it,
// loads never finish and an ad card with time left cannot be closed.
void AdMediationService::BeforeFrame() {
  if (scene_ && !work_.empty()) {
    // Work added while running waits for the next frame.
    const double now = scene_->time().unscaledTime() + 1e-6;
    // work_ is divided and replaced before anything runs, because a callback may call After and
    // add to it. Looping over work_ directly could then invalidate the iteration.
    std::vector<Work> due, later;
    for (Work& w : work_)
      (w.due <= now ? due : later).push_back(std::move(w));
    work_ = std::move(later);
    // After a long frame several items may be due together; they run in order of due time, and a
    // stable sort keeps items with equal times in the order they were queued.
    std::stable_sort(due.begin(), due.end(),
                     [](const Work& a, const Work& b) { return a.due < b.due; });
    for (Work& w : due)
      w.fn();
  }
  if (showing_ && showing_->secondsLeft > 0.0f && scene_) {
    // Real time: the game's clocks stand still while the ad is up.
    showing_->secondsLeft -= scene_->time().unscaledDeltaTime();
    // A remainder such as 0.00005 would still read as 1 on the card and make CloseFullScreenAd
    // refuse for another frame.
    if (showing_->secondsLeft < 1e-4f) showing_->secondsLeft = 0.0f;  // float steps fall short
    overlay().SetCountdown(int(std::ceil(std::max(0.0f, showing_->secondsLeft))));
  }
  // Rebuilt each frame while open, so loads that finish behind the debugger show up in it. Testing
  // overlay_ covers frames that come before Installed.
  if (overlay_ && overlay().debuggerShown()) overlay().SetDebuggerLines(DebuggerLines());
}

// ---- banners ----

void AdMediationService::CreateBanner(const std::string& adUnitId, const Vec4& backgroundColor,
                                      BannerPosition position) {
  if (!scene_) return;
  Unit& unit = UnitOf(AdKind::Banner, adUnitId);
  unit.background = backgroundColor;
  unit.position = position;
  Record("createBanner", unit,
         {{"position", position == BannerPosition::TopCenter ? "TopCenter" : "BottomCenter"}});
  // This only loads. The banner appears once ShowBanner has marked it as wanted as well, in
  // whichever order the two happen. For a unit that is already loaded, the call changes just the
  // colour and position used at its next display.
  StartLoad(AdKind::Banner, adUnitId);
}

void AdMediationService::ShowBanner(const std::string& adUnitId) {
  Unit& unit = UnitOf(AdKind::Banner, adUnitId);
  unit.wanted = true;
  Record("showBanner", unit, ServiceLog::Fields::object());
  if (unit.state == UnitState::Ready) DisplayBanner(unit);
}

void AdMediationService::HideBanner(const std::string& adUnitId) {
  Unit& unit = UnitOf(AdKind::Banner, adUnitId);
  // Keeps a load still in progress from bringing the banner up when it finishes. A Ready unit
  // stays Ready, so a later ShowBanner displays it without loading again.
  unit.wanted = false;
  Record("hideBanner", unit, ServiceLog::Fields::object());
  overlay().HideBanner();
}

void AdMediationService::DisplayBanner(Unit& unit) {
  // The overlay shows one banner at a time; returning here also keeps a repeated ShowBanner from
  // counting a second impression and paying revenue twice.
  if (overlay().bannerShown()) return;
  const Screen& screen = ui::Canvas::ScreenOf(*scene_);
  // Density is relative to 160 dpi. A screen 1080 pixels wide at 480 dpi has density 3 and is 360
  // dp wide, so it gets the height from settings_. At 320 dpi, 1600 pixels make 800 dp and get the
  // tablet height. When no dpi is reported, pixels count as dp.
  const float density = screen.dpi() > 0.0f ? screen.dpi() / 160.0f : 1.0f;
  // The click handler outlives this call, so it keeps its own copy of the id and looks the unit up
  // at each click.
  const std::string id = unit.adUnitId;
  overlay().ShowBanner(unit.background, unit.position == BannerPosition::TopCenter,
                       AdaptiveBannerHeight(float(screen.width()) / density), testMode(),
                       [this, id] {
                         const Unit& banner = UnitOf(AdKind::Banner, id);
                         Record("clicked", banner, ServiceLog::Fields::object());
                         Notify(&UnitEvents::clicked, InfoOf(banner), "clicked");
                       });
  ++unit.impressions;
  AdInfo paid = InfoOf(unit);
  paid.revenue = settings_.impressionRevenue;
  Record("displayed", unit, ServiceLog::Fields::object());
  Record("revenuePaid", unit, {{"revenue", paid.revenue}, {"network", paid.networkName}});
  Notify(&UnitEvents::displayed, InfoOf(unit), "displayed");
  Notify(&UnitEvents::revenuePaid, std::move(paid), "revenue paid");
}

float AdMediationService::AdaptiveBannerHeight(float screenWidthDp) const {
  // The limit is inclusive: exactly 728 dp already gives the 90 dp banner.
  return screenWidthDp >= kTabletWidthDp ? kTabletBannerHeightDp : settings_.bannerHeightDp;
}

// ---- the mediation debugger ----

void AdMediationService::ShowMediationDebugger() {
  if (!scene_ || overlay().debuggerShown()) return;
  Record("mediationDebugger");
  Hold();
  overlay().ShowDebugger(DebuggerLines(), [this] { HideMediationDebugger(); });
}

void AdMediationService::ShowMediationDebuggerAfter(float seconds) {
  // If the debugger is already open when the delay ends, ShowMediationDebugger returns without
  // taking a second hold.
  After(seconds, [this] { ShowMediationDebugger(); });
}

void AdMediationService::HideMediationDebugger() {
  // Closing twice must not release twice: only a debugger that is open has a hold to give back.
  if (!overlay().debuggerShown()) return;
  overlay().HideDebugger();
  Release();
}

std::vector<std::string> AdMediationService::DebuggerLines() const {
  std::vector<std::string> lines;
  // initialized_ is tested first because initializing_ is still true once start-up is complete.
  lines.push_back(fmt::format("Service: {}", initialized_    ? "initialised"
                                             : initializing_ ? "initialising"
                                                             : "not started"));
  lines.push_back(fmt::format("SDK key: {}", sdkKey_.empty() ? "not set" : "set"));
  lines.push_back(testDevices_.empty()
                      ? std::string("Test mode: off")
                      : fmt::format("Test mode: on ({} test device{})", testDevices_.size(),
                                    testDevices_.size() == 1 ? "" : "s"));
  lines.push_back(fmt::format("Consent: {}", !settings_.consentApplies ? "does not apply"
                                             : consentGiven_           ? "given"
                                                                       : "not yet given"));
  lines.push_back("");
  lines.push_back("Ad units");
  if (units_.empty()) lines.push_back("  none");
  for (const Unit& u : units_) {
    std::string kind = KindName(u.kind);
    // toupper needs a value in the range of unsigned char, hence the cast; a negative char would
    // be undefined behaviour.
    kind[0] = char(std::toupper(static_cast<unsigned char>(kind[0])));
    lines.push_back(fmt::format("{} {}: {}", kind, Masked(u.adUnitId), StateName(u.state)));
    lines.push_back(
        fmt::format("    loads {}, failures {}, shown {}", u.loads, u.failures, u.impressions));
  }
  return lines;
}

}  // namespace engine
