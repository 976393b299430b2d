// The replay host: a session recorded from a window-like host (pointer events between frames,
// a system feeding inside frames, keyboard text, varying frame times, a resize and a pause) is
// played into a fresh scene frame for frame as it was: each frame sees the same pointer, frame
// time, screen and pause, and the run ends after the recorded frames through onQuit.
#include "engine/platform/ReplayHost.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/WholeFile.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/HeadlessHost.h"
#include "engine/platform/ReplayFile.h"
#include "engine/platform/ReplayRecorder.h"
#include "engine/ui/UiSystem.h"

namespace {

namespace fs = std::filesystem;
using engine::platform::ReplayFile;

// Writes one line a frame of what the game sees, and a line for each pause or keyboard text.
class Probe : public engine::Behaviour {
 public:
  std::vector<std::string>* lines = nullptr;  // where the lines go

 protected:
  void Update() override {
    const engine::Input& in = scene().Require<engine::Input>();
    const engine::Screen& screen = *scene().Get<engine::Screen>();
    lines->push_back(fmt::format("{} dt={} down={} held={} up={} at={},{} screen={}x{}",
                                 scene().time().frameCount(), scene().time().unscaledDeltaTime(),
                                 in.GetMouseButtonDown(), in.GetMouseButton(),
                                 in.GetMouseButtonUp(), in.mousePosition().x, in.mousePosition().y,
                                 screen.width(), screen.height()));
  }
  void OnApplicationPause(bool paused) override {
    lines->push_back(fmt::format("{} paused={}", scene().time().frameCount(), paused));
  }
};

// Drags the pointer in every third frame from a frame hook before Input, as the bot does.
class Dragger : public engine::SceneSystem {
 public:
  int Order() const override { return engine::SystemOrder::Input - 1; }
  void Installed(engine::Scene& scene) override { scene_ = &scene; }
  void BeforeFrame() override {
    const long frame = scene_->time().frameCount() - 1;
    if (frame % 3 == 0) scene_->Require<engine::Input>().PointerMove({float(frame), 7.5f});
  }

 private:
  engine::Scene* scene_ = nullptr;
};

// A scene with the pointer, the screen, the UI and a probe whose lines go to `lines`.
void Build(engine::Scene& scene, std::vector<std::string>& lines) {
  scene.Emplace<engine::Input>();
  scene.Emplace<engine::Screen>();
  scene.Emplace<engine::ui::UiSystem>(scene);
  scene.CreateGameObject("probe").AddComponent<Probe>().lines = &lines;
  scene.Require<engine::Input>().OnFed.Subscribe([&lines, &scene](const engine::InputEvent& e) {
    if (e.kind == engine::InputEvent::Kind::Text)
      lines.push_back(fmt::format("{} typed {}", scene.time().frameCount(), e.text));
  });
}

TEST(ReplayHost, PlaysTheRecordedSessionFrameForFrame) {
  std::string pattern = (fs::temp_directory_path() / "oiljet-replayhost-XXXXXX").string();
  const fs::path folder = mkdtemp(pattern.data());
  std::vector<std::string> recorded;
  {
    engine::Scene scene(5);
    Build(scene, recorded);
    scene.Emplace<Dragger>();
    engine::platform::ReplayHeader header;
    header.magic = "oiljet-replay";
    header.dataVersion = "d";
    auto& recorder =
        scene.Emplace<engine::platform::ReplayRecorder>(folder / "r.txt", header, std::nullopt);
    engine::platform::FrameLoop loop(scene);
    loop.SetFramebufferSize(540, 960);
    auto& input = scene.Require<engine::Input>();
    for (int frame = 0; frame < 12; ++frame) {
      // What a window host does between frames.
      if (frame == 1) input.PointerDown({100, 200});
      if (frame == 4) input.PointerUp({110, 210});
      if (frame == 5) scene.Require<engine::ui::UiSystem>().FeedText("42");
      if (frame == 6) loop.SetFramebufferSize(600, 1000);
      if (frame == 8) scene.SendApplicationPause(true);
      if (frame == 9) scene.SendApplicationPause(false);
      loop.Step(frame < 7 ? 0.033f : 0.017f + 0.001f * float(frame % 2));
    }
    recorder.Finish();
  }
  std::string error;
  const auto file =
      ReplayFile::Parse(engine::ReadWholeFile(folder / "r.txt").bytes, "oiljet-replay", error);
  ASSERT_TRUE(file) << error;
  EXPECT_EQ(file->FramesToPlay(), 12);

  std::vector<std::string> replayed;
  engine::Scene scene(5);
  Build(scene, replayed);
  int quits = 0;
  engine::platform::HostOptions options;
  options.onQuit = [&quits] { ++quits; };
  EXPECT_EQ(engine::platform::RunReplay(scene, options, *file), engine::platform::kExitOk);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(scene.time().frameCount(), 12);
  EXPECT_EQ(replayed, recorded);
  EXPECT_EQ(recorded.size(), 12u + 1u + 2u) << "twelve frames, the text, a pause and a resume";
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

}  // namespace
