// The record of what the service stand-ins would have sent: one JSON object a line in call order
// with service, kind, the fields and the game time; a file for its owner only, appended to and
// never written through a symbolic link.
#include "engine/services/ServiceLog.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Scene.h"

namespace {

using engine::ServiceLog;

// Checks the log as lines in memory, compared as exact JSON text, and as a file that those lines
// are appended to. TempDir gives each file test a fresh directory and removes it at the end, and
// ReadAll reads a file back whole. The log takes its time from the scene's clock, so stepping the
// scene is what changes t.
class TempDir {
 public:
  TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "oiljet-servicelog-XXXXXX").string();
    // mkdtemp writes the unique name over the X characters in place, so it needs a writable string
    // and not a literal.
    path = mkdtemp(pattern.data());
  }
  ~TempDir() {
    // The overload with an error code does not throw for file errors; an exception leaving a
    // destructor would end the whole test program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ServiceLog, EachLineHoldsServiceKindTheFieldsInOrderAndTheGameTime) {
  engine::Scene scene;
  ServiceLog log(scene.time());
  log.Record("analytics", "initialize", {{"keysSet", false}});
  scene.Step(0.25f);
  // Decimal keeps the short form 0.1; a float widened to double would print as
  // 0.10000000149011612.
  log.Record("analytics", "design", {{"name", "Event:A"}, {"value", ServiceLog::Decimal(0.1f)}});
  log.Record("ads", "consentShown");
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_EQ(log.lines()[0],
            R"({"service":"analytics","kind":"initialize","keysSet":false,"t":0.0})");
  EXPECT_EQ(log.lines()[1],
            R"({"service":"analytics","kind":"design","name":"Event:A","value":0.1,"t":0.25})");
  EXPECT_EQ(log.lines()[2], R"({"service":"ads","kind":"consentShown","t":0.25})");
}

TEST(ServiceLog, TheFileIsAppendedForItsOwnerOnly) {
  TempDir dir;
  const auto file = dir.path / "analytics.jsonl";
  engine::Scene scene;
  {
    ServiceLog log(scene.time(), file);
    EXPECT_FALSE(std::filesystem::exists(file)) << "made with the first line";
    log.Record("ads", "initialize");
  }
  // A second log on the same path acts like a restart: its line must follow the first one, not
  // replace it.
  ServiceLog(scene.time(), file).Record("ads", "initialized");
  EXPECT_EQ(ReadAll(file),
            "{\"service\":\"ads\",\"kind\":\"initialize\",\"t\":0.0}\n"
            "{\"service\":\"ads\",\"kind\":\"initialized\",\"t\":0.0}\n");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // The mask removes the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(ServiceLog, ASymbolicLinkInItsPlaceIsNotFollowed) {
  TempDir dir;
  const auto target = dir.path / "elsewhere.txt";
  // The temporary stream closes at the end of the statement, so the text is on disk before the log
  // runs.
  std::ofstream(target) << "kept\n";
  const auto file = dir.path / "analytics.jsonl";
  std::filesystem::create_symlink(target, file);
  engine::Scene scene;
  ServiceLog log(scene.time(), file);
  log.Record("ads", "initialize");
  EXPECT_EQ(ReadAll(target), "kept\n");
}

}  // namespace
