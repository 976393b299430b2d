// The session recorder: every event fed to Input, between frames or by a system inside a frame,
// goes to the file with the frame that samples it, as do the UI's keyboard text, the frame times
// where they change, screen sizes and pauses; a frame's lines are on the disk when the next frame
// starts; a file that cannot be made is reported with its path.
#include "engine/platform/ReplayRecorder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/WholeFile.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace {

namespace fs = std::filesystem;
using engine::platform::ReplayHeader;
using engine::platform::ReplayRecorder;

// A folder of its own for each test, removed afterwards.
class ReplayRecorderTest : public testing::Test {
 protected:
  ReplayRecorderTest() {
    std::string pattern = (fs::temp_directory_path() / "oiljet-recorder-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
  }
  ~ReplayRecorderTest() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  std::string Written() { return engine::ReadWholeFile(folder_ / "r.txt").bytes; }

  fs::path folder_;
};

// Moves the pointer in frame 1 from a frame hook before Input, as the bot does.
class BotLike : public engine::SceneSystem {
 public:
  int Order() const override { return engine::SystemOrder::Input - 1; }
  void Installed(engine::Scene& scene) override { scene_ = &scene; }
  void BeforeFrame() override {
    if (scene_->time().frameCount() == 2) scene_->Require<engine::Input>().PointerMove({5, 5});
  }

 private:
  engine::Scene* scene_ = nullptr;
};

constexpr const char* kHead =
    "oiljet-replay 1 seed=3 data=d size=540x960 safe=0,0,0,0 clock=0 id=- flags=-\n"
    "start -\n";

TEST_F(ReplayRecorderTest, WritesEveryEventWithTheFrameThatSamplesIt) {
  engine::Scene scene;
  auto& input = scene.Emplace<engine::Input>();
  auto& screen = scene.Emplace<engine::Screen>();
  auto& ui = scene.Emplace<engine::ui::UiSystem>(scene);
  scene.Emplace<BotLike>();
  ReplayHeader header;
  header.magic = "oiljet-replay";
  header.seed = 3;
  header.dataVersion = "d";
  auto& recorder = scene.Emplace<ReplayRecorder>(folder_ / "r.txt", header, std::nullopt);
  ASSERT_EQ(recorder.failure(), "");

  input.PointerDown({10, 20});  // before frame 0
  scene.Step(1 / 30.0f);
  ui.FeedText("3");       // between frames 0 and 1
  scene.Step(1 / 30.0f);  // the same frame time: no line; the bot-like system moves
  EXPECT_EQ(Written(), std::string(kHead) + "0 down 10 20\n0 dt 0.033333335\n1 text 3\n")
      << "what frame 1 wrote reaches the file when frame 2 starts";
  screen.SetSize(960, 540);  // the window turned
  scene.SendApplicationPause(true);
  scene.Step(0.05f);
  recorder.Finish();
  recorder.Finish();
  EXPECT_EQ(Written(), std::string(kHead) +
                           "0 down 10 20\n"
                           "0 dt 0.033333335\n"
                           "1 text 3\n"
                           "1 move 5 5\n"
                           "2 pause\n"
                           "2 dt 0.05\n"
                           "2 size 960x540\n"
                           "end 3\n");
}

TEST_F(ReplayRecorderTest, AFileThatCannotBeMadeIsReportedWithItsPath) {
  engine::LogCapture log;
  engine::Scene scene;
  const fs::path file = folder_ / "missing" / "r.txt";
  auto& recorder = scene.Emplace<ReplayRecorder>(file, ReplayHeader{}, std::nullopt);
  const std::string expected = "'" + file.string() +
                               "' could not be created: No such file or "
                               "directory";
  EXPECT_EQ(recorder.failure(), expected);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "record: the replay " + expected));
  scene.Step(0.1f);
  recorder.Finish();  // nothing more to do
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
