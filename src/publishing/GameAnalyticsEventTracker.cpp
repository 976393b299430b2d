/*
 * Turns gameplay moments into formatted event names and raises them on one event stored in the
 * active scene. The public operations check their limits and build a suffix, the private helpers
 * add the category and stage prefix, and TrackEvent is the single exit to the sink. Nothing is
 * sent from here directly: what happens to a name depends on who subscribed to the sink.
 */
#include "publishing/GameAnalyticsEventTracker.h"

#include "engine/core/Scene.h"

#include <fmt/format.h>

namespace {

// The scene service behind Sink().
struct AnalyticsSink {
  engine::Event<const std::string&> event;  // formatted design-event names, in order
};

}  // namespace

engine::Event<const std::string&>& GameAnalyticsEventTracker::Sink() {
  // Created on first use, so subscribing and tracking may come in either order without a null
  // check; an active scene is required in both cases.
  return engine::Scene::RequireActive().GetOrEmplace<AnalyticsSink>().event;
}

void GameAnalyticsEventTracker::TrackEvent(const std::string& name) {
  Sink().Invoke(name);
}

void GameAnalyticsEventTracker::TrackProgressEvent(int stageIndex, std::string_view eventName) {
  // The stage index is zero-based and the name one-based: index 0 gives Stage01. The format pads
  // to two digits but does not cut longer numbers, and progress events have no stage limit.
  TrackEvent(fmt::format("Progress:Stage{:02}_{}", stageIndex + 1, eventName));
}

void GameAnalyticsEventTracker::TrackOtherEvent(int stageIndex, std::string_view eventName) {
  // Index 19 is stage 20 and still goes out; index 20 is dropped.
  if (stageIndex + 1 > MaxStageNumber) return;
  TrackEvent(fmt::format("Event:Stage{:02}_{}", stageIndex + 1, eventName));
}

void GameAnalyticsEventTracker::TrackOtherEvent(std::string_view eventName) {
  TrackEvent(fmt::format("Event:{}", eventName));
}

void GameAnalyticsEventTracker::Progress_00_RedStackUU(int s) {
  TrackProgressEvent(s, "00_RedStackUU");
}
void GameAnalyticsEventTracker::Progress_01_RedPutUU(int s) {
  TrackProgressEvent(s, "01_RedPutUU");
}
void GameAnalyticsEventTracker::Progress_02_YellowStackUU(int s) {
  TrackProgressEvent(s, "02_YellowStackUU");
}
void GameAnalyticsEventTracker::Progress_03_PutInGoalUU(int s) {
  TrackProgressEvent(s, "03_PutInGoalUU");
}

void GameAnalyticsEventTracker::Progress_04_JumpCount(int s, int count) {
  // The limit is inclusive: 20 is sent, 21 is dropped.
  if (count > MaxCount) return;
  TrackProgressEvent(s, fmt::format("04_JumpCount_{:02}", count));
}

void GameAnalyticsEventTracker::Progress_05_JumpCompleteCount(int s, int count) {
  if (count > MaxCount) return;
  TrackProgressEvent(s, fmt::format("05_JumpCompleteCount_{:02}", count));
}

void GameAnalyticsEventTracker::Event_JumpTotalCount(int count) {
  if (count > MaxCount) return;
  // The formatted temporary lives until the call returns, which is long enough for the string_view
  // parameter.
  TrackOtherEvent(fmt::format("JumpTotalCount_{:02}", count));
}

void GameAnalyticsEventTracker::Event_JumpCompleteTotalCount(int count) {
  if (count > MaxCount) return;
  TrackOtherEvent(fmt::format("JumpCompleteTotalCount_{:02}", count));
}

void GameAnalyticsEventTracker::Event_GradeUpJetpack(int s, int newGrade) {
  if (newGrade > MaxCount) return;
  // Grades are zero-based like stages: newGrade 3 is sent as Lv04.
  TrackOtherEvent(s, fmt::format("GradeUpJetpack_Lv{:02}", newGrade + 1));
}

void GameAnalyticsEventTracker::Event_GradeUpRedFactory(int s, int newGrade) {
  // No limit on the grade here; only the stage limit in TrackOtherEvent applies.
  TrackOtherEvent(s, fmt::format("GradeUpRedFactory_Lv{:02}", newGrade + 1));
}

void GameAnalyticsEventTracker::Event_GradeUpYellowFactory(int s, int newGrade) {
  TrackOtherEvent(s, fmt::format("GradeUpYellowFactory_Lv{:02}", newGrade + 1));
}

void GameAnalyticsEventTracker::Event_GradeUpPlayer(int s, int newGrade) {
  TrackOtherEvent(s, fmt::format("GradeUpPlayer_Lv{:02}", newGrade + 1));
}

void GameAnalyticsEventTracker::Event_DecreaseQualityLevel() {
  TrackOtherEvent("DecreaseQualityLevel");
}
void GameAnalyticsEventTracker::Event_DecreaseTargetFrameRate() {
  TrackOtherEvent("DecreaseTargetFrameRate");
}
