// Input: the primary pointer (the finger; the mouse on the desktop). Hosts, tests and the bot feed
// pointer events between frames; at the start of each frame the scene samples them, so a press
// and a release that both happen between two frames are both seen in the next one.
// Screen positions are in pixels with the origin at the bottom-left corner.
// Everything fed here, and the keyboard text the UI takes (UiSystem tells it through
// NoteKeyboard), is told to OnFed with the frame that samples it, so a recorder sees all input
// whoever fed it: a host, a test or the bot.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Math.h"

namespace engine {

class Scene;

class Input : public SceneSystem {
 public:
  static Input& Of(Scene& scene);

  // ---- read by the game, stable for the whole frame ----
  // The pointer went down during the frame (button 0 is the primary pointer).
  bool GetMouseButtonDown(int button = 0) const { return button == 0 && down_; }
  // The pointer is held at the end of the sampled events.
  bool GetMouseButton(int button = 0) const { return button == 0 && held_; }
  // The pointer was released during the frame.
  bool GetMouseButtonUp(int button = 0) const { return button == 0 && up_; }
  Vec2 mousePosition() const { return position_; }
  // Where the pointer went down, when it went down this frame (a press and a move that both
  // came before the frame keep both positions); otherwise the current position.
  Vec2 pressPosition() const { return down_ ? pressPosition_ : position_; }
  int touchCount() const { return held_ || down_ ? 1 : 0; }
  bool multiTouchEnabled() const { return multiTouch_; }
  void SetMultiTouchEnabled(bool value) { multiTouch_ = value; }

  // ---- fed by hosts, tests and the bot ----
  void PointerDown(Vec2 screenPosition);
  void PointerMove(Vec2 screenPosition);
  void PointerUp(Vec2 screenPosition);
  // Marks a press as taken by the UI, so the world does not also react to it (the press and its
  // release still show in the state above; IsPointerOverUI tells the game to ignore them).
  void ClaimPointerForUI(bool claimed) { claimedByUI_ = claimed; }
  bool IsPointerClaimedByUI() const { return claimedByUI_; }

  // ---- watched by a recorder ----
  // Every event fed, as it is fed, with the frame that samples it.
  Event<const InputEvent&> OnFed;
  // Keyboard input handed to the UI (Text with its UTF-8, Backspace, Enter): the UI takes it at
  // once, and tells it here so that it reaches OnFed like the pointer.
  void NoteKeyboard(InputEvent::Kind kind, std::string_view utf8 = {});
  // The frame the next event fed will be sampled in: this frame while it has not been sampled
  // yet (a system before Input feeds it), else the next one.
  long SamplingFrame() const;

  void Installed(Scene& scene) override;
  void BeforeFrame() override;
  // Samples before every reader of the pointer, the UI's routing included.
  int Order() const override { return SystemOrder::Input; }

 private:
  enum class Kind { Down, Move, Up };
  struct PointerEvent {
    Kind kind;
    Vec2 position;
  };
  // Queues a pointer event and tells OnFed.
  void Feed(Kind kind, Vec2 position);

  const Scene* scene_ = nullptr;     // the scene whose frames sample the queue
  long sampledAt_ = 0;               // Time::frameCount() when the queue was last sampled
  std::vector<PointerEvent> queue_;  // events since the last frame, in order
  bool pressed_ = false;             // pointer state after every queued event
  bool down_ = false;
  bool held_ = false;
  bool up_ = false;
  bool multiTouch_ = true;
  bool claimedByUI_ = false;  // the current press began on a UI control
  Vec2 position_{0.0f};
  Vec2 pressPosition_{0.0f};  // position of this frame's press
};

}  // namespace engine
