// The attribution stand-in: its start records the environment and log level but never the app
// token; events are told apart by a digest of their token and dropped before the start.
#include "engine/services/AttributionService.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/services/ServiceLog.h"

namespace {

using engine::AttributionService;

TEST(AttributionService, RecordsItsStartAndEventsWithoutTheTokens) {
  engine::Scene scene;
  auto& log = scene.Emplace<engine::ServiceLog>(scene.time());
  auto& attribution = scene.Emplace<AttributionService>(scene);
  attribution.TrackEvent("early-token");
  attribution.Start({"app-token-secret", AttributionService::Environment::Sandbox,
                     AttributionService::LogLevel::Suppress, true});
  attribution.Start({"other", AttributionService::Environment::Production,
                     AttributionService::LogLevel::Info, false});
  attribution.TrackEvent("abc123");
  ASSERT_EQ(log.lines().size(), 2u)
      << "the event before the start and the second start are dropped";
  EXPECT_EQ(
      log.lines()[0],
      R"({"service":"attribution","kind":"start","environment":"sandbox","logLevel":"Suppress","allowSuppressLogLevel":true,"t":0.0})");
  EXPECT_EQ(log.lines()[1], R"({"service":"attribution","kind":"event","tokenDigest":")" +
                                AttributionService::Digest("abc123") + R"(","t":0.0})");
  EXPECT_EQ(AttributionService::Digest(""), "811c9dc5");
  EXPECT_EQ(AttributionService::Digest("a"), "e40c292c");
}

}  // namespace
