/*
 * Exercises PreferenceStore on a real folder: values are set in memory, saved, and read back by a
 * second store opened on the same path. The fixture hands each test its own folder path and clears
 * it before and after. To hold, fail or observe a step of a save, a test passes the store its own
 * PrefsFileSystem, either one in memory or a subclass of PosixPrefsFileSystem that overrides
 * protected steps and forwards to the real ones. Without Synchronous mode a test must call
 * WaitForPendingWrites, or destroy the store, before it looks at the file. A LogCapture has to be
 * declared before the store whose start-up messages it should see.
 */
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"
#include "engine/prefs/PosixPrefsFileSystem.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Keeps only the bytes of the result, so a read problem can show only through the text the caller
// compares or parses.
std::string ReadAll(const fs::path& file) {
  return engine::ReadWholeFile(file).bytes;
}

// The stream is a temporary, so the text is flushed and the file closed before the function
// returns. Existing content is replaced. Errors go unreported, and a missing folder means nothing
// is written, so callers create dir_ first.
void WriteAll(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// A fresh data folder under the system temp folder, removed afterwards.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  // The process id and the test name keep runs that overlap apart, as in
  // "oiljet-prefs-4711-SetGetHasAndDelete". Clearing the path first covers a folder left by a
  // killed run whose process id came round again. The folder is not created here: the store makes
  // it, and tests that plant files have to create it themselves.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("oiljet-prefs-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path file() const { return dir_ / "prefs.json"; }
  // The names of the save's temporary files in the folder, sorted.
  std::vector<std::string> TempFiles() const {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code passed in, a folder that does not exist yields an empty range instead of
    // an exception, so the result is simply no names.
    for (const auto& entry : fs::directory_iterator(dir_, ec))
      if (entry.path().filename().string().starts_with("prefs.json.tmp"))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order; sorting makes the list comparable with a fixed
    // vector.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;  // the store's folder
};

// Works on memory alone, with no Save. A key holds one value of one kind: asking for the other
// kind gives the caller's default rather than a conversion, and setting the other kind drops the
// old value.
TEST_F(PreferenceStoreTest, SetGetHasAndDelete) {
  PreferenceStore store(dir_);
  EXPECT_TRUE(fs::is_directory(dir_));
  EXPECT_EQ(store.filePath(), file());
  EXPECT_EQ(store.GetString("absent", "dflt"), "dflt");
  EXPECT_EQ(store.GetFloat("absent", 2.5f), 2.5f);

  store.SetString("s", "text");
  store.SetFloat("f", 1.25f);
  EXPECT_TRUE(store.HasKey("s"));
  EXPECT_EQ(store.GetString("s"), "text");
  EXPECT_EQ(store.GetFloat("f"), 1.25f);
  EXPECT_EQ(store.GetFloat("s", -1), -1) << "a string key has no float";
  EXPECT_EQ(store.GetString("f", "none"), "none") << "a float key has no string";

  store.SetFloat("s", 3);  // setting the other kind replaces the value
  EXPECT_EQ(store.GetFloat("s"), 3);
  EXPECT_EQ(store.GetString("s", "gone"), "gone");

  store.DeleteKey("s");
  // Deleting a key that was never set must be harmless and leave the other keys alone.
  store.DeleteKey("never");
  EXPECT_FALSE(store.HasKey("s"));
  EXPECT_TRUE(store.HasKey("f"));
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("f"));
}

TEST_F(PreferenceStoreTest, SavedValuesSurviveARestartInBothModes) {
  for (const auto mode : {PrefsWriteMode::Background, PrefsWriteMode::Synchronous}) {
    // Both modes use the same folder, so the second round must not find the file of the first.
    fs::remove_all(dir_);
    {
      PreferenceStore store(dir_, nullptr, mode);
      store.SetString("PermanentStore", R"({"stageIndex":3})");
      store.SetFloat("DebugTimer__TotalTime", 12.5f);
      store.SetString("unsaved", "x");
      EXPECT_FALSE(fs::exists(file())) << "Set alone does not write";
      // Removed before Save, so this key must not reach the file either.
      store.DeleteKey("unsaved");
      store.Save();
      // Set after the last Save: the destructor completes a write already asked for but must not
      // start one for newer changes, which the reopened store checks through HasKey.
      store.SetString("after", "not saved");
    }  // the destructor finishes the pending write
    PreferenceStore reopened(dir_, nullptr, mode);
    EXPECT_EQ(reopened.GetString("PermanentStore"), R"({"stageIndex":3})");
    EXPECT_EQ(reopened.GetFloat("DebugTimer__TotalTime"), 12.5f);
    EXPECT_FALSE(reopened.HasKey("after"));
    EXPECT_EQ(TempFiles(), std::vector<std::string>{});
    // These checks pin the layout of the file itself, which a round trip through the store alone
    // would not notice changing.
    const std::string text = ReadAll(file());
    EXPECT_NE(text.find(R"("version": 1)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("DebugTimer__TotalTime": 12.5)"), std::string::npos) << text;
  }
}

