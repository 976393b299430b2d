// Log: the engine's log with the levels information, warning and error, on spdlog. One line per
// message with the time and the level; messages are printed exactly as given. A Logger is a
// subsystem's channel of the same log: its lines carry the channel in brackets before the message
// ("[sound] ..."). LogCapture records messages, and the channel they came on, for tests.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;       // severity
  std::string message;  // the text as given, without the channel
  std::string channel;  // the subsystem's channel it came on; empty for the plain log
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

  static void Write(LogLevel level, std::string_view message) { Write(level, {}, message); }
  // An empty channel prints the message alone.
  static void Write(LogLevel level, std::string_view channel, std::string_view message);
  // Silences console output below the given level (tests and benchmarks keep the console quiet).
  static void SetConsoleLevel(LogLevel level);
};

// A subsystem's channel of the log, e.g. `constexpr engine::Logger SoundLog{"sound"};`.
class Logger {
 public:
  explicit constexpr Logger(std::string_view channel) : channel_(channel) {}

  constexpr std::string_view channel() const { return channel_; }

  void Info(std::string_view message) const { Log::Write(LogLevel::Info, channel_, message); }
  void Warning(std::string_view message) const { Log::Write(LogLevel::Warning, channel_, message); }
  void Error(std::string_view message) const { Log::Write(LogLevel::Error, channel_, message); }

  template <class T, class... A>
  void Info(fmt::format_string<T, A...> f, T&& first, A&&... rest) const {
    Info(fmt::format(f, std::forward<T>(first), std::forward<A>(rest)...));
  }
  template <class T, class... A>
  void Warning(fmt::format_string<T, A...> f, T&& first, A&&... rest) const {
    Warning(fmt::format(f, std::forward<T>(first), std::forward<A>(rest)...));
  }
  template <class T, class... A>
  void Error(fmt::format_string<T, A...> f, T&& first, A&&... rest) const {
    Error(fmt::format(f, std::forward<T>(first), std::forward<A>(rest)...));
  }

 private:
  std::string_view channel_;  // printed in brackets before each message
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
