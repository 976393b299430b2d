// The headless host: fixed frame steps, run limits, quit signals, the quit callback, the exit code
// of a failed quit save and the picture file.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/WholeFile.h"
#include "engine/platform/HeadlessGraphics.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/render/Renderer.h"

namespace {

namespace fs = std::filesystem;
using engine::platform::HostOptions;

// Counts frames and remembers the frame time it saw.
class FrameCounter : public engine::Behaviour {
 public:
  int frames = 0;
  float lastDelta = 0.0f;

 protected:
  void Update() override {
    ++frames;
    lastDelta = scene().time().deltaTime();
  }
};

struct RunCase {
  const char* name;
  int targetFrameRate;
  int maxFrames;
  double runUntil;
  int expectedFrames;
  float expectedDelta;
};

class HeadlessRunTest : public testing::TestWithParam<RunCase> {};

TEST_P(HeadlessRunTest, StepsFixedFramesUntilTheLimit) {
  const RunCase& c = GetParam();
  engine::Scene scene;
  scene.time().SetTargetFrameRate(c.targetFrameRate);
  auto& counter = scene.CreateGameObject("counter").AddComponent<FrameCounter>();
  int quits = 0;
  HostOptions options;
  options.maxFrames = c.maxFrames;
  options.runUntilGameTime = c.runUntil;
  options.onQuit = [&quits] { ++quits; };
  EXPECT_EQ(engine::platform::RunHeadless(scene, options), engine::platform::kExitOk);
  EXPECT_EQ(counter.frames, c.expectedFrames);
  EXPECT_FLOAT_EQ(counter.lastDelta, c.expectedDelta);
  EXPECT_NEAR(scene.time().time(), c.expectedFrames * c.expectedDelta, 1e-4);
  EXPECT_EQ(quits, 1);
}

INSTANTIATE_TEST_SUITE_P(Limits, HeadlessRunTest,
                         testing::Values(RunCase{"frames30fps", 30, 45, -1.0, 45, 1.0f / 30.0f},
                                         RunCase{"frames60fps", 60, 10, -1.0, 10, 1.0f / 60.0f},
                                         RunCase{"unpacedUsesThirty", -1, 3, -1.0, 3, 1.0f / 30.0f},
                                         RunCase{"gameTime", 30, -1, 2.0, 60, 1.0f / 30.0f},
                                         RunCase{"framesBeforeTime", 30, 5, 2.0, 5, 1.0f / 30.0f}),
                         [](const testing::TestParamInfo<RunCase>& info) {
                           return std::string(info.param.name);
                         });

// Raises a signal during the given frame's Update.
class SignalRaiser : public engine::Behaviour {
 public:
  int signal = SIGTERM;  // what to raise
  int atFrame = 3;       // when
  int frames = 0;        // frames seen

 protected:
  void Update() override {
    if (++frames == atFrame) std::raise(signal);
  }
};

// SIGTERM and SIGINT end the run as its limits do: the frame in progress finishes, onQuit runs
// once, the exit code is 0, and the signal's old handling is back afterwards.
TEST(HeadlessQuitSignalTest, TermAndIntEndTheRunThroughOnQuit) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    // Default handling to start from, whatever the test runner left.
    struct sigaction initial {};
    initial.sa_handler = SIG_DFL;
    struct sigaction previous {};
    sigaction(signal, &initial, &previous);

    engine::Scene scene;
    auto& raiser = scene.CreateGameObject("raiser").AddComponent<SignalRaiser>();
    raiser.signal = signal;
    int quits = 0;
    int framesAtQuit = -1;
    HostOptions options;
    options.maxFrames = 100;  // only if the signal were not seen
    options.onQuit = [&] {
      ++quits;
      framesAtQuit = raiser.frames;
    };
    EXPECT_EQ(engine::platform::RunHeadless(scene, options), 0);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(framesAtQuit, 3);

    struct sigaction after {};
    sigaction(signal, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_DFL);
    sigaction(signal, &previous, nullptr);
  }
}

// The exit code tells whether the quit save worked: 3 when saveFailure still reports a failure
// after onQuit, 0 when the quit save worked even though earlier saves failed.
TEST(HeadlessSaveFailureTest, AFailedQuitSaveEndsWithExitCodeThree) {
  struct Case {
    const char* duringRun;  // what saveFailure reports while the game runs
    const char* afterQuit;  // what it reports once onQuit has saved
    int expectedCode;
  };
  const Case cases[] = {
      {"", "", 0},
      {"could not create prefs.json.tmp: No space left on device", "", 0},
      {"", "could not create prefs.json.tmp: Read-only file system", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.afterQuit);
    engine::Scene scene;
    bool quit = false;
    HostOptions options;
    options.maxFrames = 5;
    options.onQuit = [&quit] { quit = true; };
    options.saveFailure = [&] { return std::string(quit ? c.afterQuit : c.duringRun); };
    engine::LogCapture cap;
    EXPECT_EQ(engine::platform::RunHeadless(scene, options), c.expectedCode);
    EXPECT_EQ(cap.Contains(engine::LogLevel::Error, "Read-only file system"), c.expectedCode == 3);
  }
}

class HeadlessScreenshotTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!engine::platform::HeadlessGraphics::Of(scene).available())
      GTEST_SKIP() << "no surfaceless EGL on this machine";
    scene.Emplace<engine::render::Renderer>(scene);
    scene.CreateGameObject("camera").AddComponent<engine::Camera>();
    dir = fs::temp_directory_path() / ("oiljet-shot-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  engine::Scene scene;
  fs::path dir;
};

TEST_F(HeadlessScreenshotTest, WritesAPngAtTheGameTimeAndStops) {
  scene.time().SetTargetFrameRate(30);
  HostOptions options;
  options.width = 54;
  options.height = 96;
  options.screenshotPath = (dir / "shot.png").string();
  options.screenshotAt = 0.5;
  EXPECT_EQ(engine::platform::RunHeadless(scene, options), engine::platform::kExitOk);
  EXPECT_NEAR(scene.time().time(), 0.5, 1e-4);
  const std::string png = engine::ReadWholeFile(options.screenshotPath).bytes;
  ASSERT_GE(png.size(), 8u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
}

TEST_F(HeadlessScreenshotTest, AnUnwritablePathIsAFailedRun) {
  HostOptions options;
  options.maxFrames = 2;
  options.screenshotPath = (dir / "missing" / "shot.png").string();
  engine::LogCapture cap;
  EXPECT_EQ(engine::platform::RunHeadless(scene, options), engine::platform::kExitScreenshotFailed);
  EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "cannot open"));
}

// Without any EGL driver the run still completes, with one warning and no picture. Runs in a
// fresh process so that the driver search sees the changed environment.
TEST(HeadlessNoEglTest, RunsWithoutPicturesAndWarnsOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const fs::path shot =
      fs::temp_directory_path() / ("oiljet-noegl-" + std::to_string(::getpid()) + ".png");
  EXPECT_EXIT(
      {
        ::setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/vendor.json", 1);
        engine::Scene scene;
        scene.Emplace<engine::render::Renderer>(scene);
        HostOptions options;
        options.maxFrames = 5;
        options.screenshotPath = shot.string();
        options.screenshotAt = 0.1;
        engine::LogCapture cap;
        const int rc = engine::platform::RunHeadless(scene, options);
        const bool ok = rc == engine::platform::kExitOk && scene.time().frameCount() == 5 &&
                        cap.Count(engine::LogLevel::Warning) == 1 && !fs::exists(shot);
        std::exit(ok ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
