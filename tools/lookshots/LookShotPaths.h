// LookShotPaths: what every look-and-feel picture shares — where the pictures and the resources
// are, a game scene per picture with its record in its own folder, each written picture's path
// printed; the records it starts from are ShotRecords'.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <utility>

#include "data/store/PermanentStore.h"
#include "tools/shotkit/ShotRecords.h"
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

using shotkit::PastTheFirstRun;

}  // namespace lookshots
