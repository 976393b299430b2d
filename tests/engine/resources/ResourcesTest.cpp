/*
 * Checks how game resource names become files below a root folder, and how that root is found.
 * Each test gets an empty temporary root, fills it through Write and questions a Resources object
 * built on it. Resolve maps a name to a path, while LoadText, TryLoadText and FindAudio try one
 * extension after another until a file is there. FindRoot is called without an object, since its
 * result is what a Resources would be built on.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Errors.h"
#include "engine/resources/InvalidResourcePathException.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A fresh resource root under the system temp folder, removed afterwards.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    root_ = fs::temp_directory_path() /
            ("oiljet-resources-" + std::to_string(::getpid()) + "-" + info->name());
    // An earlier run that was killed may have left a folder under the same process id.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Makes the parent folders first, because ofstream does not create them. The temporary stream
  // closes at the end of its statement, so the text is on disk before the test reads it.
  void Write(const fs::path& relative, const std::string& text) {
    fs::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative) << text;
  }

  fs::path root_;  // the test's resource root
};

struct Mapping {
  const char* resourcePath;  // as the game names it
  const char* extension;     // asked for
  const char* file;          // relative to the root
};

TEST_F(ResourcesTest, MapsResourcePathsToFiles) {
  // In the first case the leading TextAssets is dropped, Master becomes master and the file name
  // keeps its case. A lone "TextAssets" is a file name, not a folder, and stays. An extension
  // given without its dot gets one, and an empty one adds nothing.
  const Mapping cases[] = {
      {"TextAssets/Master/stages", ".json", "master/stages.json"},
      {"TextAssets/Master/playerShopTargets", "json", "master/playerShopTargets.json"},
      {"Sounds/se/grade_up", ".wav", "sounds/se/grade_up.wav"},
      {"Sounds/BGM/Main", ".ogg", "sounds/bgm/Main.ogg"},
      {"LumbraPublishing/GameAnalyticsSettings", ".json",
       "lumbrapublishing/GameAnalyticsSettings.json"},
      {"TextAssets", ".txt", "TextAssets.txt"},
      {"Readme", "", "Readme"},
  };
  // No file has been written, so Resolve has to answer without looking at the disk.
  const Resources resources(root_);
  for (const auto& c : cases)
    EXPECT_EQ(resources.Resolve(c.resourcePath, c.extension), root_ / c.file) << c.resourcePath;
}

TEST_F(ResourcesTest, LoadsTextTryingJsonThenTxt) {
  Write("master/stages.json", R"({"payload":[]})");
  // Both extensions exist for this name, so reading "ignored" would mean that the order was
  // reversed.
  Write("master/stages.txt", "ignored");
  Write("master/notes.txt", "plain");
  const Resources resources(root_);
  EXPECT_EQ(resources.LoadText("TextAssets/Master/stages"), R"({"payload":[]})");
  EXPECT_EQ(resources.LoadText("TextAssets/Master/notes"), "plain");
  // Absence is an empty result here, whereas LoadText throws for it.
  EXPECT_EQ(resources.TryLoadText("TextAssets/Master/absent"), std::nullopt);
}

TEST_F(ResourcesTest, FindsAudioTryingWavThenOgg) {
  // Only "a" has both formats and must give the wav; "b" has to fall through to the ogg.
  Write("sounds/se/a.wav", "w");
  Write("sounds/se/a.ogg", "o");
  Write("sounds/se/b.ogg", "o");
  const Resources resources(root_);
  EXPECT_EQ(resources.FindAudio("Sounds/se/a"), root_ / "sounds/se/a.wav");
  EXPECT_EQ(resources.FindAudio("Sounds/se/b"), root_ / "sounds/se/b.ogg");
  EXPECT_EQ(resources.FindAudio("Sounds/se/c"), std::nullopt);
}

TEST_F(ResourcesTest, MissingOrUnreadableTextNamesThePath) {
  fs::create_directories(root_ / "master/broken.json");  // a folder where a file should be
  const Resources resources(root_);
  try {
    resources.LoadText("TextAssets/Master/stages");
    FAIL() << "no error";
  } catch (const ResourceNotFoundException& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("\"TextAssets/Master/stages\""), std::string::npos) << message;
    // The message has to list every file tried, not only the name asked for.
    EXPECT_NE(message.find((root_ / "master/stages.json").string()), std::string::npos) << message;
    EXPECT_NE(message.find((root_ / "master/stages.txt").string()), std::string::npos) << message;
  }
  try {
    // Even the Try form throws here: an empty result means that nothing is there, not that
    // something is there and cannot be read.
    resources.TryLoadText("TextAssets/Master/broken");
    FAIL() << "no error";
  } catch (const ResourceNotFoundException& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("TextAssets/Master/broken"), std::string::npos) << message;
    EXPECT_NE(message.find("directory"), std::string::npos) << message;
  }
}

TEST_F(ResourcesTest, RejectsUnsafePaths) {
  Write("secret.json", "{}");  // reachable only through an unsafe path from root_/master
  const Resources resources(root_ / "master");
  // The explicit length 3 keeps the zero byte inside the last string; built from a plain literal
  // it would end after "a" and be a valid name.
  const std::string unsafe[] = {
      "",    "/etc/passwd", "TextAssets/../secret", "..", "a//b", "a/", "a\\b",
      "./a", "Master/./x",  std::string("a\0b", 3)};
  for (const auto& path : unsafe) {
    EXPECT_THROW(resources.LoadText(path), InvalidResourcePathException) << path;
    EXPECT_THROW(resources.FindAudio(path), InvalidResourcePathException) << path;
    EXPECT_THROW(resources.Resolve(path, ".json"), InvalidResourcePathException) << path;
  }
  // The loop has already asserted that this name throws, so only the message is looked at here.
  try {
    resources.LoadText("TextAssets/../secret");
  } catch (const InvalidResourcePathException& e) {
    EXPECT_NE(std::string(e.what()).find("TextAssets/../secret"), std::string::npos);
  }
}

TEST_F(ResourcesTest, FindRootWalksUpFromTheExecutableThenTriesTheEnvironment) {
  fs::create_directories(root_ / "repo/resources/master");
  fs::create_directories(root_ / "repo/build/release/app");
  // The executable itself is never created; its path is only a starting point. The search climbs
  // from app through release and build to repo, which holds the resources folder.
  EXPECT_EQ(
      Resources::FindRoot((root_ / "repo/build/release/app/oiljet").string(), "OILJET_RESOURCES"),
      root_ / "repo/resources");

  // No resources folder is made above this one, so the search has to fall back on the environment
  // variable, which names the root itself and not its parent.
  fs::create_directories(root_ / "elsewhere/bin");
  fs::create_directories(root_ / "installed/master");
  ::setenv("OILJET_RESOURCES", (root_ / "installed").c_str(), 1);
  EXPECT_EQ(Resources::FindRoot((root_ / "elsewhere/bin/oiljet").string(), "OILJET_RESOURCES"),
            root_ / "installed");
  ::unsetenv("OILJET_RESOURCES");
  // With the variable gone both ways fail, and the result is empty rather than an error.
  EXPECT_EQ(Resources::FindRoot((root_ / "elsewhere/bin/oiljet").string(), "OILJET_RESOURCES"),
            std::nullopt);
}

}  // namespace
}  // namespace engine
