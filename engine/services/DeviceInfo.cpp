/*
 * Answers advertising identifier requests from a limit setting, a cached id and an optional store.
 * RequestAdvertisingId resolves the identifier at once and leaves a coroutine to deliver it.
 * AdvertisingId settles on one UUID and caches it, using IsUuid to screen stored or supplied text
 * and NewUuid as the last resort.
 */
#include "engine/services/DeviceInfo.h"

#include <cstdint>
#include <random>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// Waits for the next frame, then answers.
Routine Deliver(DeviceInfo::AdvertisingIdCallback callback, std::string id, bool trackingEnabled) {
  // The parameters are held by value in the coroutine frame, so they outlive the request call
  // during this wait.
  co_await NextFrame{};
  callback(id, trackingEnabled, "");
}

}  // namespace

DeviceInfo::DeviceInfo() : DeviceInfo(Settings{}, IdStore{}) {}

DeviceInfo::DeviceInfo(Settings settings, IdStore store)
    : settings_(std::move(settings)), store_(std::move(store)) {}

bool DeviceInfo::RequestAdvertisingId(const Component& requester, AdvertisingIdCallback callback) {
  if (callback) {
    const bool trackingEnabled = !settings_.limitAdTracking;
    requester.scene().scheduler().StartRoutine(
        requester, Deliver(std::move(callback), AdvertisingId(), trackingEnabled));
  }
  return true;
}

std::string DeviceInfo::AdvertisingId() {
  // Checked first, so limited tracking neither reads nor writes the store.
  if (settings_.limitAdTracking) return kLimitedAdvertisingId;
  if (!id_.empty()) return id_;
  if (store_.load) {
    std::string kept = store_.load();
    // The all-zero text passes IsUuid, so it is refused separately and a new identifier replaces
    // it.
    if (IsUuid(kept) && kept != kLimitedAdvertisingId) return id_ = kept;
  }
  id_ = IsUuid(settings_.newAdvertisingId) ? settings_.newAdvertisingId : NewUuid();
  if (store_.save) store_.save(id_);
  return id_;
}

bool DeviceInfo::IsUuid(std::string_view text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  return true;
}

std::string DeviceInfo::NewUuid() {
  std::random_device entropy;
  std::uint8_t bytes[16];
  for (auto& b : bytes)
    b = static_cast<std::uint8_t>(entropy() & 0xff);
  // Keeps the low four bits and forces the high ones: 0xab becomes 0x4b.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (int i = 0; i < 16; ++i) {
    // Dashes before bytes 4, 6, 8 and 10 land at text positions 8, 13, 18 and 23, where IsUuid
    // expects them.
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    out.push_back(kHex[bytes[i] >> 4]);
    out.push_back(kHex[bytes[i] & 0x0f]);
  }
  return out;
}

}  // namespace engine
