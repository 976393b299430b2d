// Log: the engine's log with the levels information, warning and error, on spdlog. One line per
// message with the time and the level; messages are printed exactly as given. LogCapture records
// messages for tests.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;       // severity
  std::string message;  // the text as given
};

class Log {
 public:
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }

  template <class T, class... A>
  static void Info(fmt::format_string<T, A...> f, T&& first, A&&... rest) {
    Write(LogLevel::Info, fmt::format(f, std::forward<T>(first), std::forward<A>(rest)...));
  }
  template <class T, class... A>
  static void Warning(fmt::format_string<T, A...> f, T&& first, A&&... rest) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<T>(first), std::forward<A>(rest)...));
  }
  template <class T, class... A>
  static void Error(fmt::format_string<T, A...> f, T&& first, A&&... rest) {
    Write(LogLevel::Error, fmt::format(f, std::forward<T>(first), std::forward<A>(rest)...));
  }

  static void Write(LogLevel level, std::string_view message);
  // Silences console output below the given level (tests and benchmarks keep the console quiet).
  static void SetConsoleLevel(LogLevel level);
};

// While alive, every message is also recorded here (captures nest; the innermost one records).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& Entries() const { return entries_; }
  // True when some message of this level contains the text.
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  friend class Log;
  std::vector<LogEntry> entries_;  // in the order logged
  LogCapture* outer_;              // the capture that was active before this one
};

}  // namespace engine
