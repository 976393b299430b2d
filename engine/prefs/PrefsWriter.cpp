/*
 * Passes file texts from the saving thread to one writer thread through a single slot, pending_,
 * guarded by mutex_. Submit fills the slot and Run empties it, so with A being written and B
 * waiting, submitting C drops B and the disk gets A, then C. The slow write runs with the mutex
 * released, and its buffer goes back through spare_.
 */
#include "engine/prefs/PrefsWriter.h"

#include <fmt/format.h>

#include <utility>

namespace engine {

PrefsWriter::PrefsWriter(std::shared_ptr<PrefsFileSystem> fs, std::filesystem::path file,
                         PrefsWriteMode mode)
    : fs_(std::move(fs)), file_(std::move(file)), mode_(mode) {}

PrefsWriter::~PrefsWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  // Run returns only once the slot is empty, so the join also waits for a text still pending.
  if (thread_.joinable()) thread_.join();
}

void PrefsWriter::Submit(std::string text) {
  if (mode_ == PrefsWriteMode::Synchronous) {
    WriteOne(text);
    // Locked only now because WriteOne takes mutex_ itself and std::mutex is not recursive.
    std::lock_guard lock(mutex_);
    spare_ = std::move(text);
    return;
  }
  std::optional<std::string> replaced;  // freed outside the lock
  {
    std::lock_guard lock(mutex_);
    if (pending_) replaced = std::move(pending_);
    pending_ = std::move(text);
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void PrefsWriter::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

std::vector<std::string> PrefsWriter::TakeErrors() {
  std::lock_guard lock(mutex_);
  return std::exchange(errors_, {});
}

std::string PrefsWriter::lastFailure() const {
  std::lock_guard lock(mutex_);
  return lastFailure_;
}

std::string PrefsWriter::TakeSpareBuffer() {
  std::lock_guard lock(mutex_);
  return std::exchange(spare_, {});
}

void PrefsWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ || stopping_; });
    if (!pending_) return;  // stopping with nothing left to write
    std::string text = std::move(*pending_);
    pending_.reset();
    // Set before the unlock, so WaitIdle cannot see an empty slot and return while the text taken
    // from it is still being written.
    writing_ = true;
    lock.unlock();
    WriteOne(text);
    lock.lock();
    writing_ = false;
    spare_ = std::move(text);
    if (!pending_) idle_.notify_all();
  }
}

void PrefsWriter::WriteOne(const std::string& text) {
  PrefsIoResult result;
  try {
    result = fs_->WriteAndReplace(file_, text);
  } catch (const std::exception& e) {
    // A file system that throws must not take the writer thread (and the game) down.
    result.error = *e.what() ? e.what() : "an unknown error";
  }
  std::lock_guard lock(mutex_);
  lastFailure_ = result.error;
  // failing_ still holds the previous outcome here: fail, fail, success, fail counts three
  // failures but queues two messages.
  const bool spellBegins = !failing_;
  failing_ = !result.ok();
  if (result.ok()) return;
  failed_.fetch_add(1, std::memory_order_relaxed);
  // One message per spell of failures: a full disk would otherwise repeat it at every save.
  if (spellBegins)
    errors_.push_back(
        fmt::format("Preferences could not be saved to {}: {}", file_.string(), result.error));
}

}  // namespace engine
