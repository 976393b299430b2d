#include "engine/platform/PngWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"

#include <zlib.h>

namespace engine::platform {

namespace {

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(std::uint8_t(v >> shift));
}

// One chunk: length, type, data, and the CRC of type and data.
void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data,
           std::size_t size) {
  Put32(out, std::uint32_t(size));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  if (size) out.insert(out.end(), data, data + size);
  Put32(out, std::uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

}  // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4)
    return {};
  // Every row with the "sub" filter (each byte less the one a pixel to its left), which makes the
  // game's flat colours runs of zeros, streamed a row at a time through zlib's fastest deflate
  // straight into the file's bytes.
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<std::uint8_t> header;
  Put32(header, std::uint32_t(width));
  Put32(header, std::uint32_t(height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive, no interlace
  Chunk(out, "IHDR", header.data(), header.size());

  const std::size_t stride = std::size_t(width) * 4;
  z_stream z{};
  if (deflateInit(&z, 1) != Z_OK) return {};
  const std::size_t idat = out.size();
  out.resize(idat + 8 + deflateBound(&z, uLong((stride + 1) * std::size_t(height))));
  z.next_out = out.data() + idat + 8;
  z.avail_out = uInt(out.size() - idat - 8);
  std::vector<std::uint8_t> row(stride + 1);
  row[0] = 1;
  int status = Z_OK;
  for (std::size_t y = 0; y < std::size_t(height) && status == Z_OK; ++y) {
    const std::uint8_t* from = rgba.data() + y * stride;
    for (std::size_t i = 0; i < 4; ++i)
      row[1 + i] = from[i];
    for (std::size_t i = 4; i < stride; ++i)
      row[1 + i] = std::uint8_t(from[i] - from[i - 4]);
    z.next_in = row.data();
    z.avail_in = uInt(row.size());
    status = deflate(&z, y + 1 == std::size_t(height) ? Z_FINISH : Z_NO_FLUSH);
  }
  const std::size_t packed = z.total_out;
  deflateEnd(&z);
  if (status != Z_STREAM_END) return {};
  out.resize(idat + 8 + packed);
  // The IDAT chunk around what deflate wrote: its length before, its CRC after.
  for (int k = 0; k < 4; ++k)
    out[idat + std::size_t(k)] = std::uint8_t(packed >> (24 - 8 * k));
  std::memcpy(out.data() + idat + 4, "IDAT", 4);
  Put32(out, std::uint32_t(crc32(0, out.data() + idat + 4, uInt(packed + 4))));
  Chunk(out, "IEND", nullptr, 0);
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
