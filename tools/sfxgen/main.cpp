// sfxgen: synthesises the game's sound effects as 16-bit mono WAV files.
//   sfxgen <sounds-folder>     writes <sounds-folder>/se/<name>.wav for every effect
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/sfxgen/Effects.h"
#include "tools/sfxgen/WavWriter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sfxgen <sounds-folder>\n");
    return 2;
  }
  const std::filesystem::path root(argv[1]);
  for (const sfxgen::EffectRecipe& effect : sfxgen::Effects()) {
    const sfxgen::Signal sound = effect.make();
    std::string error;
    if (!sfxgen::WavWriter::Write(root / effect.file, sound.ToPcm16(), sfxgen::Signal::kRate,
                                  error)) {
      std::fprintf(stderr, "sfxgen: %s\n", error.c_str());
      return 1;
    }
    std::printf("sfxgen: %-28s %.2f s  %s\n", effect.file, sound.seconds(), effect.purpose);
  }
  return 0;
}
