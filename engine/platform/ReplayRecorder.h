// ReplayRecorder (--record): writes the session into a replay file (ReplayFile) as it goes. It
// watches Input, the one door of all input, so it sees every pointer event and every piece of
// keyboard text for the UI whoever fed it (a window, the bot, a test), each with the frame that
// samples it; at the start of each frame it notes the frame time the host stepped when it
// changed, and the screen size when it changed; it notes application pauses and resumes. What
// a frame wrote reaches the file when the next frame starts, so a session that crashes leaves a
// file to replay up to the crash. Finish writes the end (the frames stepped) when the session
// quits. Installed on the scene: scene.Emplace<ReplayRecorder>(file, header, start).
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/platform/ReplayFile.h"

namespace engine {
class Scene;
}

namespace engine::platform {

class ReplayRecorder : public SceneSystem {
 public:
  // Creates the file (for its owner only, 0600) or empties it and writes the header and the
  // start; failure() tells why that failed.
  ReplayRecorder(std::filesystem::path file, const ReplayHeader& header,
                 const std::optional<std::string>& start);
  ~ReplayRecorder() override;
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  // Before every other system, so a frame's time comes before what the bot feeds in it.
  int Order() const override { return SystemOrder::Input - 10; }
  void Installed(Scene& scene) override;
  void BeforeFrame() override;
  void ApplicationPaused(bool paused) override;

  // The session quits: writes the end line with the frames stepped and closes the file. Later
  // calls do nothing.
  void Finish();
  // Why writing the file failed (its path and the OS reason); empty while it works.
  const std::string& failure() const { return failure_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  void Write(const ReplayEvent& event);
  void Append(const std::string& text);
  void Flush();
  void Fail(const char* doing);

  std::filesystem::path file_;      // where the session goes
  std::FILE* out_ = nullptr;        // the open file; null once finished or failed
  std::string failure_;             // why writing failed; empty while it works
  Scene* scene_ = nullptr;          // the recorded scene
  SubscriptionId fedId_ = 0;        // the subscription to Input::OnFed
  std::optional<float> frameTime_;  // the last frame time written
  int width_ = 0;                   // the screen size last written (the header's at first)
  int height_ = 0;
  bool unflushed_ = false;  // lines written since the last flush
};

}  // namespace engine::platform
