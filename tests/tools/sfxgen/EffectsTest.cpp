// The generated sound effects: the fourteen files of the game's sound table, valid, short, loud
// enough, click-free, and the same on every run; the copies under resources/ are what the
// generator makes.
#include "tools/sfxgen/Effects.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/WholeFile.h"
#include "sound/SE.h"
#include "tests/engine/audio/TestTones.h"
#include "tools/sfxgen/WavWriter.h"

namespace {

using sfxgen::EffectRecipe;

std::string ReadBytes(const std::filesystem::path& file) {
  return engine::ReadWholeFile(file).bytes;
}

TEST(Effects, AreTheFourteenResourcesOfTheSoundManager) {
  const std::set<std::string> expected = {"se/grade_up.wav",
                                          "se/item1.wav",
                                          "se/item2.wav",
                                          "se/special_9.wav",
                                          "se/get_donuts.wav",
                                          "se/kawaii_ashioto.wav",
                                          "se/kawaii_jump.wav",
                                          "se/boosting.wav",
                                          "se/boosting_fadein.wav",
                                          "se/wind.wav",
                                          "se/special_powerup_57.wav",
                                          "se/coins_14.wav",
                                          "se/confetti.wav",
                                          "se/factory_shop.wav"};
  std::set<std::string> names;
  for (const EffectRecipe& e : sfxgen::Effects())
    names.insert(e.file);
  EXPECT_EQ(names, expected);
  EXPECT_EQ(sfxgen::Effects().size(), expected.size());
}

// The generator makes exactly the files the game's sound table loads (the build's list of the
// files it makes is read from the same recipes).
TEST(Effects, AreTheFilesOfTheGameSoundTable) {
  std::set<std::string> table;
  for (SE key : AllSEs)
    table.insert(std::string(ResourceNameOf(key)) + ".wav");
  std::set<std::string> recipes;
  for (const EffectRecipe& e : sfxgen::Effects())
    recipes.insert(e.file);
  EXPECT_EQ(recipes, table);
  EXPECT_EQ(table.size(), AllSEs.size()) << "one file per effect";
}

class EachEffect : public testing::TestWithParam<EffectRecipe> {};

// Written and read back: 16-bit mono at the generator's rate, at most 1.5 s, a healthy peak,
// and silence at both ends (no click when it starts, stops or loops).
TEST_P(EachEffect, IsAShortCleanMonoWav) {
  const EffectRecipe& effect = GetParam();
  testaudio::TempDir dir;
  const auto file = dir.path() / effect.file;
  std::string error;
  ASSERT_TRUE(sfxgen::WavWriter::Write(file, effect.make().ToPcm16(), sfxgen::Signal::kRate, error))
      << error;

  SF_INFO info{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  ASSERT_TRUE(sf) << sf_strerror(nullptr);
  std::vector<std::int16_t> samples(static_cast<size_t>(info.frames));
  sf_readf_short(sf, samples.data(), info.frames);
  sf_close(sf);

  EXPECT_EQ(info.channels, 1);
  EXPECT_EQ(info.samplerate, sfxgen::Signal::kRate);
  EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  const double seconds = static_cast<double>(info.frames) / info.samplerate;
  EXPECT_GE(seconds, 0.1);
  EXPECT_LE(seconds, 1.5);
  const int peak = testaudio::Peak(samples);
  EXPECT_GT(peak, 32767 * 0.3);
  EXPECT_LT(peak, 32767 * 0.95);
  EXPECT_EQ(samples.front(), 0);
  EXPECT_EQ(samples.back(), 0);
}

INSTANTIATE_TEST_SUITE_P(Recipes, EachEffect, testing::ValuesIn(sfxgen::Effects()),
                         [](const testing::TestParamInfo<EffectRecipe>& info) {
                           std::string name = info.param.file + 3;  // after "se/"
                           return name.substr(0, name.size() - 4);  // without ".wav"
                         });

TEST(Effects, AreTheSameOnEveryRun) {
  for (const EffectRecipe& e : sfxgen::Effects())
    EXPECT_EQ(e.make().ToPcm16(), e.make().ToPcm16()) << e.file;
}

// The files the game loads are the generator's current output.
TEST(Effects, ShippedFilesMatchTheGenerator) {
  const char* source = std::getenv("OILJET_SOURCE_DIR");
  if (!source) GTEST_SKIP() << "OILJET_SOURCE_DIR is not set";
  testaudio::TempDir dir;
  for (const EffectRecipe& e : sfxgen::Effects()) {
    std::string error;
    ASSERT_TRUE(sfxgen::WavWriter::Write(dir.path() / e.file, e.make().ToPcm16(),
                                         sfxgen::Signal::kRate, error));
    const auto shipped = std::filesystem::path(source) / "resources" / "sounds" / e.file;
    EXPECT_EQ(ReadBytes(shipped), ReadBytes(dir.path() / e.file)) << shipped;
  }
}

TEST(WavWriter, ReportsAFolderItCannotWriteTo) {
  testaudio::TempDir dir;
  const auto blocker = dir.path() / "file";
  std::ofstream(blocker) << "x";
  std::string error;
  const std::vector<std::int16_t> samples = {0, 1, 0};
  EXPECT_FALSE(sfxgen::WavWriter::Write(blocker / "out.wav", samples, 22050, error));
  EXPECT_NE(error.find("out.wav"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(blocker / "out.wav"));
}

}  // namespace
