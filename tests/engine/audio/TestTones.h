// Test helpers for audio: a temporary folder, and sound files written with libsndfile.
#pragma once

#include <sndfile.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testaudio {

// A fresh folder under the system's temporary directory, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "oiljet-audio-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;  // the folder; empty when it could not be made
};

// 16-bit samples of a sine tone at half scale, the same on every channel.
inline std::vector<std::int16_t> Tone(float seconds, int channels, int rate, float hz = 440.0f) {
  const int frames = static_cast<int>(seconds * static_cast<float>(rate));
  std::vector<std::int16_t> out(static_cast<size_t>(frames * channels));
  for (int i = 0; i < frames; ++i) {
    const auto v =
        static_cast<std::int16_t>(16000.0 * std::sin(2.0 * 3.14159265358979 * hz * i / rate));
    for (int c = 0; c < channels; ++c)
      out[static_cast<size_t>(i * channels + c)] = v;
  }
  return out;
}

// Writes a 16-bit PCM WAV tone; false when the file cannot be written.
inline bool WriteTone(const std::filesystem::path& file, float seconds, int channels = 1,
                      int rate = 22050) {
  std::filesystem::create_directories(file.parent_path());
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!sf) return false;
  const auto samples = Tone(seconds, channels, rate);
  const sf_count_t frames = static_cast<sf_count_t>(samples.size()) / channels;
  const bool ok = sf_writef_short(sf, samples.data(), frames) == frames;
  sf_close(sf);
  return ok;
}

// OpenAL dithers its 16-bit mix: silence reads as samples of at most this magnitude.
inline constexpr int kDither = 2;

// The largest magnitude among the samples.
inline int Peak(const std::vector<std::int16_t>& samples) {
  int peak = 0;
  for (std::int16_t s : samples)
    peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

}  // namespace testaudio
