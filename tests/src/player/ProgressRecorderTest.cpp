// Pick-up statistics: red and yellow oil each have their counters and first-of-stage event.
#include "player/ProgressRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/store/PermanentStore.h"
#include "engine/core/Scene.h"
#include "publishing/GameAnalyticsEventTracker.h"

namespace {

TEST(ProgressRecorderTest, EachOilKindCountsOnItsOwnCountersAndOtherKindsCountNothing) {
  struct Case {
    ItemType kind;                    // picked up twice
    int oil01;                        // getOil01CountTotal and ...InStage after
    int oil02;                        // getOil02CountTotal and ...InStage after
    std::vector<std::string> events;  // what the sink receives
  };
  const Case cases[] = {
      {ItemType::Wheat, 2, 0, {"Progress:Stage05_00_RedStackUU"}},
      {ItemType::Flour, 0, 2, {"Progress:Stage05_02_YellowStackUU"}},
      {ItemType::Donut01Plain, 0, 0, {}},
      {ItemType::Unchi, 0, 0, {}},
  };
  engine::Scene game;  // holds the saved record and the analytics sink
  auto& store = Store::PermanentStore::Instance();
  const Store::Stats savedStats = store.stats;
  const int savedStage = store.stageIndex;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    store.stats = Store::Stats{};
    store.stageIndex = 4;
    std::vector<std::string> events;
    auto id = GameAnalyticsEventTracker::Sink().Subscribe(
        [&](const std::string& e) { events.push_back(e); });
    ProgressRecorder::OnPickedUp(c.kind, 1);
    ProgressRecorder::OnPickedUp(c.kind, 1);
    GameAnalyticsEventTracker::Sink().Unsubscribe(id);
    EXPECT_EQ(store.stats.getOil01CountTotal, c.oil01);
    EXPECT_EQ(store.stats.getOil01CountInStage, c.oil01);
    EXPECT_EQ(store.stats.getOil02CountTotal, c.oil02);
    EXPECT_EQ(store.stats.getOil02CountInStage, c.oil02);
    EXPECT_EQ(events, c.events);
  }
  store.stats = savedStats;
  store.stageIndex = savedStage;
}

}  // namespace