// Every string serves as its own key as well as its value, so escaping is tested on both sides of
// the JSON pair, including the empty key.
TEST_F(PreferenceStoreTest, AwkwardValuesRoundTripExactly) {
  // The string with a zero byte is built with an explicit length of 10 (3 letters, the zero, 4
  // letters, 2 control bytes); without it the constructor would stop after "nul".
  const std::string strings[] = {"", "quote \" backslash \\ slash /", "lines\n\r\ttabs\b\f",
                                 std::string("nul\0byte\x01\x1f", 10), "日本語 ✓ \xF0\x9F\x9A\x80"};
  // Chosen for what a decimal text easily loses: the sign of zero, the last bits of 0.1 and 1/3,
  // the ends of the range, and the infinities, for which JSON has no number.
  const float floats[] = {0.1f,
                          -0.0f,
                          1.0f / 3.0f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  {
    PreferenceStore store(dir_);
    for (std::size_t i = 0; i < std::size(strings); ++i)
      store.SetString(strings[i], strings[i]);
    for (std::size_t i = 0; i < std::size(floats); ++i)
      store.SetFloat("f" + std::to_string(i), floats[i]);
    // Kept out of the array because its bits are not promised to survive; only that it comes back
    // as a NaN is checked.
    store.SetFloat("nan", std::nanf(""));
    store.Save();
  }
  PreferenceStore reopened(dir_);
  for (const auto& s : strings)
    EXPECT_EQ(reopened.GetString(s, "missing"), s);
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    const float back = reopened.GetFloat("f" + std::to_string(i), 42);
    // Compares bits because == treats -0.0f and 0.0f as equal and would miss a lost sign. The
    // default of 42 matches none of the values, so a missing key fails here too.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(floats[i]))
        << floats[i];
  }
  EXPECT_TRUE(std::isnan(reopened.GetFloat("nan")));
}

