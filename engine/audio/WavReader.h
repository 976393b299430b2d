// WavReader: reads the samples of a RIFF/WAVE file of 8- or 16-bit PCM, mono or stereo, as 16-bit
// samples (interleaved when stereo). The browser build has no libsndfile, and the game's sounds
// are such files. Depends on the standard library only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The samples of one WAVE file, or why there are none.
struct WavData {
  std::vector<std::int16_t> samples;  // interleaved 16-bit samples
  int channels = 0;                   // 1 or 2
  int frequency = 0;                  // frames per second
  std::string error;                  // empty when the file was read
  bool ok() const { return error.empty(); }
};

// Decodes the bytes of a WAVE file: its "fmt " and "data" chunks, in any order among others.
// A data chunk cut short keeps the whole frames it has.
WavData ReadWav(std::string_view bytes);

}  // namespace engine
