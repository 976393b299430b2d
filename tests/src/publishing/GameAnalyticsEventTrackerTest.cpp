// The game's analytics event names, character for character, and their limits: stage events stop
// past stage 20, count events past a count of 20, the jetpack grade past 20; stage numbers are
// two digits at least and three from stage 100.
#include "publishing/GameAnalyticsEventTracker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace {

using T = GameAnalyticsEventTracker;

// Checks the tracker through one table, in which each row pairs a call with the exact string the
// sink must receive, or with nullptr where a limit suppresses the event. The single test
// subscribes a collector to the sink, then empties it, makes the call and compares for every row.
// Rows sit on both sides of the limits, so moving a bound by one in either direction makes a row
// fail.
struct Case {
  const char* what;            // the call, for the failure message
  std::function<void()> send;  // the call
  const char* name;            // the name sent, or nullptr when nothing is sent
};

TEST(GameAnalyticsEventTracker, EveryNameAndEveryLimit) {
  // Stages are passed as zero-based indexes and printed one-based, so index 19 becomes Stage20.
  // Grades are shifted the same way (grade 3 prints Lv04), while jump counts print as given. The
  // stage limit applies to the grade events only: index 20 sends nothing there, but the Progress
  // calls still send Stage21 and even Stage100. The jetpack row with grade 20 still goes out as
  // Lv21, and the red factory at grade 30 as Lv31.
  const std::vector<Case> cases = {
      {"RedStackUU stage index 0", [] { T::Progress_00_RedStackUU(0); },
       "Progress:Stage01_00_RedStackUU"},
      {"RedPutUU stage index 19", [] { T::Progress_01_RedPutUU(19); },
       "Progress:Stage20_01_RedPutUU"},
      {"YellowStackUU stage 21", [] { T::Progress_02_YellowStackUU(20); },
       "Progress:Stage21_02_YellowStackUU"},
      {"PutInGoalUU stage 100", [] { T::Progress_03_PutInGoalUU(99); },
       "Progress:Stage100_03_PutInGoalUU"},
      {"JumpCount 1", [] { T::Progress_04_JumpCount(0, 1); }, "Progress:Stage01_04_JumpCount_01"},
      {"JumpCount 20 on stage 21", [] { T::Progress_04_JumpCount(20, 20); },
       "Progress:Stage21_04_JumpCount_20"},
      {"JumpCount 21", [] { T::Progress_04_JumpCount(0, 21); }, nullptr},
      {"JumpCompleteCount 20", [] { T::Progress_05_JumpCompleteCount(2, 20); },
       "Progress:Stage03_05_JumpCompleteCount_20"},
      {"JumpCompleteCount 21", [] { T::Progress_05_JumpCompleteCount(2, 21); }, nullptr},
      {"JumpTotalCount 5", [] { T::Event_JumpTotalCount(5); }, "Event:JumpTotalCount_05"},
      {"JumpTotalCount 20", [] { T::Event_JumpTotalCount(20); }, "Event:JumpTotalCount_20"},
      {"JumpTotalCount 21", [] { T::Event_JumpTotalCount(21); }, nullptr},
      {"JumpCompleteTotalCount 20", [] { T::Event_JumpCompleteTotalCount(20); },
       "Event:JumpCompleteTotalCount_20"},
      {"JumpCompleteTotalCount 21", [] { T::Event_JumpCompleteTotalCount(21); }, nullptr},
      {"GradeUpJetpack grade 3", [] { T::Event_GradeUpJetpack(0, 3); },
       "Event:Stage01_GradeUpJetpack_Lv04"},
      {"GradeUpJetpack grade 20", [] { T::Event_GradeUpJetpack(0, 20); },
       "Event:Stage01_GradeUpJetpack_Lv21"},
      {"GradeUpJetpack grade 21", [] { T::Event_GradeUpJetpack(0, 21); }, nullptr},
      {"GradeUpJetpack stage 21", [] { T::Event_GradeUpJetpack(20, 1); }, nullptr},
      {"GradeUpRedFactory stage 20", [] { T::Event_GradeUpRedFactory(19, 1); },
       "Event:Stage20_GradeUpRedFactory_Lv02"},
      {"GradeUpRedFactory grade 30", [] { T::Event_GradeUpRedFactory(0, 30); },
       "Event:Stage01_GradeUpRedFactory_Lv31"},
      {"GradeUpRedFactory stage 21", [] { T::Event_GradeUpRedFactory(20, 1); }, nullptr},
      {"GradeUpYellowFactory grade 0", [] { T::Event_GradeUpYellowFactory(0, 0); },
       "Event:Stage01_GradeUpYellowFactory_Lv01"},
      {"GradeUpYellowFactory stage 21", [] { T::Event_GradeUpYellowFactory(20, 0); }, nullptr},
      {"GradeUpPlayer grade 9", [] { T::Event_GradeUpPlayer(4, 9); },
       "Event:Stage05_GradeUpPlayer_Lv10"},
      {"GradeUpPlayer stage 21", [] { T::Event_GradeUpPlayer(20, 9); }, nullptr},
      {"DecreaseQualityLevel", [] { T::Event_DecreaseQualityLevel(); },
       "Event:DecreaseQualityLevel"},
      {"DecreaseTargetFrameRate", [] { T::Event_DecreaseTargetFrameRate(); },
       "Event:DecreaseTargetFrameRate"},
  };
  // The scene holds the sink, so it has to exist before Sink() is first used and stay alive
  // through the loop.
  engine::Scene scene;
  std::vector<std::string> sent;
  T::Sink().Subscribe([&](const std::string& name) { sent.push_back(name); });
  for (const Case& c : cases) {
    // Without this, a name from the row before would count against a row that expects silence.
    sent.clear();
    c.send();
    // The whole vector is compared, so an event sent twice fails as well as a wrong name. The
    // branch also keeps nullptr away from the std::string constructor, which must not be given
    // one.
    if (c.name)
      EXPECT_EQ(sent, std::vector<std::string>{c.name}) << c.what;
    else
      EXPECT_TRUE(sent.empty()) << c.what << " sent " << (sent.empty() ? "" : sent[0]);
  }
}

}  // namespace
