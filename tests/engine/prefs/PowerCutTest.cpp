// Power cuts during saves: the store's real save sequence on a disk in memory, cut after every
// system call and opened again in every state the disk may then be in. The store must open to
// the record of the last completed save or of the one under way, never to an empty or unreadable
// file, and never to one older than the last completed save.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/PowerCutFileSystem.h"

namespace {

using engine::PreferenceStore;
using testing_support::PowerCutFileSystem;

// One save of the sequence: the calls before it began and after it returned.
struct SaveSpan {
  int start;            // Calls() when Save was called
  int end;              // Calls() when it returned
  std::string version;  // the value it saved under "save"
};

// What a cut may find: the last completed save's value ("" before any), or the one under way.
struct Allowed {
  std::string completed;                // the last save that had returned
  std::optional<std::string> underWay;  // the save that had begun and not returned
};

Allowed AllowedAt(const std::vector<SaveSpan>& saves, int calls, const std::string& before) {
  Allowed allowed{before, std::nullopt};
  for (const SaveSpan& s : saves) {
    if (s.end <= calls)
      allowed.completed = s.version;
    else if (s.start < calls)
      allowed.underWay = s.version;
  }
  return allowed;
}

struct Scenario {
  const char* name;                 // what the sequence starts from
  PowerCutFileSystem::State disk;   // the disk before the first start
  std::string directory;            // the store's folder
  std::optional<std::string> kept;  // the unreadable file that may be moved aside
  std::string before;               // the value saved before the sequence, if any
};

TEST(PowerCut, EveryCutOpensToThePreviousOrTheNewRecordNeverOlderThanTheLastSave) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  const std::string unreadable = R"({"version": 1, "strings": {"save": )";
  const Scenario scenarios[] = {
      {"a first save into new folders", {{"/disk"}, {}}, "/disk/share/oiljet", std::nullopt, ""},
      {"a save after an unreadable file is moved aside",
       {{"/disk", "/disk/oiljet"}, {{"/disk/oiljet/prefs.json", unreadable}}},
       "/disk/oiljet",
       unreadable,
       ""},
      {"saves after a crash left a torn temporary file",
       {{"/disk", "/disk/oiljet"},
        {{"/disk/oiljet/prefs.json", R"({"version": 1, "strings": {"save": "v0"}})"},
         {"/disk/oiljet/prefs.json.tmp-1-1", R"({"version": 1, "str)"}}},
       "/disk/oiljet",
       std::nullopt,
       "v0"},
  };
  int cutPoints = 0;
  int states = 0;
  for (const Scenario& scenario : scenarios) {
    SCOPED_TRACE(scenario.name);
    auto disk = std::make_shared<PowerCutFileSystem>(scenario.disk);
    std::vector<SaveSpan> saves;
    {
      PreferenceStore store(scenario.directory, disk, engine::PrefsWriteMode::Synchronous);
      for (int i = 1; i <= 25; ++i) {
        const std::string version = "v" + std::to_string(i);
        store.SetString("save", version);
        store.SetString("pad", std::string(static_cast<size_t>(i * 97 % 400), 'x'));
        const int start = disk->Calls();
        store.Save();
        ASSERT_EQ(store.saveFailure(), "");
        saves.push_back({start, disk->Calls(), version});
      }
    }
    for (int calls = 0; calls <= disk->Calls(); ++calls) {
      const Allowed allowed = AllowedAt(saves, calls, scenario.before);
      const std::string after = calls == 0 ? "nothing" : disk->Journal()[calls - 1];
      ++cutPoints;
      for (const PowerCutFileSystem::State& state : disk->StatesAfterCut(calls)) {
        ++states;
        auto reopened = std::make_shared<PowerCutFileSystem>(state);
        PreferenceStore store(scenario.directory, reopened, engine::PrefsWriteMode::Synchronous);
        const std::string got = store.GetString("save");
        EXPECT_TRUE(got == allowed.completed || got == allowed.underWay)
            << "cut after call " << calls << " (" << after << "): opened to '" << got
            << "', the last completed save is '" << allowed.completed << "'";
        for (const auto& [path, bytes] : reopened->MovedAside())
          EXPECT_EQ(std::optional<std::string>(bytes), scenario.kept)
              << "cut after call " << calls << " (" << after << "): " << path
              << " was moved aside as unreadable";
      }
    }
  }
  std::cout << "power cuts: " << cutPoints << " cut points, " << states << " disk states\n";
  testing::Test::RecordProperty("cutPoints", cutPoints);
  testing::Test::RecordProperty("states", states);
  engine::Log::SetConsoleLevel(engine::LogLevel::Info);
}

}  // namespace
