// GameAnalyticsEventTracker: the game's analytics design events, one operation per event. Each
// formats its name ("Progress:Stage01_00_RedStackUU", "Event:Stage01_GradeUpJetpack_Lv04", ...)
// and hands it to the analytics sink; events past their limits are dropped.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"

class GameAnalyticsEventTracker {
 public:
  // Where formatted event names go: the active scene's sink (a scene service, so each game has
  // its own); the publishing layer subscribes to it. Each name is sent as a design event without
  // a value.
  static engine::Event<const std::string&>& Sink();

  static void Progress_00_RedStackUU(int stageIndex);
  static void Progress_01_RedPutUU(int stageIndex);
  static void Progress_02_YellowStackUU(int stageIndex);
  static void Progress_03_PutInGoalUU(int stageIndex);
  static void Progress_04_JumpCount(int stageIndex, int count);
  static void Progress_05_JumpCompleteCount(int stageIndex, int count);
  static void Event_JumpTotalCount(int count);
  static void Event_JumpCompleteTotalCount(int count);
  static void Event_GradeUpJetpack(int stageIndex, int newGrade);
  static void Event_GradeUpRedFactory(int stageIndex, int newGrade);
  static void Event_GradeUpYellowFactory(int stageIndex, int newGrade);
  static void Event_GradeUpPlayer(int stageIndex, int newGrade);
  static void Event_DecreaseQualityLevel();
  static void Event_DecreaseTargetFrameRate();

 private:
  static constexpr int MaxCount = 20;        // count events stop past this
  static constexpr int MaxStageNumber = 20;  // stage events stop past this stage number

  static void TrackProgressEvent(int stageIndex, std::string_view eventName);
  static void TrackOtherEvent(int stageIndex, std::string_view eventName);
  static void TrackOtherEvent(std::string_view eventName);
  static void TrackEvent(const std::string& gameAnalyticsEventName);
};
