/*
 * Builds each event as one ordered JSON line and either keeps it in memory or appends it to a
 * file. Record drives this: with a path set it calls Open, which opens the file on first need and
 * keeps the descriptor until the destructor closes it.
 */
#include "engine/services/ServiceLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/services/ServicesLog.h"

namespace engine {

ServiceLog::ServiceLog(const Time& time, std::filesystem::path file)
    : time_(time), file_(std::move(file)) {}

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
  // A failed open is final: later records are dropped without another attempt or warning.
  if (failed_) return false;
  fd_ = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ >= 0) {
    ::fchmod(fd_, 0600);  // an older file keeps the owner-only mode too
    return true;
  }
  failed_ = true;
  ServicesLog.Warning("the service record '{}' cannot be opened: {}", file_.string(),
                      std::strerror(errno));
  return false;
}

void ServiceLog::Record(std::string_view service, std::string_view kind, const Fields& fields) {
  Fields line;
  line["service"] = service;
  line["kind"] = kind;
  if (fields.is_object())
    for (const auto& [key, value] : fields.items())
      line[key] = value;
  // Set last, so a field named t cannot replace the time; 1.23456 seconds becomes 1.235.
  line["t"] = std::round(time_.time() * 1000.0) / 1000.0;
  std::string text = line.dump();
  if (file_.empty()) {
    lines_.push_back(std::move(text));
    return;
  }
  if (!Open()) return;
  text.push_back('\n');
  // One write per line: O_APPEND keeps lines whole even if another process appends too.
  const ssize_t written = ::write(fd_, text.data(), text.size());
  if (written != static_cast<ssize_t>(text.size()) && !failed_) {
    // Only mutes repeat warnings here: the descriptor stays open, so later lines are still
    // attempted.
    failed_ = true;
    ServicesLog.Warning("the service record '{}' could not be written: {}", file_.string(),
                        written < 0 ? std::strerror(errno) : "short write");
  }
}

}  // namespace engine
