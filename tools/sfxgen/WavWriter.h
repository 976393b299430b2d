// WavWriter: writes 16-bit mono PCM as a RIFF/WAVE file. The file is written under a temporary
// name and renamed over the target, so a reader (or a second build writing the same sound) never
// sees half a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace sfxgen {

class WavWriter {
 public:
  // Writes the file; on failure returns false and says why in `error`.
  static bool Write(const std::filesystem::path& file, std::span<const std::int16_t> samples,
                    int sampleRate, std::string& error);
};

}  // namespace sfxgen
