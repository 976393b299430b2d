// Lumbra::GameAnalyticsWrapper: the way to the analytics service. Events tracked before it is
// initialised wait in a first-in-first-out queue and go out, in the order they were tracked,
// when Initialize runs (the stage's start event comes before the ad service has finished
// starting). Its state is a service of the active scene, so every game starts with an empty
// queue; the events go to that scene's AnalyticsService.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/services/AnalyticsService.h"

namespace Lumbra {

class GameAnalyticsWrapper {
 public:
  using ProgressionStatus = engine::AnalyticsService::ProgressionStatus;

  // Makes sure the analytics service's host object exists (found and named, or made), sends
  // every queued event in order, and from then on sends events at once.
  static void Initialize();
  static bool IsInitialized();
  // A progression event; the score only when it has a value.
  static void TrackProgressEvent(ProgressionStatus status, const std::string& progress,
                                 std::optional<int> score = std::nullopt);
  // A design event; the value only when it has one.
  static void TrackDesignEvent(const std::string& eventName,
                               std::optional<float> eventValue = std::nullopt);
  // Events waiting for Initialize.
  static size_t QueuedEventCount();

 private:
  // The wrapper's state on the active scene.
  struct State {
    bool _isInitialized = false;                     // Initialize ran
    std::deque<std::function<void()>> QueuedEvents;  // pending event actions, oldest first
  };
  static State& Of();
  // Sends now when initialised, otherwise queues.
  static void Send(std::function<void()> action);
};

}  // namespace Lumbra
