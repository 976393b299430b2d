/*
 * Checks that ReadWholeFile returns a file's bytes unchanged, and that a refused read gives an
 * error number, tells whether the path was opened and leaves the bytes empty. The fixture makes a
 * new temporary folder for each test, and the tests put their own files there.
 */
#include "engine/core/WholeFile.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class WholeFileTest : public testing::Test {
 protected:
  WholeFileTest() {
    std::string pattern = (fs::temp_directory_path() / "oiljet-wholefile-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so the pattern must be a mutable
    // string.
    dir_ = mkdtemp(pattern.data());
  }
  ~WholeFileTest() override {
    // With an error code, remove_all reports a failed cleanup there and does not throw a
    // filesystem error out of the destructor.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  fs::path dir_;  // a fresh folder for the test
};

TEST_F(WholeFileTest, ReadsEveryByteOfARegularFile) {
  // The explicit length 14 keeps the bytes after the embedded zero; with 200000 more the size is
  // 200014.
  const std::string bytes = std::string("line\r\n\0binary\xff", 14) + std::string(200000, 'x');
  // The temporary stream is closed at the end of this statement, so the data is written out before
  // the read.
  std::ofstream(dir_ / "file", std::ios::binary) << bytes;
  const engine::WholeFileRead read = engine::ReadWholeFile(dir_ / "file");
  EXPECT_TRUE(read.ok());
  EXPECT_EQ(read.bytes, bytes);
  EXPECT_EQ(read.size, 200014u);
}

TEST_F(WholeFileTest, NamesWhyAFileCannotBeRead) {
  std::ofstream(dir_ / "big", std::ios::binary) << std::string(11, 'x');
  ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  struct Case {
    const char* name;
    std::uintmax_t limit;
    int error;
    bool opened;
  };
  for (const Case& c : {Case{"missing", 100, ENOENT, false}, Case{".", 100, EISDIR, true},
                        Case{"fifo", 100, EINVAL, true}, Case{"big", 10, EFBIG, true}}) {
    // The FIFO has no writer: a blocking open would hang here.
    const engine::WholeFileRead read = engine::ReadWholeFile(dir_ / c.name, c.limit);
    EXPECT_FALSE(read.ok()) << c.name;
    EXPECT_EQ(read.error, c.error) << c.name;
    EXPECT_EQ(read.opened, c.opened) << c.name;
    EXPECT_EQ(read.bytes, "") << c.name;
  }
  EXPECT_EQ(engine::ReadWholeFile(dir_ / "big", 10).size, 11u) << "the size that was too large";
  EXPECT_TRUE(engine::ReadWholeFile(dir_ / "big", 11).ok()) << "the limit itself is allowed";
}

}  // namespace
