// The browser build's WAVE reader: 8- and 16-bit PCM, mono and stereo, chunks in any order, and
// a reason for every file it cannot play.
#include "engine/audio/WavReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Writes the low byte first, as WAVE files need. Negative samples work through the masks: -1000 is
// 0xFC18 and becomes the bytes 18 FC.
void Put16(std::string& s, int v) {
  s.push_back(char(v & 0xff));
  s.push_back(char((v >> 8) & 0xff));
}
void Put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    s.push_back(char((v >> (8 * i)) & 0xff));
}
// The size field counts the body alone, without the padding byte that brings an odd body to an
// even length. "abc" is stored with size 3 but takes 4 + 4 + 3 + 1 = 12 bytes.
std::string Chunk(const std::string& id, const std::string& body) {
  std::string s = id;
  Put32(s, std::uint32_t(body.size()));
  s += body;
  if (body.size() & 1) s.push_back('\0');
  return s;
}
// The byte rate and frame size are derived from the other values: 2 channels of 16 bits at 22050
// Hz give 88200 bytes per second and 4 bytes per frame.
std::string Format(int format, int channels, int frequency, int bits) {
  std::string f;
  Put16(f, format);
  Put16(f, channels);
  Put32(f, std::uint32_t(frequency));
  Put32(f, std::uint32_t(frequency * channels * bits / 8));
  Put16(f, channels * bits / 8);
  Put16(f, bits);
  return Chunk("fmt ", f);
}
std::string Riff(const std::string& chunks) {
  std::string s = "RIFF";
  // The RIFF size covers the four letters of "WAVE" and the chunks, but not the eight bytes of
  // "RIFF" and the size itself.
  Put32(s, std::uint32_t(4 + chunks.size()));
  return s + "WAVE" + chunks;
}

TEST(WavReader, ReadsSixteenAndEightBitSamplesInAnyChunkOrder) {
  std::string pcm16;
  for (int v : {0, 1000, -1000, 32767, -32768, 5})
    Put16(pcm16, v);
  // A list chunk of odd length before the format: skipped with its padding.
  const engine::WavData stereo =
      engine::ReadWav(Riff(Chunk("LIST", "abc") + Format(1, 2, 22050, 16) + Chunk("data", pcm16)));
  ASSERT_TRUE(stereo.ok()) << stereo.error;
  EXPECT_EQ(stereo.channels, 2);
  EXPECT_EQ(stereo.frequency, 22050);
  EXPECT_EQ(stereo.samples, (std::vector<std::int16_t>{0, 1000, -1000, 32767, -32768, 5}));

  const std::string pcm8{char(128), char(255), char(0)};
  // The data comes before the format here, so the reader cannot convert samples until it has seen
  // both chunks.
  const engine::WavData mono = engine::ReadWav(Riff(Chunk("data", pcm8) + Format(1, 1, 8000, 8)));
  ASSERT_TRUE(mono.ok()) << mono.error;
  // 8-bit samples are unsigned around 128 and are widened by 256: (255 - 128) x 256 = 32512 and (0
  // - 128) x 256 = -32768.
  EXPECT_EQ(mono.samples, (std::vector<std::int16_t>{0, 32512, -32768}));
}

TEST(WavReader, ACutDataChunkKeepsItsWholeFrames) {
  std::string pcm;
  for (int v : {1, 2, 3, 4})
    Put16(pcm, v);
  std::string file = Riff(Format(1, 2, 44100, 16) + Chunk("data", pcm));
  // The data chunk still claims 8 bytes but only 5 are left. One stereo frame takes 4, so samples
  // 1 and 2 survive and the odd byte is dropped.
  file.resize(file.size() - 3);  // the second frame loses its last bytes
  const engine::WavData cut = engine::ReadWav(file);
  ASSERT_TRUE(cut.ok()) << cut.error;
  EXPECT_EQ(cut.samples, (std::vector<std::int16_t>{1, 2}));
}

TEST(WavReader, SaysWhyAFileCannotBePlayed) {
  std::string pcm;
  Put16(pcm, 1);
  Put16(pcm, 2);
  const struct {
    std::string file;
    const char* error;
  } cases[] = {
      {"RIFX....WAVE", "not a RIFF/WAVE file"},
      {Riff(Chunk("data", pcm)), "no format chunk"},
      {Riff(Format(3, 1, 8000, 32) + Chunk("data", pcm)), "not PCM (format 3)"},
      {Riff(Format(1, 6, 8000, 16) + Chunk("data", pcm)),
       "6 channels; only mono and stereo are played"},
      {Riff(Format(1, 1, 8000, 24) + Chunk("data", pcm)), "24-bit samples"},
      {Riff(Format(1, 1, 8000, 16)), "no data chunk"},
      {Riff(Format(1, 1, 8000, 16) + Chunk("data", "")), "no samples"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(engine::ReadWav(c.file).error, c.error);
}

TEST(WavReader, ReadsEveryShippedSound) {
  const char* source = std::getenv("OILJET_SOURCE_DIR");
  // Stops before the null pointer could be turned into a path.
  ASSERT_NE(source, nullptr);
  int read = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(source) / "resources/sounds/se")) {
    if (entry.path().extension() != ".wav") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const engine::WavData wav = engine::ReadWav(bytes.str());
    EXPECT_TRUE(wav.ok()) << entry.path() << ": " << wav.error;
    EXPECT_EQ(wav.frequency, 22050) << entry.path();
    ++read;
  }
  // Without this, a folder with no matching files would let the test pass with nothing read.
  EXPECT_GT(read, 10);
}

}  // namespace