TEST_F(PreferenceStoreTest, InvalidUtf8IsReplacedSoTheFileStaysReadable) {
  {
    LogCapture cap;
    PreferenceStore store(dir_);
    // Five bytes sequences of trouble in one string: FF can never occur, C3 lacks its second byte,
    // and ED A0 80 encodes a surrogate. The replacement goes byte by byte for the last, giving two
    // marks before " end " and three after it.
    store.SetString("k", "ok \xFF\xC3 end \xED\xA0\x80");
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "not valid UTF-8"));
    store.Save();
  }
  LogCapture cap;
  PreferenceStore reopened(dir_);
  EXPECT_EQ(cap.Count(LogLevel::Warning), 0) << "the file was readable";
  EXPECT_EQ(reopened.GetString("k"),
            "ok \xEF\xBF\xBD\xEF\xBF\xBD end \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

// A reader thread parses the file over and over while the store replaces it. Each read must be a
// complete JSON text, whichever save it belongs to.
TEST_F(PreferenceStoreTest, ConcurrentReaderNeverSeesATornFile) {
  PreferenceStore store(dir_);
  const std::string filler(20'000, 'x');
  store.SetString("value", "0" + filler);
  store.Save();
  // The file must exist before the reader starts, since a read that yields no text is not valid
  // JSON and would be counted as torn.
  store.WaitForPendingWrites();

  std::atomic<bool> stop{false};
  std::atomic<int> reads{0};
  std::atomic<int> torn{0};
  std::thread reader([&] {
    // The second condition guarantees at least one read even if the thread is first scheduled
    // after stop is set; otherwise zero torn files could mean zero reads.
    while (!stop.load() || reads.load() == 0) {
      if (!nlohmann::json::accept(ReadAll(file()))) torn.fetch_add(1);
      reads.fetch_add(1);
    }
  });
  constexpr int kSaves = 100;
  for (int i = 1; i <= kSaves; ++i) {
    // The length changes with every save, from 10,030 filler bytes at i = 1 to 13,000 at i = 100,
    // within the 20,000 available. Texts of differing length make a partly written or partly
    // overwritten file fail to parse.
    store.SetString("value", std::to_string(i) + filler.substr(0, 10'000 + i * 30));
    store.Save();
    // Let the reader finish one more read while this save is being written.
    const int seen = reads.load();
    // Waits until the read count moves, which ties the loop to the reader's pace so that the saves
    // are spread over many reads. The reader is stopped only after this loop, so the wait always
    // ends.
    while (reads.load() == seen)
      std::this_thread::yield();
  }
  // Finish the writes before stopping the reader, so that it is still reading during the last
  // replacement.
  store.WaitForPendingWrites();
  stop = true;
  reader.join();

  EXPECT_EQ(torn.load(), 0) << "of " << reads.load() << " reads";
  EXPECT_EQ(store.failedWrites(), 0);
  PreferenceStore reopened(dir_);
  // The "x" after the number matters: it makes the prefix "100x", which no other save in the loop
  // produces.
  EXPECT_TRUE(reopened.GetString("value").starts_with(std::to_string(kSaves) + "x"))
      << "the newest save is the one on disk";
}

// A file system held in memory whose writes wait at a gate, to see which texts get written.
class GatedFileSystem : public PrefsFileSystem {
 public:
  // Nothing touches a disk here: reads, moves and folder creation return default results, and only
  // the texts handed to WriteAndReplace are kept.
  PrefsReadResult ReadFile(const fs::path&) override { return {}; }
  // Announces the write, then blocks the calling thread until Open. The wait releases the mutex,
  // so the test thread can meanwhile enter the other methods. A store in Synchronous mode would
  // block its own test here.
  PrefsIoResult WriteAndReplace(const fs::path&, std::string_view text) override {
    std::unique_lock lock(mutex_);
    ++started_;
    changed_.notify_all();
    // The gate is never closed again, so writes that begin after Open pass straight through.
    changed_.wait(lock, [&] { return open_; });
    written_.emplace_back(text);
    return {};
  }
  PrefsMoveResult MoveAside(const fs::path&) override { return {}; }
  PrefsIoResult CreateDirectories(const fs::path&) override { return {}; }

  // Returns at once if the count was already reached, so it does not matter whether the write or
  // this call comes first.
  void WaitForStartedWrites(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return started_ >= count; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  // Returns a copy made under the lock, so the caller can examine it while writes go on.
  std::vector<std::string> Written() {
    std::lock_guard lock(mutex_);
    return written_;
  }

 private:
  std::mutex mutex_;                  // guards the fields below
  std::condition_variable changed_;   // signals starts and the gate opening
  bool open_ = false;                 // writes may finish
  int started_ = 0;                   // writes begun
  std::vector<std::string> written_;  // texts written, in order
};

// With one write held at the gate, two more saves are made. Only the newer may be written
// afterwards: the waiting text is replaced, not queued.
TEST_F(PreferenceStoreTest, SavesKeepTheirOrderAndANewerTextReplacesOneNotStarted) {
  auto gated = std::make_shared<GatedFileSystem>();
  PreferenceStore store(dir_, gated);
  store.SetString("k", "first");
  store.Save();
  // Without this wait the first text might not have been picked up yet, and the later saves could
  // replace it as well, leaving one text instead of two.
  gated->WaitForStartedWrites(1);  // the first write is under way and held at the gate
  store.SetString("k", "second");
  store.Save();
  store.SetString("k", "third");
  store.Save();  // replaces "second", which has not started
  gated->Open();
  store.WaitForPendingWrites();

  const auto written = gated->Written();
  ASSERT_EQ(written.size(), 2u);
  EXPECT_NE(written[0].find("first"), std::string::npos);
  EXPECT_NE(written[1].find("third"), std::string::npos);
}

// The real file system, made to fail one step of a save with EIO.
class FaultyFileSystem : public PosixPrefsFileSystem {
 public:
  enum class Step { None, Open, Write, Sync, Rename, SyncFolder };
  // Atomic because the test thread sets it while the store's background writer may read it. It
  // stays in force until changed, so every later save fails at that step too.
  std::atomic<Step> failAt{Step::None};  // the step that fails next

 protected:
  // Steps report an errno value rather than throwing, so returning EIO is enough to imitate a disk
  // error without touching the disk.
  int CreateExclusive(const fs::path& f, int& fd) override {
    return failAt == Step::Open ? EIO : PosixPrefsFileSystem::CreateExclusive(f, fd);
  }
  int WriteAll(int fd, std::string_view text) override {
    if (failAt != Step::Write) return PosixPrefsFileSystem::WriteAll(fd, text);
    // Half the text really goes to the descriptor, so the clean-up after the failure has an
    // existing, incomplete file to remove.
    PosixPrefsFileSystem::WriteAll(fd, text.substr(0, text.size() / 2));  // a torn temp file
    return EIO;
  }
  int SyncFile(int fd) override {
    return failAt == Step::Sync ? EIO : PosixPrefsFileSystem::SyncFile(fd);
  }
  int Rename(const fs::path& from, const fs::path& to) override {
    return failAt == Step::Rename ? EIO : PosixPrefsFileSystem::Rename(from, to);
  }
  // Called for the parents of newly made folders too, so failAt must still be None while the store
  // creates its folder if only the save is meant to fail.
  int SyncDirectory(const fs::path& d) override {
    return failAt == Step::SyncFolder ? EIO : PosixPrefsFileSystem::SyncDirectory(d);
  }
};

// Runs a good save, a save failing at one step, and a good save again, once for each step.
// Whatever fails, no temporary file may remain and the store must stay usable.
TEST_F(PreferenceStoreTest, AFailedWriteKeepsThePreviousFileAndTheNextSaveRetries) {
  struct Case {
    FaultyFileSystem::Step step;  // where the save fails
    bool replaced;                // the new file is already in place when the step fails
  };
  const Case cases[] = {{FaultyFileSystem::Step::Open, false},
                        {FaultyFileSystem::Step::Write, false},
                        {FaultyFileSystem::Step::Sync, false},
                        {FaultyFileSystem::Step::Rename, false},
                        {FaultyFileSystem::Step::SyncFolder, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    fs::remove_all(dir_);
    auto faulty = std::make_shared<FaultyFileSystem>();
    PreferenceStore store(dir_, faulty);
    store.SetString("k", "old");
    store.Save();
    store.WaitForPendingWrites();
    const std::string before = ReadAll(file());

    LogCapture cap;
    // Set only after the first save has finished; earlier, the background write of "old" could be
    // the one that fails.
    faulty->failAt = c.step;
    store.SetString("k", "new");
    store.Save();
    store.WaitForPendingWrites();
    EXPECT_EQ(store.failedWrites(), 1);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, file().string()));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, std::strerror(EIO)));
    EXPECT_NE(store.saveFailure().find(std::strerror(EIO)), std::string::npos)
        << store.saveFailure();
    EXPECT_EQ(TempFiles(), std::vector<std::string>{});
    // When syncing the folder fails, the rename has already happened, so the file holds the new
    // text and comparing it with the old would be wrong.
    if (!c.replaced) {
      EXPECT_EQ(ReadAll(file()), before);
    }

    faulty->failAt = FaultyFileSystem::Step::None;
    // No value is set again: the failed save must not have dropped "new" from memory, and Save
    // must write it once more.
    store.Save();
    store.WaitForPendingWrites();
    // The count is a running total that success does not reset, while saveFailure describes only
    // the latest write and becomes empty.
    EXPECT_EQ(store.failedWrites(), 1);
    EXPECT_EQ(store.saveFailure(), "") << "the latest write worked";
    EXPECT_EQ(PreferenceStore(dir_).GetString("k"), "new");
  }
}

// The first failure after a working save is logged and those that follow are only counted. A
// successful write ends the spell, so the next failure is logged again.
TEST_F(PreferenceStoreTest, FailedSavesAreLoggedOncePerSpellOfFailures) {
  auto faulty = std::make_shared<FaultyFileSystem>();
  PreferenceStore store(dir_, faulty, PrefsWriteMode::Synchronous);
  LogCapture cap;
  // Synchronous mode makes each Save finish before the step changes. Nothing is ever set, yet each
  // call still attempts a write, as the total shows.
  const auto saves = [&](FaultyFileSystem::Step step, int count) {
    faulty->failAt = step;
    for (int i = 0; i < count; ++i)
      store.Save();
  };
  saves(FaultyFileSystem::Step::Sync, 5);
  EXPECT_EQ(cap.Count(LogLevel::Error), 1);
  saves(FaultyFileSystem::Step::None, 2);
  saves(FaultyFileSystem::Step::Rename, 3);
  EXPECT_EQ(cap.Count(LogLevel::Error), 2) << "a new spell is logged again";
  // Five failed syncs and three failed renames; the two good saves between them add nothing.
  EXPECT_EQ(store.failedWrites(), 8);
}

// One bad part rejects the whole file, which is then renamed, byte for byte, to the first free
// "prefs.json.corrupt-N". The store starts empty and can save normally afterwards.
TEST_F(PreferenceStoreTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  const std::string valid = R"({"version": 1, "strings": {"k": "v"}, "floats": {"f": 1}})";
  // Three kinds of trouble: text that is not complete JSON, JSON of the wrong shape or version,
  // and numbers too large to represent. Several contain a usable "k", so loading only the good
  // parts would be noticed.
  const std::string unreadable[] = {
      "not json",
      "",
      valid.substr(0, valid.size() / 2),
      "[]",
      R"({"strings": {"k": "v"}})",
      R"({"version": 2, "strings": {}})",
      R"({"version": 1, "strings": ["k"]})",
      R"({"version": 1, "strings": {"k": 5}})",
      R"({"version": 1, "floats": {"f": "1"}})",
      R"({"version":1e400})",  // beyond a double: the parser's out_of_range, not parse_error
      R"({"version": 1, "floats": {"f": 1e400}})",
      R"({"version": 1, "floats": {"f": -1e400}})",
  };
  for (const auto& text : unreadable) {
    SCOPED_TRACE(text);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    WriteAll(file(), text);
    // Takes the first number in advance, so the bad file has to go to corrupt-2.
    WriteAll(dir_ / "prefs.json.corrupt-1", "an older one");

    LogCapture cap;
    PreferenceStore store(dir_);
    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(ReadAll(dir_ / "prefs.json.corrupt-1"), "an older one") << "never overwritten";
    EXPECT_EQ(ReadAll(dir_ / "prefs.json.corrupt-2"), text);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, file().string()));
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, (dir_ / "prefs.json.corrupt-2").string()));
    EXPECT_FALSE(cap.Contains(LogLevel::Warning, "json.exception")) << "in our own words";

    store.SetString("k", "fresh");
    store.Save();
    store.WaitForPendingWrites();
    EXPECT_EQ(PreferenceStore(dir_).GetString("k"), "fresh");
  }
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeReadIsMovedAsideToo) {
  fs::create_directories(file());  // a folder where the file should be: reading fails
  LogCapture cap;
  PreferenceStore store(dir_);
  // The move aside works on a folder as well, which frees the name so that the save below can put
  // a regular file there.
  EXPECT_TRUE(fs::is_directory(dir_ / "prefs.json.corrupt-1"));
  EXPECT_TRUE(cap.Contains(LogLevel::Warning, std::strerror(EISDIR)));
  store.SetString("k", "v");
  store.Save();
  store.WaitForPendingWrites();
  EXPECT_EQ(store.failedWrites(), 0);
}

