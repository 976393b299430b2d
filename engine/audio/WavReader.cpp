/*
 * Decodes a WAVE file held in memory. ReadWav first walks the chunks, noting the format and the
 * extent of the data, then validates, and only then converts to 16-bit samples, so the chunks may
 * come in either order.
 */
#include "engine/audio/WavReader.h"

#include <cstring>

namespace engine {

namespace {

// Assembling single bytes works at any alignment and on any byte order: 44 AC 00 00 (hex) gives
// 44100.
std::uint32_t Le32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return std::uint32_t(u[0]) | std::uint32_t(u[1]) << 8 | std::uint32_t(u[2]) << 16 |
         std::uint32_t(u[3]) << 24;
}

std::uint16_t Le16(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return std::uint16_t(u[0] | u[1] << 8);
}

WavData Fail(std::string why) {
  WavData d;
  d.error = std::move(why);
  return d;
}

}  // namespace

WavData ReadWav(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    return Fail("not a RIFF/WAVE file");
  int format = 0;
  int channels = 0;
  int frequency = 0;
  int bits = 0;
  std::string_view data;
  bool haveData = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint32_t size = Le32(bytes.data() + at + 4);
    const std::size_t body = at + 8;
    const std::size_t available = bytes.size() - body;
    if (id == "fmt ") {
      if (size < 16 || available < 16) return Fail("the format chunk is too short");
      format = Le16(bytes.data() + body);
      channels = Le16(bytes.data() + body + 2);
      // A rate too large for int turns negative here and is refused by the check below.
      frequency = static_cast<int>(Le32(bytes.data() + body + 4));
      bits = Le16(bytes.data() + body + 14);
    } else if (id == "data") {
      data = bytes.substr(body, std::min<std::size_t>(size, available));
      haveData = true;
    }
    // The chunk claims more than the file holds, so nothing can follow it; stopping also keeps the
    // next offset in range.
    if (size > available) break;
    // A 5-byte chunk with its body at 20 puts the next header at 26.
    at = body + size + (size & 1);  // chunks are padded to an even length
  }
  if (format == 0) return Fail("no format chunk");
  if (format != 1) return Fail("not PCM (format " + std::to_string(format) + ")");
  if (channels < 1 || channels > 2)
    return Fail(std::to_string(channels) + " channels; only mono and stereo are played");
  if (bits != 8 && bits != 16) return Fail(std::to_string(bits) + "-bit samples");
  if (frequency <= 0) return Fail("no sample rate");
  if (!haveData) return Fail("no data chunk");

  WavData out;
  out.channels = channels;
  out.frequency = frequency;
  const std::size_t frameBytes = std::size_t(channels) * std::size_t(bits / 8);
  // Rounds down to whole frames: 10 bytes of 16-bit stereo make 2 frames, and the last 2 bytes are
  // dropped.
  const std::size_t frames = data.size() / frameBytes;
  out.samples.resize(frames * std::size_t(channels));
  // In the 8-bit branch 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
  if (bits == 16) {
    for (std::size_t i = 0; i < out.samples.size(); ++i)
      out.samples[i] = static_cast<std::int16_t>(Le16(data.data() + 2 * i));
  } else {
    // 8-bit WAVE samples are unsigned, centred on 128.
    for (std::size_t i = 0; i < out.samples.size(); ++i)
      out.samples[i] = static_cast<std::int16_t>((static_cast<unsigned char>(data[i]) - 128) * 256);
  }
  // Also catches a data chunk shorter than one frame.
  if (out.samples.empty()) return Fail("no samples");
  return out;
}

}  // namespace engine
