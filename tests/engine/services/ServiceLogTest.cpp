// The record of what the service stand-ins would have sent: one JSON object a line in call order
// with service, kind, the fields and the game time; a file for its owner only, appended to and
// never written through a symbolic link.
#include "engine/services/ServiceLog.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace {

using engine::ServiceLog;

// Owns a new private folder for one test. Tests declare it before their logs, so it is destroyed
// after them and no log still has a file open when the folder goes.
class TempDir {
 public:
  TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "oiljet-servicelog-XXXXXX").string();
    // mkdtemp replaces the six X in place, hence the writable string, and creates the folder with
    // mode 0700. That mode matters, since a folder others may write to gets no record.
    path = mkdtemp(pattern.data());
  }
  ~TempDir() {
    // The overload with an error code does not throw, and an exception leaving a destructor would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

// A file that cannot be opened gives an empty string, so a missing file and an empty one look the
// same to the caller.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ServiceLog, EachLineHoldsServiceKindTheFieldsInOrderAndTheGameTime) {
  engine::Scene scene;
  ServiceLog log(scene.time());
  log.Record("analytics", "initialize", {{"keysSet", false}});
  // The log was built before this step, yet later lines carry 0.25, so it reads the clock at each
  // record. A quarter is exact in binary and prints without stray digits.
  scene.Step(0.25f);
  // Decimal keeps the float's short form; widened to a double it would print as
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
  // A second log on the same path stands for the next run of the game; it has to add to the first
  // line, not replace it.
  ServiceLog(scene.time(), file).Record("ads", "initialized");
  EXPECT_EQ(ReadAll(file),
            "{\"service\":\"ads\",\"kind\":\"initialize\",\"t\":0.0}\n"
            "{\"service\":\"ads\",\"kind\":\"initialized\",\"t\":0.0}\n");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // The mask leaves out the file type bits. 0600 lets the owner read and write and gives nobody
  // else access.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(ServiceLog, ASymbolicLinkInItsPlaceIsNotFollowed) {
  TempDir dir;
  const auto target = dir.path / "elsewhere.txt";
  std::ofstream(target) << "kept\n";
  const auto file = dir.path / "analytics.jsonl";
  std::filesystem::create_symlink(target, file);
  engine::Scene scene;
  ServiceLog log(scene.time(), file);
  log.Record("ads", "initialize");
  // The unchanged text rules out both an appended line and a truncation through the link.
  EXPECT_EQ(ReadAll(target), "kept\n");
}

// The lines of a file; each must be a whole JSON object.
std::vector<std::string> WholeLines(const std::filesystem::path& file) {
  const std::string text = ReadAll(file);
  // getline below returns an unfinished last line like any other, so the missing newline has to be
  // caught here. EXPECT is used because ASSERT cannot return from a function that yields a value.
  EXPECT_TRUE(text.empty() || text.back() == '\n') << "the file ends inside a line";
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    EXPECT_TRUE(nlohmann::json::accept(line)) << "a broken line: " << line;
    lines.push_back(line);
  }
  return lines;
}

TEST(ServiceLog, AFolderOthersMayWriteGetsNoRecord) {
  TempDir dir;
  // Opens up the private folder that TempDir made; permissions sets the mode directly, so the
  // umask does not weaken it.
  std::filesystem::permissions(dir.path, std::filesystem::perms(0777));
  const auto file = dir.path / "analytics.jsonl";
  engine::Scene scene;
  engine::LogCapture log;
  ServiceLog service(scene.time(), file);
  service.Record("ads", "initialize");
  service.Record("ads", "initialized");
  EXPECT_FALSE(std::filesystem::exists(file));
  // Two records were refused but only one warning is allowed, so a long session does not fill the
  // log with repeats.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST(ServiceLog, APartialLastLineLeftByACrashIsDroppedAndTheNextRunStartsOnANewLine) {
  TempDir dir;
  const auto file = dir.path / "analytics.jsonl";
  // The second line breaks off without a newline, so a plain append would join the next record to
  // it and spoil both.
  std::ofstream(file) << "{\"service\":\"ads\",\"kind\":\"a\",\"t\":0.0}\n{\"service\":\"ad";
  engine::Scene scene;
  ServiceLog(scene.time(), file).Record("ads", "b");
  EXPECT_EQ(ReadAll(file),
            "{\"service\":\"ads\",\"kind\":\"a\",\"t\":0.0}\n"
            "{\"service\":\"ads\",\"kind\":\"b\",\"t\":0.0}\n");
}

// A file-size limit makes the disk full in the middle of a line, in a child process.
TEST(ServiceLog, ALineThatMeetsAFullDiskIsCutOffAndWarnedOncePerSpell) {
  TempDir dir;
  const auto file = dir.path / "analytics.jsonl";
  const std::string line = R"({"service":"ads","kind":"abcdefgh","t":0.0})";  // 44 bytes + \n
  const pid_t child = ::fork();
  // The limit applies to a whole process, so a child takes it. The child ignores SIGXFSZ, which
  // would otherwise kill it, so that the write fails with an error instead. It leaves through
  // _exit, which runs no destructors, so the folder stays for the parent to read.
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered; the hard one stays, which is what allows the child to raise
    // it again.
    const rlim_t unlimited = limit.rlim_cur;
    // This makes 110 bytes. Two lines with their newlines end at byte 88, so the third gets 22
    // bytes in before the write fails and has to be cut back to 88.
    limit.rlim_cur = 45 * 2 + 20;  // two lines and part of a third
    ::setrlimit(RLIMIT_FSIZE, &limit);
    engine::LogCapture log;
    engine::Scene scene;
    ServiceLog service(scene.time(), file);
    for (int i = 0; i < 5; ++i)
      service.Record("ads", "abcdefgh");
    limit.rlim_cur = unlimited;  // room again
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Has to land directly after the second line, as the third in the file.
    service.Record("ads", "abcdefgh");
    ::_exit(log.Count(engine::LogLevel::Warning));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // The exit status carries the child's warning count: the third, fourth and fifth records all
  // fail, but they form one spell.
  EXPECT_EQ(WEXITSTATUS(status), 1) << "warnings";
  EXPECT_EQ(WholeLines(file), (std::vector<std::string>{line, line, line}));
}

TEST(ServiceLog, AFullFileIsRotatedToOneOlderFile) {
  TempDir dir;
  const auto file = dir.path / "analytics.jsonl";
  engine::Scene scene;
  {
    // A third line would pass 100 bytes, so the seven records fall into files as 0 and 1, 2 and 3,
    // 4 and 5, then 6 alone.
    ServiceLog service(scene.time(), file, 100);  // two 45-byte lines a file
    for (int i = 0; i < 7; ++i)
      service.Record("ads", "line" + std::to_string(i));
  }
  const auto old = std::filesystem::path(file.string() + ".1");
  EXPECT_EQ(WholeLines(old),
            (std::vector<std::string>{R"({"service":"ads","kind":"line4","t":0.0})",
                                      R"({"service":"ads","kind":"line5","t":0.0})"}));
  EXPECT_EQ(WholeLines(file),
            std::vector<std::string>{R"({"service":"ads","kind":"line6","t":0.0})"});
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".2"));
  // A new run on a full file rotates it before its first line.
  ServiceLog(scene.time(), file, 60).Record("ads", "next");
  EXPECT_EQ(WholeLines(file),
            std::vector<std::string>{R"({"service":"ads","kind":"next","t":0.0})"});
}

}  // namespace