// Extra keys at the top level are no reason to reject the file: it loads silently and stays where
// it is.
TEST_F(PreferenceStoreTest, UnknownKeysInAValidFileAreIgnored) {
  fs::create_directories(dir_);
  WriteAll(file(), R"({"version": 1, "comment": "hi", "strings": {"k": "v"}, "extra": [1]})");
  LogCapture cap;
  PreferenceStore store(dir_);
  EXPECT_EQ(store.GetString("k"), "v");
  EXPECT_EQ(cap.Count(LogLevel::Warning), 0);
  EXPECT_TRUE(fs::exists(file()));
}

TEST_F(PreferenceStoreTest, AnUnusableFolderLogsAndCountsFailedSaves) {
  fs::create_directories(dir_);
  WriteAll(dir_ / "plain-file", "x");
  LogCapture cap;
  // No folder can be made beneath a plain file, whoever runs the test; a folder closed by its
  // permissions would not stop root.
  PreferenceStore store(dir_ / "plain-file" / "data", nullptr, PrefsWriteMode::Synchronous);
  EXPECT_TRUE(cap.Contains(LogLevel::Error, "plain-file"));
  store.SetString("k", "v");
  store.Save();
  EXPECT_EQ(store.failedWrites(), 1);
  EXPECT_EQ(store.GetString("k"), "v") << "memory keeps the value";
}

