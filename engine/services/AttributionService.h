// AttributionService: a local stand-in for an install-attribution service. It starts with an
// app token, an environment (sandbox or production) and a log level, then tracks event tokens.
// What the real service would have been sent goes to the scene's ServiceLog ("attribution"):
// the start with its environment and log level, and each event — never the app token, and an
// event token only as a short digest that tells events apart. Installed on the scene as a service
// (scene.Emplace<engine::AttributionService>(scene)). Depends on engine/core and ServiceLog.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Scene;

class AttributionService {
 public:
  enum class Environment { Sandbox, Production };
  enum class LogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

  struct Config {
    std::string appToken;                            // identifies the app; never recorded
    Environment environment = Environment::Sandbox;  // where events go
    LogLevel logLevel = LogLevel::Info;              // the service's own logging
    bool allowSuppressLogLevel = false;              // LogLevel::Suppress may silence it
  };

  explicit AttributionService(Scene& scene) : scene_(scene) {}

  // Starts tracking; a second start is ignored.
  void Start(Config config);
  bool started() const { return started_; }
  Environment environment() const { return config_.environment; }
  LogLevel logLevel() const { return config_.logLevel; }
  // Tracks an event; before Start it is dropped, as the real service does.
  void TrackEvent(const std::string& eventToken);

  // A short, stable hex digest of a token (FNV-1a, 32 bits).
  static std::string Digest(std::string_view token);
  static const char* Name(Environment environment);
  static const char* Name(LogLevel level);

 private:
  Scene& scene_;          // where the ServiceLog is
  Config config_;         // as started
  bool started_ = false;  // Start ran
};

}  // namespace engine
