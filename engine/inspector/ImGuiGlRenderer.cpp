#include "engine/inspector/ImGuiGlRenderer.h"

#include <GLES3/gl3.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "engine/core/Log.h"
#include "engine/render/gl/CurrentContext.h"

namespace engine::inspector {

void ImGuiGlRenderer::NewFrame() {
  if (!ready_ && !failed_ && render::gl::IsContextCurrent()) {
    ready_ = ImGui_ImplOpenGL3_Init("#version 300 es");
    if (!ready_) {
      failed_ = true;
      Log::Warning(
          "inspector: Dear ImGui's OpenGL 3 backend cannot load its GL functions (libGL.so.1); "
          "the inspector is not drawn");
    }
  }
  if (ready_) ImGui_ImplOpenGL3_NewFrame();
}

bool ImGuiGlRenderer::Render(ImDrawData& data) {
  if (!ready_) return false;
  ImGui_ImplOpenGL3_RenderDrawData(&data);
  // Debian builds the backend for desktop GL: it saves and restores a few states (polygon mode,
  // primitive restart) that GLES lacks. Drop the errors that leaves, so no later GL user sees
  // them as its own (a few at most: a lost context would answer an error forever).
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
  return true;
}

void ImGuiGlRenderer::Release() {
  if (!ready_) return;
  ImGui_ImplOpenGL3_Shutdown();
  ready_ = false;
}

}  // namespace engine::inspector
