#include "engine/core/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

WholeFileRead ReadWholeFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  WholeFileRead result;
  const auto fail = [&](int error) {
    result.error = error;
    result.bytes.clear();
    return result;
  };
  // O_NONBLOCK keeps a FIFO from blocking the open; regular files ignore it.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail(errno);
  result.opened = true;
  struct Closer {
    int fd;  // descriptor closed on scope exit
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return fail(errno);
  if (S_ISDIR(info.st_mode)) return fail(EISDIR);
  if (!S_ISREG(info.st_mode)) return fail(EINVAL);
  // Checked before reading, so that a huge file is never taken into memory.
  result.size = static_cast<std::uintmax_t>(info.st_size);
  if (result.size > maxBytes) return fail(EFBIG);
  result.bytes.reserve(static_cast<std::size_t>(result.size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    if (n == 0) break;
    result.bytes.append(buffer, static_cast<std::size_t>(n));
    if (result.bytes.size() > maxBytes) {  // grew while being read
      result.size = result.bytes.size();
      return fail(EFBIG);
    }
  }
  result.size = result.bytes.size();
  return result;
}

}  // namespace engine
