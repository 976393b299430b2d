#include "engine/platform/PngWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "engine/core/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace engine::platform {

std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4)
    return {};
  // Low effort deflate and one fixed row filter: several times faster, files a little larger.
  stbi_write_png_compression_level = 1;
  stbi_write_force_png_filter = 1;
  std::vector<std::uint8_t> out;
  auto append = [](void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), p, p + size);
  };
  if (!stbi_write_png_to_func(append, &out, width, height, 4, rgba.data(), width * 4)) return {};
  return out;
}

bool WritePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba) {
  const std::vector<std::uint8_t> png = EncodePng(width, height, rgba);
  if (png.empty()) {
    Log::Error("screenshot: {} pixels do not make a {}x{} RGBA picture", rgba.size(), width,
               height);
    return false;
  }
  const auto closer = [](std::FILE* f) { std::fclose(f); };
  // 0644 less the umask: fopen would give 0666, writable by everyone under umask 000.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  std::unique_ptr<std::FILE, decltype(closer)> file(fd >= 0 ? ::fdopen(fd, "wb") : nullptr, closer);
  if (fd >= 0 && !file) ::close(fd);
  if (!file) {
    Log::Error("screenshot: cannot open '{}' for writing", path);
    return false;
  }
  const bool written = std::fwrite(png.data(), 1, png.size(), file.get()) == png.size();
  const bool closed = std::fclose(file.release()) == 0;
  if (!written || !closed) {
    Log::Error("screenshot: writing '{}' failed", path);
    return false;
  }
  return true;
}

}  // namespace engine::platform
