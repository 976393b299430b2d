// The play timer: its time format, the refresh every 0.1 s of game time, the total kept across
// launches, and its removal in a release build.
#include "debugmenu/DebugTimer.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Scene.h"
#include "engine/services/DeviceInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/src/support/TempPrefs.h"

namespace {

// One launch: a scene over the shared store with the timer overlay alone.
struct TimerScene {
  // The store belongs to the caller and outlives the scene, so two launches built one after the
  // other share the same saved total. It is installed before the scene loads, so it is in place
  // when the timer is created.
  explicit TimerScene(testing_support::TempPrefs& prefs, bool development = true) {
    prefs.Install(scene);
    if (development) scene.Emplace<engine::DeviceInfo>(engine::DeviceInfo::Settings{true});
    scene.Load("timer", [this](engine::Scene& s) {
      engine::GameObject& go = s.CreateGameObject("DebugTimer");
      engine::ui::RectTransform::Of(go);
      timer = &go.AddComponent<DebugMenu::DebugTimer>();
      timer->overlay = &go.AddComponent<engine::ui::Image>();
      engine::GameObject& textObject = s.CreateGameObject("TimeText", &go.transform());
      engine::ui::RectTransform::Of(textObject);
      timer->timeText = &textObject.AddComponent<engine::ui::Text>();
    });
  }
  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i)
      scene.Step(dt);
  }
  std::string Text() const { return timer->timeText->text(); }

  engine::Scene scene;
  // Points into the scene and is valid only as long as the timer's object exists there.
  DebugMenu::DebugTimer* timer = nullptr;
};

TEST(DebugTimerFormat, HoursMinutesAndSeconds) {
  // Seconds are cut off, not rounded: 59.9 stays at 59 and 3599.5 does not reach the full hour.
  // Hours are not wrapped into days, so 360000 s reads as 100 hours.
  const struct {
    double seconds;
    const char* text;
  } cases[] = {{0.0, "0:00:00"},    {59.9, "0:00:59"},   {60.0, "0:01:00"},
               {3725.0, "1:02:05"}, {3599.5, "0:59:59"}, {360000.0, "100:00:00"}};
  for (const auto& c : cases)
    EXPECT_EQ(DebugMenu::DebugTimer::Format(c.seconds), c.text) << c.seconds;
}

TEST(DebugTimer, ShowsThisLaunchAndTheTotalAndStoresTheTotal) {
  testing_support::TempPrefs prefs;
  // Stands for an hour played in earlier launches.
  prefs.store().SetFloat("DebugTimer__TotalTime", 3600.0f);
  TimerScene launch(prefs);
  launch.Frames(21, 0.25f);  // the timer began at the first frame: 5 s since
  EXPECT_EQ(launch.Text(), "Current: 0:00:05\nTotal: 1:00:05");
  EXPECT_FLOAT_EQ(prefs.store().GetFloat("DebugTimer__TotalTime"), 3605.0f);
}

TEST(DebugTimer, RefreshesEveryTenthOfASecondOfGameTime) {
  testing_support::TempPrefs prefs;
  TimerScene launch(prefs);
  // 0.0625 is exact in binary, so the sums on either side of the 0.1 s threshold carry no rounding
  // error.
  launch.Frames(1, 0.0625f);  // starts: shown at once
  // The default of -1 tells a stored zero from a missing key.
  EXPECT_FLOAT_EQ(prefs.store().GetFloat("DebugTimer__TotalTime", -1.0f), 0.0f);
  launch.Frames(1, 0.0625f);  // 0.0625 s since the start: not yet
  EXPECT_FLOAT_EQ(prefs.store().GetFloat("DebugTimer__TotalTime"), 0.0f);
  launch.Frames(1, 0.0625f);  // 0.125 s: refreshed
  EXPECT_FLOAT_EQ(prefs.store().GetFloat("DebugTimer__TotalTime"), 0.125f);
  launch.scene.time().SetTimeScale(0.0f);  // paused: game time stands still
  // Ten frames would add 0.625 s at normal speed. At scale 0 they add nothing, so no refresh falls
  // due.
  launch.Frames(10, 0.0625f);
  EXPECT_FLOAT_EQ(prefs.store().GetFloat("DebugTimer__TotalTime"), 0.125f);
}

TEST(DebugTimer, ANewLaunchGoesOnFromTheStoredTotal) {
  testing_support::TempPrefs prefs;
  {
    // The inner block destroys the first scene before the second is built, as quitting would. Only
    // the store carries over.
    TimerScene first(prefs);
    first.Frames(41, 0.25f);  // 10 s
    EXPECT_EQ(first.Text(), "Current: 0:00:10\nTotal: 0:00:10");
  }
  TimerScene second(prefs);
  // The first of the nine frames starts the timer and the other eight make 2 s, added to the 10 s
  // already stored.
  second.Frames(9, 0.25f);  // 2 s
  EXPECT_EQ(second.Text(), "Current: 0:00:02\nTotal: 0:00:12");
}

TEST(DebugTimer, ResetForgetsTheTotal) {
  testing_support::TempPrefs prefs;
  prefs.store().SetFloat("DebugTimer__TotalTime", 500.0f);
  TimerScene launch(prefs);
  launch.Frames(9, 0.25f);
  // Reset comes after 2 s of play and on top of a stored 500 s, so both lines of the text have
  // something to lose.
  launch.timer->Reset();
  EXPECT_FALSE(prefs.store().HasKey("DebugTimer__TotalTime"));
  // Here all four frames count, giving a full second, because the timer is already running.
  launch.Frames(4, 0.25f);
  EXPECT_EQ(launch.Text(), "Current: 0:00:01\nTotal: 0:00:01");
}

TEST(DebugTimer, HideAndShowSwitchThePlateAndTheText) {
  testing_support::TempPrefs prefs;
  TimerScene launch(prefs);
  // One frame lets the timer start before it is hidden.
  launch.Frames(1, 0.25f);
  launch.timer->Hide();
  EXPECT_FALSE(launch.timer->overlay->enabled());
  EXPECT_FALSE(launch.timer->timeText->enabled());
  launch.timer->Show();
  EXPECT_TRUE(launch.timer->overlay->enabled());
  EXPECT_TRUE(launch.timer->timeText->enabled());
}

TEST(DebugTimer, AReleaseBuildRemovesItAtStartAndStoresNothing) {
  testing_support::TempPrefs prefs;
  // With false, no DeviceInfo is placed in the scene, and the timer takes that as a release build.
  TimerScene launch(prefs, false);
  launch.Frames(5, 0.25f);
  // The object is switched off rather than destroyed, which is why its text can still be read.
  EXPECT_FALSE(launch.timer->gameObject().activeSelf());
  EXPECT_EQ(launch.Text(), "");
  EXPECT_FALSE(prefs.store().HasKey("DebugTimer__TotalTime"));
}

}  // namespace
