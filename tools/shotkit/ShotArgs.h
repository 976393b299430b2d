// ShotArgs: the command line the picture tools share, "TOOL OUTPUT_DIR [--resources DIR]", with
// the resources folder found beside the program when none is given. Header-only.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Product.h"
#include "engine/resources/Resources.h"

namespace shotkit {

struct ShotArgs {
  std::filesystem::path outputDir;  // where the pictures go
  std::filesystem::path resources;  // the game's resources folder
};

// The parsed arguments, or nullopt after printing the usage (with the tool's own options, if any)
// or the missing-resources line.
inline std::optional<ShotArgs> ParseShotArgs(const char* tool, int argc, char** argv,
                                             const char* moreOptions = "") {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR [--resources DIR]%s\n", tool, moreOptions);
    return std::nullopt;
  }
  ShotArgs args{argv[1], {}};
  for (int i = 2; i + 1 < argc; i += 2)
    if (std::string(argv[i]) == "--resources") args.resources = argv[i + 1];
  if (args.resources.empty()) {
    auto found = engine::Resources::FindRoot(argv[0], app::product::kResourcesVariable);
    if (!found) {
      std::fprintf(stderr, "%s: no resources folder found; pass --resources DIR\n", tool);
      return std::nullopt;
    }
    args.resources = *found;
  }
  return args;
}

}  // namespace shotkit
