// Inspector: the development inspector, drawn with Dear ImGui over the game by the windowed host
// (a HostOverlay): F1 opens and closes it. One collapsible window, first along the bottom edge
// of the portrait view so the character in its middle stays in sight: frame rate, draw calls
// and the time-scale slider on top, then three pages: Scene (the object tree with active
// switches beside the selected object's transform and components with their main fields,
// editable), Frame (the frame-time graph of the last seconds of real time, and what the last
// frame drew) and Record (the preference store as text).
//
// Closed, it costs nothing: no ImGui context exists until it is first opened, and the host calls
// nothing but open() while it is closed. Frames can be built without a GL context (for tests);
// drawing starts on the first frame that has one. Depends on engine core, render, ui (the font
// file), prefs, platform and Dear ImGui (Debian's libimgui-dev), and is left out of a shipping
// build entirely (the build's inspector option off).
#pragma once

#include <imgui.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/inspector/FrameTimeGraph.h"
#include "engine/inspector/ImGuiGlRenderer.h"
#include "engine/inspector/ObjectView.h"
#include "engine/inspector/SavedRecordView.h"
#include "engine/inspector/SceneTreeView.h"
#include "engine/platform/HostOverlay.h"

struct ImGuiContext;

namespace engine {
class GameObject;
class PreferenceStore;
class Scene;
}  // namespace engine

namespace engine::inspector {

class Inspector final : public platform::HostOverlay {
 public:
  // The inspector's pages, as tabs.
  enum class Page { Scene, Frame, Record };

  // Inspects `scene`; `prefs` (may be null) is the store whose entries the Record page shows.
  explicit Inspector(Scene& scene, std::shared_ptr<const PreferenceStore> prefs = nullptr);
  ~Inspector() override;
  Inspector(const Inspector&) = delete;
  Inspector& operator=(const Inspector&) = delete;

  void SetOpen(bool value);
  void Toggle() { SetOpen(!open()); }
  // Shows a page from the next frame on.
  void ShowPage(Page page) { pendingPage_ = page; }
  // Selects an object (nullptr for none) and opens the tree down to it.
  void Select(GameObject* object) { tree_.Select(object); }
  GameObject* selected() const { return tree_.selected(); }

  // ---- HostOverlay ----
  // F1 going down toggles the inspector; while open, the other keys go to its text fields.
  void KeyEvent(platform::Key key, bool down, platform::KeyModifiers modifiers) override;
  void PointerMoved(Vec2 position) override;
  void PointerButton(bool down, Vec2 position) override;
  void Scrolled(float lines) override;
  void TextTyped(std::string_view utf8) override;
  // Over the inspector's window, or where ImGui last saw the pointer and wanted it (a pop-up).
  bool WantsPointer(Vec2 position) const override;
  bool WantsKeyboard() const override { return open() && wantsText_; }
  // BeginFrame, Build, EndFrame.
  void Draw(int width, int height, float frameSeconds) override;
  void ReleaseGpuResources() override;

  // ---- one frame in steps, for tests that look inside it ----
  // Makes the ImGui context current and begins its frame for a width x height framebuffer.
  void BeginFrame(int width, int height, float frameSeconds);
  // The inspector's window.
  void Build();
  // Ends the ImGui frame and draws it over the bound framebuffer when GL is there.
  void EndFrame();

  // Frames built since the inspector was made, and the draw calls of the last one.
  long framesBuilt() const { return framesBuilt_; }
  int drawCalls() const { return drawCalls_; }

 private:
  // A key going down or up, waiting for the frame that shows it to ImGui.
  struct KeyChange {
    platform::Key key;  // which key
    bool down;          // pressed (true) or released
  };
  // A mouse event waiting for the frame that shows it to ImGui.
  struct MouseEvent {
    Vec2 position;             // framebuffer pixels from the bottom-left
    std::optional<bool> down;  // a button change (down or up), or none for a move
  };
  struct ContextDeleter {
    void operator()(ImGuiContext* context) const;
  };

  // Hands ImGui this frame's share of the mouse events: the moves up to the next button change,
  // and that change only once ImGui has seen the pointer where it happened, one change a frame.
  // ImGui decides what is under the pointer from the previous frame, so a click that arrives
  // together with the move to its place would otherwise miss tabs and tree rows.
  void FeedMouse(ImGuiIO& io);
  // Hands ImGui this frame's key changes in the order they came: each key changes at most once a
  // frame and nothing follows the press of an ordinary key, so a quick Ctrl+A (Ctrl down, A down,
  // Ctrl up, A up before one frame) shows as Ctrl held with A pressed, and a key struck twice
  // shows as two presses.
  void FeedKeys(ImGuiIO& io);
  // Creates the ImGui context on first use (fonts, keys, style, no ini file) and makes it current.
  void MakeContextCurrent();
  void ShowHeader();
  void ShowFramePage();

  Scene& scene_;                                           // what is inspected
  std::unique_ptr<ImGuiContext, ContextDeleter> context_;  // made on first open
  ImGuiGlRenderer renderer_;                               // draws the frames
  SceneTreeView tree_;                                     // the object tree and selection
  ObjectView objectView_;                                  // the selected object
  FrameTimeGraph frameTimes_;                              // real frame times while open
  SavedRecordView record_;                                 // the preference store as text
  std::vector<MouseEvent> mouse_;                          // not yet shown to ImGui
  Vec2 shownPointer_{-1.0f};                               // where ImGui last saw the pointer
  bool shownDown_ = false;                                 // the button as ImGui last saw it
  std::vector<KeyChange> keyChanges_;                      // not yet shown to ImGui
  std::array<bool, std::size_t(platform::Key::Count)> keysDown_{};  // by Key, as ImGui sees them
  platform::KeyModifiers modifiers_;                                // held after the last key event
  bool f1Held_ = false;              // F1 is down (repeats do not toggle)
  float wheel_ = 0.0f;               // lines scrolled since last frame
  int displayHeight_ = 0;            // framebuffer height of last frame
  ImVec2 windowMin_{0.0f, 0.0f};     // window's top-left, last frame
  ImVec2 windowMax_{0.0f, 0.0f};     // window's bottom-right
  bool wantsMouse_ = false;          // ImGui wants the mouse where it last saw it
  bool wantsText_ = false;           // a text field has the focus
  double realTime_ = 0.0;            // real seconds of open frames
  std::optional<Page> pendingPage_;  // page to switch to next frame
  long framesBuilt_ = 0;             // frames built
  int drawCalls_ = 0;                // draw commands of last frame
};

}  // namespace engine::inspector
