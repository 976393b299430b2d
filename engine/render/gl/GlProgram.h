// GlProgram: an OpenGL ES 3.0 shader program compiled from vertex and fragment source, with
// cached uniform locations. Released when destroyed (a GL context must be current).
#pragma once

#include <GLES3/gl3.h>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Math.h"

namespace engine::render::gl {

class GlProgram {
 public:
  GlProgram() = default;
  // Compiles and links; on failure logs the compiler output and stays invalid.
  GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return id_ != 0; }
  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name);
  void Set(const char* name, float v) { glUniform1f(Uniform(name), v); }
  void Set(const char* name, int v) { glUniform1i(Uniform(name), v); }
  void Set(const char* name, const Vec3& v) { glUniform3f(Uniform(name), v.x, v.y, v.z); }
  void Set(const char* name, const Vec4& v) { glUniform4f(Uniform(name), v.x, v.y, v.z, v.w); }
  void Set(const char* name, const Mat4& m);

 private:
  // Hashes names as string views, so looking one up each frame makes no string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };

  GLuint id_ = 0;  // program object, 0 when invalid
  std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> uniforms_;  // location cache
};

}  // namespace engine::render::gl
