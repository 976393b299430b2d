// CurrentContext: whether the calling thread has a current OpenGL ES context — the one test the
// renderer, the UI and the hosts share before they make GL objects. Without a context GL calls do
// nothing and queries answer null, which is what it looks at; it needs no EGL or GLFW of its own.
#pragma once

namespace engine::render::gl {

// True when a GL context is current on this thread (a context may still come later, so callers
// ask again rather than remember a "no").
bool IsContextCurrent();

}  // namespace engine::render::gl
