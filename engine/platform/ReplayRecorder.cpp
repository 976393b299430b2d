/*
 * Turns what the scene does into lines of text: Input's events, frame times, screen sizes and
 * pauses each become a ReplayEvent, which Write formats and Append adds to the open file.
 * BeforeFrame and ApplicationPaused read scene_, so Installed has to run first. A null out_ turns
 * Append and Flush into no-ops, so after a failure or Finish the callbacks keep running without
 * writing.
 */
#include "engine/platform/ReplayRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace engine::platform {

namespace {

ReplayEvent::Kind KindOf(InputEvent::Kind kind) {
  switch (kind) {
    case InputEvent::Kind::PointerDown:
      return ReplayEvent::Kind::PointerDown;
    case InputEvent::Kind::PointerMove:
      return ReplayEvent::Kind::PointerMove;
    case InputEvent::Kind::PointerUp:
      return ReplayEvent::Kind::PointerUp;
    case InputEvent::Kind::Text:
      return ReplayEvent::Kind::Text;
    case InputEvent::Kind::Backspace:
      return ReplayEvent::Kind::Backspace;
    case InputEvent::Kind::Enter:
      return ReplayEvent::Kind::Enter;
  }
  // Reached only by a value outside the enumerators, since the switch returns for each case above.
  return ReplayEvent::Kind::PointerMove;
}

}  // namespace

ReplayRecorder::ReplayRecorder(std::filesystem::path file, const ReplayHeader& header,
                               const std::optional<std::string>& start)
    : file_(std::move(file)), width_(header.width), height_(header.height) {
  const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    Fail("created");
    return;
  }
  out_ = ::fdopen(fd, "w");
  if (!out_) {
    ::close(fd);
    Fail("opened");
    return;
  }
  Append(ReplayFile::HeadText(header, start));
  // Flushed at once, so the header is in the file even if the session dies in its first frame.
  Flush();
}

ReplayRecorder::~ReplayRecorder() {
  // The subscribed lambda holds `this`, so it must not outlive the recorder. No end line is
  // written here; only Finish does that.
  if (scene_ && fedId_)
    if (Input* input = scene_->Get<Input>()) input->OnFed.Unsubscribe(fedId_);
  if (out_) {
    Flush();
    std::fclose(out_);
  }
}

void ReplayRecorder::Installed(Scene& scene) {
  scene_ = &scene;
  fedId_ = scene.GetOrEmplace<Input>().OnFed.Subscribe([this](const InputEvent& e) {
    ReplayEvent event;
    event.frame = e.frame;
    event.kind = KindOf(e.kind);
    event.position = e.position;
    event.text = e.text;
    Write(event);
  });
}

void ReplayRecorder::BeforeFrame() {
  if (unflushed_) Flush();
  // With frameCount() at 5, the running frame is 4. ApplicationPaused, called between frames,
  // writes 5 instead: the frame still to come.
  const long frame = scene_->time().frameCount() - 1;  // this frame, counted when it began
  const float seconds = scene_->time().unscaledDeltaTime();
  // Empty before the first frame, so that frame's time is written whatever it is. Steps of 0.02,
  // 0.02 and 0.03 give two lines, for the first and the third frame.
  if (!frameTime_ || *frameTime_ != seconds) {
    frameTime_ = seconds;
    ReplayEvent event;
    event.frame = frame;
    event.kind = ReplayEvent::Kind::FrameTime;
    event.seconds = seconds;
    Write(event);
  }
  if (const Screen* screen = scene_->Get<Screen>();
      screen && (screen->width() != width_ || screen->height() != height_)) {
    width_ = screen->width();
    height_ = screen->height();
    ReplayEvent event;
    event.frame = frame;
    event.kind = ReplayEvent::Kind::Size;
    event.width = width_;
    event.height = height_;
    Write(event);
  }
}

void ReplayRecorder::ApplicationPaused(bool paused) {
  ReplayEvent event;
  event.frame = scene_->time().frameCount();  // hosts pause between frames: before the next one
  event.kind = paused ? ReplayEvent::Kind::Pause : ReplayEvent::Kind::Resume;
  Write(event);
}

void ReplayRecorder::Finish() {
  if (!out_) return;
  // A recorder that was never installed has no scene and ends with 0 frames.
  Append(ReplayFile::EndLine(scene_ ? scene_->time().frameCount() : 0));
  Flush();
  std::FILE* const closing = out_;
  // Cleared before fclose, because Fail closes out_ when it is set and would close the same stream
  // twice. It is already null here when the Flush above failed.
  out_ = nullptr;
  if (closing && std::fclose(closing) != 0) Fail("closed");
}

void ReplayRecorder::Write(const ReplayEvent& event) {
  Append(ReplayFile::EventLine(event));
}

void ReplayRecorder::Append(const std::string& text) {
  if (!out_) return;
  if (std::fwrite(text.data(), 1, text.size(), out_) != text.size()) Fail("written");
  unflushed_ = true;
}

void ReplayRecorder::Flush() {
  unflushed_ = false;
  // fwrite may only fill the stream's buffer, so an error such as a full disk can first show here.
  if (out_ && std::fflush(out_) != 0) Fail("written");
}

void ReplayRecorder::Fail(const char* doing) {
  // The first failure is the one kept and logged; later ones return here.
  if (!failure_.empty()) return;
  failure_ = "'" + file_.string() + "' could not be " + doing + ": " + std::strerror(errno);
  Log::Error("record: the replay {}", failure_);
  if (out_) std::fclose(out_);
  out_ = nullptr;
}

}  // namespace engine::platform
