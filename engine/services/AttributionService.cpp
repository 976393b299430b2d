/*
 * Turns a start request and later event tokens into records of the scene's ServiceLog. Start must
 * come first: it keeps the configuration and sets the flag that TrackEvent checks. The log is
 * looked up anew for each record, so a scene without one gets no record, yet Start still takes
 * effect.
 */
#include "engine/services/AttributionService.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/core/Scene.h"
#include "engine/services/ServiceLog.h"
#include "engine/services/ServicesLog.h"

namespace engine {

const char* AttributionService::Name(Environment environment) {
  return environment == Environment::Production ? "production" : "sandbox";
}

const char* AttributionService::Name(LogLevel level) {
  switch (level) {
    case LogLevel::Verbose:
      return "Verbose";
    case LogLevel::Debug:
      return "Debug";
    case LogLevel::Info:
      return "Info";
    case LogLevel::Warn:
      return "Warn";
    case LogLevel::Error:
      return "Error";
    case LogLevel::Assert:
      return "Assert";
    case LogLevel::Suppress:
      return "Suppress";
  }
  return "?";
}

// Each byte is XORed in before the multiply, which wraps modulo 2^32. Equal tokens give equal
// digests of exactly eight hex digits, but distinct tokens can collide.
std::string AttributionService::Digest(std::string_view token) {
  std::uint32_t hash = 2166136261u;
  for (const char c : token) {
    // The cast keeps bytes above 0x7f from sign-extending into the upper 24 bits.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return fmt::format("{:08x}", hash);
}

void AttributionService::Start(Config config) {
  if (started_) return;
  config_ = std::move(config);
  started_ = true;
  if (ServiceLog* log = scene_.Get<ServiceLog>())
    log->Record("attribution", "start",
                {{"environment", Name(config_.environment)},
                 {"logLevel", Name(config_.logLevel)},
                 {"allowSuppressLogLevel", config_.allowSuppressLogLevel}});
}

void AttributionService::TrackEvent(const std::string& eventToken) {
  if (!started_) {
    ServicesLog.Warning("attribution: an event was tracked before the service started; dropped");
    return;
  }
  if (ServiceLog* log = scene_.Get<ServiceLog>())
    log->Record("attribution", "event", {{"tokenDigest", Digest(eventToken)}});
}

}  // namespace engine