// The three files put a text of about 1 MiB where the parser or the store is likely to quote it:
// in an unfinished string, a number and a key. The warning must shorten each.
TEST_F(PreferenceStoreTest, AWarningQuotesAtMostAnExcerptOfTheFile) {
  struct Case {
    std::string text;   // the file
    std::string quote;  // the start of what the warning quotes from it
  };
  const std::string as(1 << 20, 'a');
  const std::string zeros(1 << 20, '0');
  const Case cases[] = {
      {R"({"version": 1, "strings": {"k": ")" + as, "\"aaaa"},         // truncated inside a string
      {R"({"version": 1, "floats": {"f": 1)" + zeros + "}}", "1000"},  // a million digits
      {R"({"version": 1, "strings": {")" + as + R"(": 5}})", "\"aaaa"},  // a huge key
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quote);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    WriteAll(file(), c.text);
    LogCapture cap;
    PreferenceStore store(dir_);
    // Exactly one warning, so the last entry captured below is the one to examine.
    ASSERT_EQ(cap.Count(LogLevel::Warning), 1);
    const std::string& message = cap.Entries().back().message;
    EXPECT_TRUE(fs::exists(dir_ / "prefs.json.corrupt-1"));
    // The quote is cut to 80 bytes, ending in "...".
    const auto at = message.find(c.quote);
    ASSERT_NE(at, std::string::npos) << message.substr(0, 300);
    const auto end = message.find("...", at);
    ASSERT_NE(end, std::string::npos) << message.substr(0, 300);
    // Counts from the first quoted byte through the closing dots.
    EXPECT_LE(end + 3 - at, 81u) << message.substr(0, 300);
    // Besides it: the two paths and a few words.
    EXPECT_LT(message.size(), 2 * file().string().size() + 400) << message.substr(0, 500);
  }
}

