// PrefsWriter: writes the preference file's texts in the order they are handed over, on a
// background thread (or on the caller's thread in synchronous mode, for hosts without threads).
// A newer text replaces an older one that has not started yet, so at most one write waits.
// Failures are counted; the first of each spell of failures keeps its message for the owner to
// log on its own thread.
// Depends on PrefsFileSystem.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PrefsFileSystem.h"

namespace engine {

// Where a preference store performs its durable writes.
enum class PrefsWriteMode {
  Background,   // on a writer thread; Save returns at once
  Synchronous,  // inside Save, on the calling thread (browser host, single-threaded tools)
};

class PrefsWriter {
 public:
  PrefsWriter(std::shared_ptr<PrefsFileSystem> fs, std::filesystem::path file, PrefsWriteMode mode);
  // Finishes every handed-over text, then stops the thread.
  ~PrefsWriter();
  PrefsWriter(const PrefsWriter&) = delete;
  PrefsWriter& operator=(const PrefsWriter&) = delete;

  // Hands a complete file text over for writing.
  void Submit(std::string text);
  // Blocks until every handed-over text has been written (or has failed).
  void WaitIdle();
  // How many writes have failed so far.
  int failedWrites() const { return failed_.load(std::memory_order_relaxed); }
  // The messages of failures since the last call, oldest first.
  std::vector<std::string> TakeErrors();
  // Why the latest finished write failed (the path and the OS reason); empty when it worked or
  // none has finished yet.
  std::string lastFailure() const;
  // Gives back a spent text buffer, if one is free, so the next save can reuse its capacity.
  std::string TakeSpareBuffer();

 private:
  // The writer thread: writes pending texts until asked to stop and nothing is left.
  void Run();
  // One durable write; a failure is counted and its message kept.
  void WriteOne(const std::string& text);

  std::shared_ptr<PrefsFileSystem> fs_;  // where the writes go
  std::filesystem::path file_;           // the file each text replaces
  PrefsWriteMode mode_;                  // background thread or caller's thread

  mutable std::mutex mutex_;            // guards the fields below it
  std::condition_variable wake_;        // the thread waits here for work or stop
  std::condition_variable idle_;        // WaitIdle waits here
  std::optional<std::string> pending_;  // the newest text not yet started
  std::string spare_;                   // a written text's buffer, kept for reuse
  bool writing_ = false;                // a write is in progress
  bool stopping_ = false;               // the destructor asked the thread to finish
  std::vector<std::string> errors_;     // failure messages not yet taken
  std::string lastFailure_;             // the latest finished write's error, empty if it worked
  bool failing_ = false;                // the latest finished write failed
  std::atomic<int> failed_{0};          // failed writes so far
  std::thread thread_;                  // started by the first Submit in background mode
};

}  // namespace engine
