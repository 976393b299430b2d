#include "engine/services/ServiceLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/services/ServicesLog.h"

namespace engine {

ServiceLog::ServiceLog(const Time& time, std::filesystem::path file, std::int64_t maxBytes)
    : time_(time), file_(std::move(file)), maxBytes_(maxBytes) {}

ServiceLog::~ServiceLog() {
  if (fd_ >= 0) ::close(fd_);
}

double ServiceLog::Decimal(float value) {
  if (!std::isfinite(value)) return 0.0;
  // Going through text matters: widening 0.1f directly gives about 0.10000000149, while its
  // shortest text, 0.1, parses to the nearest double.
  return std::stod(fmt::format("{}", value));
}

bool ServiceLog::Open() {
  if (fd_ >= 0) return true;
  if (failed_) return false;
  // As the saved progress beside it: never in a folder that another user owns or may write.
  const std::filesystem::path folder = file_.has_parent_path() ? file_.parent_path() : ".";
  struct stat dir {};
  if (::stat(folder.c_str(), &dir) == 0 &&
      (dir.st_uid != ::geteuid() || (dir.st_mode & (S_IWGRP | S_IWOTH)))) {
    failed_ = true;
    ServicesLog.Warning("the service record '{}' is not written: its folder is open to other users",
                        file_.string());
    return false;
  }
  fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ >= 0) {
    ::fchmod(fd_, 0600);  // an older file keeps the owner-only mode too
    struct stat st {};
    size_ = ::fstat(fd_, &st) == 0 ? st.st_size : 0;
    // A line that a crash or a full disk cut short is dropped; the next line starts afresh.
    if (!DropPartialLine()) {
      ::close(fd_);
      fd_ = -1;
    } else {
      return true;
    }
  }
  failed_ = true;
  ServicesLog.Warning("the service record '{}' cannot be opened: {}", file_.string(),
                      std::strerror(errno));
  return false;
}

bool ServiceLog::DropPartialLine() {
  if (size_ == 0) return true;
  constexpr std::int64_t kTail = 64 * 1024;  // far beyond the longest line written
  const std::int64_t from = std::max<std::int64_t>(0, size_ - kTail);
  std::string tail(static_cast<size_t>(size_ - from), '\0');
  if (::pread(fd_, tail.data(), tail.size(), from) != static_cast<ssize_t>(tail.size()))
    return false;
  if (tail.back() == '\n') return true;
  const size_t lastEnd = tail.rfind('\n');
  const std::int64_t keep = lastEnd == std::string::npos
                                ? (from == 0 ? 0 : -1)
                                : from + static_cast<std::int64_t>(lastEnd) + 1;
  if (keep >= 0 && ::ftruncate(fd_, keep) == 0) {
    size_ = keep;
    return true;
  }
  // No line end near the end to cut back to: end the broken line so the next starts on its own.
  if (::write(fd_, "\n", 1) != 1) return false;
  size_ += 1;
  return true;
}

void ServiceLog::Rotate() {
  ::close(fd_);
  fd_ = -1;
  std::filesystem::path old = file_;
  old += ".1";
  std::error_code ec;
  std::filesystem::rename(file_, old, ec);
  if (ec) {
    // Kept growing would be worse than starting over: the oldest lines go.
    ServicesLog.Warning("the service record '{}' could not be rotated ({}); it is emptied",
                        file_.string(), ec.message());
    std::filesystem::remove(file_, ec);
  }
  Open();
}

void ServiceLog::WriteFailed(const char* reason) {
  if (writeFailing_) return;
  writeFailing_ = true;
  ServicesLog.Warning("the service record '{}' could not be written: {}", file_.string(), reason);
}

void ServiceLog::Record(std::string_view service, std::string_view kind, const Fields& fields) {
  Fields line;
  line["service"] = service;
  line["kind"] = kind;
  if (fields.is_object())
    for (const auto& [key, value] : fields.items())
      line[key] = value;
  line["t"] = std::round(time_.time() * 1000.0) / 1000.0;
  std::string text = line.dump();
  if (file_.empty()) {
    lines_.push_back(std::move(text));
    return;
  }
  if (!Open()) return;
  text.push_back('\n');
  if (size_ > 0 && size_ + static_cast<std::int64_t>(text.size()) > maxBytes_) {
    Rotate();
    if (fd_ < 0) return;
  }
  // One write per line: O_APPEND keeps lines whole even if another process appends too.
  ssize_t written = -1;
  do {
    written = ::write(fd_, text.data(), text.size());
  } while (written < 0 && errno == EINTR);
  if (written == static_cast<ssize_t>(text.size())) {
    size_ += written;
    writeFailing_ = false;
    return;
  }
  const int error = written < 0 ? errno : ENOSPC;
  // Whatever part of the line got in is cut off again, so the file keeps whole lines only.
  if (written > 0 && ::ftruncate(fd_, size_) != 0) size_ += written;
  if (size_ > 0 && !DropPartialLine()) {
    ::close(fd_);
    fd_ = -1;
    failed_ = true;
  }
  WriteFailed(std::strerror(error));
}

}  // namespace engine