// The limit is inclusive: 16,777,216 bytes still load, one byte more does not. Both files are
// valid JSON, so only the size can decide.
TEST_F(PreferenceStoreTest, AFileBeyondSixteenMebibytesIsMovedAsideUnread) {
  struct Case {
    std::size_t bytes;  // the file's size
    bool loads;         // read as usual
  };
  const Case cases[] = {{16u << 20, true}, {(16u << 20) + 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const std::string head = R"({"version": 1, "strings": {"k": ")";
    const std::string tail = "\"}}";
    // The padding makes up the exact size: the head has 33 bytes and the tail 3, so the smaller
    // file gets 16,777,216 - 36 = 16,777,180 of them.
    WriteAll(file(), head + std::string(c.bytes - head.size() - tail.size(), 'x') + tail);
    ASSERT_EQ(fs::file_size(file()), c.bytes);
    LogCapture cap;
    PreferenceStore store(dir_);
    EXPECT_EQ(store.HasKey("k"), c.loads);
    EXPECT_EQ(fs::exists(dir_ / "prefs.json.corrupt-1"), !c.loads);
    EXPECT_EQ(cap.Contains(LogLevel::Warning, "16 MiB"), !c.loads);
  }
}

// The limit applies to saving as well; a larger file would be written only to be moved aside at
// the next start.
TEST_F(PreferenceStoreTest, SavingMoreThanSixteenMebibytesFailsAndKeepsTheFile) {
  PreferenceStore store(dir_, nullptr, PrefsWriteMode::Synchronous);
  store.SetString("k", "small");
  store.Save();
  const std::string before = ReadAll(file());
  LogCapture cap;
  // The value alone fills the 16 MiB, so the key and the JSON around it push the text over.
  store.SetString("k", std::string(16u << 20, 'x'));
  store.Save();
  EXPECT_EQ(store.failedWrites(), 1);
  EXPECT_NE(store.saveFailure().find("16 MiB"), std::string::npos) << store.saveFailure();
  EXPECT_EQ(ReadAll(file()), before);
}

