// Stage statistics: both counters rise together; only a stage's first step sends its event.
#include "publishing/StageProgress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "publishing/GameAnalyticsEventTracker.h"

namespace {

TEST(StageProgressTest, BothCountersRiseAndOnlyTheFirstStepOfAStageSendsTheEvent) {
  struct Case {
    int total;                        // all-time counter before
    int inStage;                      // in-stage counter before
    int count;                        // the step
    int totalAfter;                   // all-time counter after
    int inStageAfter;                 // in-stage counter after
    std::vector<std::string> events;  // what the sink receives
  };
  engine::Scene game;  // holds the analytics sink
  const Case cases[] = {
      {0, 0, 1, 1, 1, {"Progress:Stage03_03_PutInGoalUU"}},
      {7, 0, 1, 8, 1, {"Progress:Stage03_03_PutInGoalUU"}},
      {7, 1, 1, 8, 2, {}},
      {0, 0, 3, 3, 3, {"Progress:Stage03_03_PutInGoalUU"}},
      {5, 2, 3, 8, 5, {}},
      // At the int limit the counters stay there instead of wrapping.
      {2147483647, 2147483646, 1, 2147483647, 2147483647, {}},
      {2147483646, 0, 3, 2147483647, 3, {"Progress:Stage03_03_PutInGoalUU"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.total << "/" << c.inStage << " + " << c.count);
    std::vector<std::string> events;
    auto id = GameAnalyticsEventTracker::Sink().Subscribe(
        [&](const std::string& e) { events.push_back(e); });
    int total = c.total;
    int inStage = c.inStage;
    StageProgress::Record(total, inStage, 2, GameAnalyticsEventTracker::Progress_03_PutInGoalUU,
                          c.count);
    GameAnalyticsEventTracker::Sink().Unsubscribe(id);
    EXPECT_EQ(total, c.totalAfter);
    EXPECT_EQ(inStage, c.inStageAfter);
    EXPECT_EQ(events, c.events);
  }
}

}  // namespace
