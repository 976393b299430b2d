/*
 * Holds analytics events back until Initialize has run, then passes them straight on. Both
 * tracking methods wrap their call in an action for Send, which runs or queues it according to a
 * flag kept in the active scene's state. Initialize ensures the host object first, drains the
 * queue and only then sets the flag.
 */
#include "publishing/GameAnalyticsWrapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/AnalyticsHost.h"

namespace Lumbra {

namespace {

engine::AnalyticsService* Analytics() {
  engine::Scene* scene = engine::Scene::Active();
  return scene ? scene->Get<engine::AnalyticsService>() : nullptr;
}

}  // namespace

GameAnalyticsWrapper::State& GameAnalyticsWrapper::Of() {
  return engine::Scene::RequireActive().GetOrEmplace<State>();
}

bool GameAnalyticsWrapper::IsInitialized() {
  return Of()._isInitialized;
}

size_t GameAnalyticsWrapper::QueuedEventCount() {
  return Of().QueuedEvents.size();
}

void GameAnalyticsWrapper::Initialize() {
  engine::Scene& scene = engine::Scene::RequireActive();
  // An existing host is reused and given the expected name, so calling this again does not add a
  // second one.
  if (auto* host = scene.FindObjectOfType<engine::AnalyticsHost>(true)) {
    host->gameObject().SetName(engine::AnalyticsHost::kObjectName);
  } else {
    engine::GameObject& object = scene.CreateGameObject(engine::AnalyticsHost::kObjectName);
    object.AddComponent<engine::AnalyticsHost>();
    object.SetActive(true);
  }
  State& state = Of();
  while (!state.QueuedEvents.empty()) {
    // Taken off the queue before it runs, so an action that tracks another event can append to the
    // queue safely.
    auto action = std::move(state.QueuedEvents.front());
    state.QueuedEvents.pop_front();
    action();
  }
  // Set after the loop: an event tracked while draining is still queued behind the older ones and
  // leaves in the same loop, which keeps the order.
  state._isInitialized = true;
}

void GameAnalyticsWrapper::Send(std::function<void()> action) {
  State& state = Of();
  if (state._isInitialized)
    action();
  else
    state.QueuedEvents.push_back(std::move(action));
}

void GameAnalyticsWrapper::TrackProgressEvent(ProgressionStatus status, const std::string& progress,
                                              std::optional<int> score) {
  // The arguments are copied because the action may run long after the caller's strings are gone.
  // The service is looked up at that time, and without one the event is dropped.
  Send([status, progress, score] {
    if (auto* analytics = Analytics()) analytics->TrackProgression(status, progress, score);
  });
}

void GameAnalyticsWrapper::TrackDesignEvent(const std::string& eventName,
                                            std::optional<float> eventValue) {
  Send([eventName, eventValue] {
    if (auto* analytics = Analytics()) analytics->TrackDesign(eventName, eventValue);
  });
}

}  // namespace Lumbra