// Saved progress is the player's own: the folder 0700 and the file 0600 whatever the umask;
// parent folders made on the way get the usual 0755 (less the umask).
TEST_F(PreferenceStoreTest, TheFolderAndTheFileAreForTheOwnerOnly) {
  struct Case {
    mode_t umask;       // the process's umask
    fs::perms parents;  // what the parents made on the way get
  };
  // The parents get 0755 with the umask's bits removed: 022 and 0 take nothing from it, 077 leaves
  // 0700. A umask of 0 shows that the store's own folder and file do not depend on it for their
  // narrower modes.
  const Case cases[] = {{022, fs::perms(0755)}, {0, fs::perms(0755)}, {077, fs::perms(0700)}};
  const auto permissions = [](const fs::path& p) {
    return fs::status(p).permissions() & fs::perms::mask;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.umask);
    fs::remove_all(dir_);
    const fs::path data = dir_ / "share" / "oiljet";
    // The umask belongs to the whole process, so it is put back after the store is gone, before
    // the checks and the next case.
    const mode_t saved = ::umask(c.umask);
    {
      // Appending "" gives the path a trailing slash; the last folder must still be recognised as
      // the store's own and get 0700, not a parent's mode.
      PreferenceStore store(data / "", nullptr, PrefsWriteMode::Synchronous);
      store.SetString("k", "v");
      store.Save();
      // A temp file an older build left behind keeps its mode when it is reused.
      WriteAll(data / "prefs.json.tmp", "stale");
      fs::permissions(data / "prefs.json.tmp", fs::perms(0644));
      store.Save();
    }
    ::umask(saved);
    EXPECT_EQ(permissions(dir_), c.parents);
    EXPECT_EQ(permissions(dir_ / "share"), c.parents);
    EXPECT_EQ(permissions(data), fs::perms(0700));
    EXPECT_EQ(permissions(data / "prefs.json"), fs::perms(0600));
  }
}

// The real file system, with a link planted at each temporary name just before the save creates
// it, as another user racing the save would.
class RacedFileSystem : public PosixPrefsFileSystem {
 public:
  fs::path victim;                // where each planted link points
  std::vector<fs::path> planted;  // the names that were taken by a link
  int raced = 1;                  // how many creations find a link

 protected:
  // Plants the link and then forwards, so the real exclusive creation meets a name that is already
  // taken. Once as many links as raced asks for are planted, creation goes through undisturbed.
  int CreateExclusive(const fs::path& f, int& fd) override {
    if (static_cast<int>(planted.size()) < raced) {
      fs::create_symlink(victim, f);
      planted.push_back(f);
    }
    return PosixPrefsFileSystem::CreateExclusive(f, fd);
  }
};

TEST_F(PreferenceStoreTest, ASaveNeverOpensAPlantedLinkAndUsesAFreshTemporaryName) {
  // Lies outside dir_, so the fixture does not remove it and the test has to.
  const fs::path victim = fs::temp_directory_path() / ("oiljet-victim-" + std::to_string(getpid()));
  WriteAll(victim, "secret");
  fs::permissions(victim, fs::perms(0600));
  fs::create_directories(dir_);
  fs::permissions(dir_, fs::perms(0700));
  // The name older builds used, linked to the victim, as the attack was seen.
  fs::create_symlink(victim, dir_ / "prefs.json.tmp");
  auto raced = std::make_shared<RacedFileSystem>();
  raced->victim = victim;
  // Three names in a row are taken, so the save succeeds only by trying a fourth.
  raced->raced = 3;
  {
    PreferenceStore store(dir_, raced, PrefsWriteMode::Synchronous);
    store.SetString("k", "v");
    store.Save();
    EXPECT_EQ(store.saveFailure(), "");
  }
  EXPECT_EQ(ReadAll(victim), "secret");
  EXPECT_EQ(raced->planted.size(), 3u);
  // symlink_status looks at the name itself; status would follow a link and report the type of its
  // target.
  EXPECT_EQ(fs::symlink_status(file()).type(), fs::file_type::regular);
  EXPECT_EQ(PreferenceStore(dir_).GetString("k"), "v");
  // The planted links stay as they were: links are never followed, removed or written.
  for (const fs::path& link : raced->planted)
    EXPECT_EQ(fs::symlink_status(link).type(), fs::file_type::symlink);
  // The removal of old temporaries at start has to pass over a link even though its name matches.
  EXPECT_EQ(fs::symlink_status(dir_ / "prefs.json.tmp").type(), fs::file_type::symlink);
  fs::remove(victim);
}

TEST_F(PreferenceStoreTest, AFolderOthersMayWriteIsRefusedWithTheSaveFailure) {
  struct Case {
    fs::perms mode;        // the existing data folder's mode
    const char* expected;  // what the failure says
  };
  // A write bit for either the group or others is enough: 0770 has only the group's, 0702 only the
  // others'.
  const Case cases[] = {{fs::perms(0777), "may be written by other users (mode 0777)"},
                        {fs::perms(0770), "may be written by other users (mode 0770)"},
                        {fs::perms(0702), "may be written by other users (mode 0702)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // Set explicitly because the mode given by create_directories depends on the umask.
    fs::permissions(dir_, c.mode);
    LogCapture cap;
    PreferenceStore store(dir_, nullptr, PrefsWriteMode::Synchronous);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, c.expected)) << "said at start";
    store.SetString("k", "v");
    store.Save();
    EXPECT_EQ(store.failedWrites(), 1);
    EXPECT_NE(store.saveFailure().find(c.expected), std::string::npos) << store.saveFailure();
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(TempFiles(), std::vector<std::string>{});
  }
}

