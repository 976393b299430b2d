// WholeFile: reads a whole regular file into memory — without blocking on a FIFO and without
// taking in more than a given limit — the one way the engine, the game and the tools read a file.
// Callers word their own messages from the errno it reports. Depends on POSIX and the standard
// library only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

namespace engine {

// The outcome of ReadWholeFile.
struct WholeFileRead {
  std::string bytes;        // the file's bytes when ok()
  int error = 0;            // 0, or the errno of the step that failed (EFBIG beyond the limit)
  bool opened = false;      // the file was opened: the failure came while reading it
  std::uintmax_t size = 0;  // with EFBIG, how large the file was found to be
  bool ok() const { return error == 0; }
};

// The bytes of `file`. A missing file is ENOENT (not opened); a folder is EISDIR and any other
// non-regular file EINVAL (opened); a file larger than maxBytes is EFBIG, found before it is read
// (or as it grows while being read), and then nothing is kept.
WholeFileRead ReadWholeFile(const std::filesystem::path& file,
                            std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());

}  // namespace engine
