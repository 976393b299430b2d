// ImGuiGlRenderer: draws Dear ImGui's frames with Debian's imgui_impl_opengl3 backend, set up for
// OpenGL ES 3 ("#version 300 es") on the first frame that finds a current GL context. Until then,
// or when the backend cannot load its GL functions (it reaches them through libGL.so.1, which
// serves a GLES context as well), frames are built but not drawn, and that is said once.
// Every call needs the owning ImGui context current.
#pragma once

struct ImDrawData;

namespace engine::inspector {

class ImGuiGlRenderer {
 public:
  ImGuiGlRenderer() = default;
  ImGuiGlRenderer(const ImGuiGlRenderer&) = delete;
  ImGuiGlRenderer& operator=(const ImGuiGlRenderer&) = delete;

  // Before ImGui::NewFrame: sets the backend up when a GL context is current, uploads the fonts.
  void NewFrame();
  // Draws the frame into the bound framebuffer; false when nothing could be drawn.
  bool Render(ImDrawData& data);
  // Frees the backend's GL objects (the GL context must be current); the next frame with a
  // context sets it up again.
  void Release();
  // The backend is set up and draws.
  bool ready() const { return ready_; }

 private:
  bool ready_ = false;   // the backend is set up
  bool failed_ = false;  // setting it up failed; not tried again
};

}  // namespace engine::inspector
