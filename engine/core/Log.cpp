/*
 * Sends each message first to the calling thread's innermost LogCapture, if there is one, and then
 * to a shared spdlog logger on stderr. Captures form a stack through outer_, whose top is a
 * thread-local pointer.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {
namespace {

// Built on first use, so logging works during static initialisation too.
spdlog::logger& Console() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto l = std::make_shared<spdlog::logger>("engine", sink);
    l->set_pattern("%H:%M:%S.%e [%l] %v");
    l->set_level(spdlog::level::info);
    return l;
  }();
  return *logger;
}

// Returns a reference so that LogCapture can replace the pointer; other threads' messages are not
// captured.
LogCapture*& ActiveCapture() {
  thread_local LogCapture* capture = nullptr;
  return capture;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warning:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
  }
  return spdlog::level::err;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view channel, std::string_view message) {
  // Recorded before the console level applies, so silenced messages are still captured.
  if (LogCapture* capture = ActiveCapture())
    capture->entries_.push_back({level, std::string(message), std::string(channel)});
  // The text is passed as an argument, not as the format, so braces in it print unchanged.
  if (channel.empty())
    Console().log(ToSpd(level), "{}", message);
  else
    Console().log(ToSpd(level), "[{}] {}", channel, message);
}

void Log::SetConsoleLevel(LogLevel level) {
  Console().set_level(ToSpd(level));
}

LogCapture::LogCapture() : outer_(ActiveCapture()) {
  ActiveCapture() = this;
}
// Captures must end in reverse order of creation, on the thread that made them.
LogCapture::~LogCapture() {
  ActiveCapture() = outer_;
}

// Searches the message only, not the channel; an empty text matches any entry of the level.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.level == level && e.message.find(text) != std::string::npos;
  });
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