TEST_F(PreferenceStoreTest, AFolderOfAnotherUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
  fs::create_directories(dir_);
  fs::permissions(dir_, fs::perms(0700));
  // The mode is already 0700 and root may write anywhere, so neither the mode check nor a
  // permission error can cause the refusal, only the owner.
  ASSERT_EQ(::chown(dir_.c_str(), 65534, 65534), 0);
  PreferenceStore store(dir_, nullptr, PrefsWriteMode::Synchronous);
  store.SetString("k", "v");
  store.Save();
  EXPECT_EQ(store.failedWrites(), 1);
  EXPECT_NE(store.saveFailure().find("belongs to another user (uid 65534)"), std::string::npos)
      << store.saveFailure();
  EXPECT_FALSE(fs::exists(file()));
}

// Start-up clears regular files by the prefix of their name, both the plain form and the numbered
// one. A file with another prefix and a link with a matching name must both survive.
TEST_F(PreferenceStoreTest, TemporariesLeftByACrashAreRemovedAtStartButNothingElse) {
  fs::create_directories(dir_);
  fs::permissions(dir_, fs::perms(0700));
  WriteAll(dir_ / "prefs.json.tmp", "older build");
  WriteAll(dir_ / "prefs.json.tmp-123-4", "crashed save");
  WriteAll(dir_ / "other.tmp-1", "not ours");
  fs::create_symlink("/etc/hostname", dir_ / "prefs.json.tmp-9-9");
  PreferenceStore store(dir_, nullptr, PrefsWriteMode::Synchronous);
  EXPECT_EQ(TempFiles(), std::vector<std::string>{"prefs.json.tmp-9-9"});
  EXPECT_TRUE(fs::exists(dir_ / "other.tmp-1"));
}

// Records the folders the store syncs, on the real file system.
class SyncRecordingFileSystem : public PosixPrefsFileSystem {
 public:
  std::vector<fs::path> synced;  // folders synced, in order

 protected:
  // Records the path before the real sync, so a folder is listed even if syncing it fails.
  int SyncDirectory(const fs::path& d) override {
    synced.push_back(d);
    return PosixPrefsFileSystem::SyncDirectory(d);
  }
};

TEST_F(PreferenceStoreTest, EveryFolderMadeIsSyncedInItsParent) {
  auto recording = std::make_shared<SyncRecordingFileSystem>();
  PreferenceStore store(dir_ / "share" / "oiljet", recording, PrefsWriteMode::Synchronous);
  // Three folders are made, outermost first, and each is listed by its parent: making dir_ syncs
  // the temp folder, making "share" syncs dir_, and making "oiljet" syncs "share". Without the
  // sync, a new folder's entry might not survive a power cut.
  EXPECT_EQ(recording->synced,
            (std::vector<fs::path>{fs::temp_directory_path(), dir_, dir_ / "share"}));
}

// An absolute XDG_DATA_HOME wins; a relative or absent one falls back to .local/share under HOME.
// The application name is appended in either case.
TEST_F(PreferenceStoreTest, DefaultDirectoryFollowsXdgThenHome) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  // Copied before the first setenv, which may invalidate the pointer. Afterwards savedXdg only
  // tells whether the variable was set.
  const std::string xdg = savedXdg ? savedXdg : "";
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";

  ::setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(PreferenceStore::DefaultDirectory("oiljet"), fs::path("/data/home/oiljet"));
  ::setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
  ::setenv("HOME", "/home/player", 1);
  EXPECT_EQ(PreferenceStore::DefaultDirectory("oiljet"),
            fs::path("/home/player/.local/share/oiljet"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(PreferenceStore::DefaultDirectory("oiljet"),
            fs::path("/home/player/.local/share/oiljet"));

  // If the variable was not set at first, the unsetenv above has already restored that state.
  if (savedXdg) ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  ::setenv("HOME", home.c_str(), 1);
}

}  // namespace
}  // namespace engine
