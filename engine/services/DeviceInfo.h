// DeviceInfo: what the game asks of the device — development-build and editor flags, vibration
// support, and the advertising identifier, which the platform delivers asynchronously. Installed
// on the scene as a service (scene.Emplace<engine::DeviceInfo>(settings, store)).
//
// The advertising identifier on the desktop is a random UUID (version 4) made once and kept in
// the preference store through the IdStore hooks the host passes in (suggested key:
// kAdvertisingIdKey), so it stays the same across launches. When the user limits ad tracking the
// platform reports the all-zero identifier and tracking disabled, as phones do. The answer
// arrives on a later frame through the scene's scheduler — never on another thread — and is
// dropped when the requester is destroyed first. Depends on engine/core.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Component;

class DeviceInfo {
 public:
  // What the host knows about the device when it starts.
  struct Settings {
    bool developmentBuild = false;    // started with --development: debug tools on
    bool vibrationSupported = false;  // the device has a vibrator (never on the desktop)
    bool limitAdTracking = false;     // the user limited ad tracking
    // The identifier made when none is kept (a recorded session and its replay make the same
    // one); empty or not a UUID: a random one.
    std::string newAdvertisingId;
  };
  // Keeps the advertising identifier across launches; load gives "" when none is kept. Either
  // may be empty: the identifier then lasts for this process only.
  struct IdStore {
    std::function<std::string()> load;             // the kept identifier, or ""
    std::function<void(const std::string&)> save;  // keep this identifier
  };
  using AdvertisingIdCallback = std::function<void(const std::string& advertisingId,
                                                   bool trackingEnabled, const std::string& error)>;

  static constexpr const char* kLimitedAdvertisingId = "00000000-0000-0000-0000-000000000000";
  static constexpr const char* kAdvertisingIdKey = "DeviceInfo__AdvertisingId";

  DeviceInfo();
  explicit DeviceInfo(Settings settings, IdStore store = IdStore());

  bool isDevelopmentBuild() const { return settings_.developmentBuild; }
  // The game never runs inside an authoring editor.
  bool isEditor() const { return false; }
  bool vibrationSupported() const { return settings_.vibrationSupported; }
  bool limitAdTracking() const { return settings_.limitAdTracking; }

  // Asks for the advertising identifier. The callback runs on a later frame through the
  // requester's scene scheduler, and not at all if the requester is destroyed first. Returns
  // whether the platform supports the request (it does here).
  bool RequestAdvertisingId(const Component& requester, AdvertisingIdCallback callback);

  // The identifier the platform reports now: the kept UUID (made and kept on first use), or
  // kLimitedAdvertisingId while tracking is limited.
  std::string AdvertisingId();

  // True for a lower-case 8-4-4-4-12 hexadecimal UUID text.
  static bool IsUuid(std::string_view text);
  // A fresh random version-4 UUID.
  static std::string NewUuid();

 private:
  Settings settings_;  // flags given by the host
  IdStore store_;      // where the identifier is kept
  std::string id_;     // the identifier, once known
};

}  // namespace engine
