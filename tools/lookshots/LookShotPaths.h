// LookShotPaths: what every look-and-feel picture shares — where the pictures and the resources
// are, a game scene per picture with its record in its own folder, each written picture's path
// printed, and the record of a player past the first run.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <utility>

#include "data/store/PermanentStore.h"
#include "tools/shotkit/ShotSession.h"

namespace lookshots {

struct Out {
  std::filesystem::path dir;        // the pictures
  std::filesystem::path resources;  // the game's resources
  // A game scene keeping its record in its own folder under dir/data; each picture's path is
  // printed once it is written.
  shotkit::SessionSetup Setup(const char* name,
                              std::function<void(Store::PermanentStore&)> saved = nullptr,
                              shotkit::Frame frame = {}) const {
    return {.tool = "lookshots",
            .data = dir / "data" / name,
            .resources = resources,
            .frame = frame,
            .saved = std::move(saved),
            .onShot = [](const shotkit::Session&, const std::filesystem::path& file, bool written) {
              std::printf("%s%s\n", file.string().c_str(), written ? "" : "  (not written)");
            }};
  }
};

// A record past the first run, so that no tutorial or first-flight pause shows.
inline void PastTheFirstRun(Store::PermanentStore& store) {
  store.stats.jumpCountTotal = store.stats.jumpCompleteCountTotal = 1;
}

}  // namespace lookshots
