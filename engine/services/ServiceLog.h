// ServiceLog: where the service stand-ins put what the real services would have been sent — one
// JSON object a line, in call order, each with "service" ("ads", "attribution", "analytics"),
// "kind", the event's own fields and the game time "t" in seconds. Installed on the scene as a
// service (scene.Emplace<engine::ServiceLog>(scene.time(), file)). With a file the lines are
// appended to it (created for its owner only, 0600, never through a symbolic link, never in a
// folder another user owns or may write; opened on the first line); without one they are kept in
// memory for tests. Keys and tokens are never handed to it. The file holds whole lines only: a line
// that could not be written in full (a full disk) is cut off again, and a partial last line left by
// a crash is dropped when the file is opened. A file that reaches maxBytes is renamed to "<file>.1"
// (replacing the older one) and a new file begun, so the record never takes more than twice that.
// Depends on engine/core and nlohmann/json.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Time;

class ServiceLog {
 public:
  using Fields = nlohmann::ordered_json;

  static constexpr std::int64_t kMaxBytes = 4 * 1024 * 1024;  // the size at which a file rotates

  // file empty: the lines stay in memory (lines()).
  explicit ServiceLog(const Time& time, std::filesystem::path file = {},
                      std::int64_t maxBytes = kMaxBytes);
  ~ServiceLog();
  ServiceLog(const ServiceLog&) = delete;
  ServiceLog& operator=(const ServiceLog&) = delete;

  // One line: service, kind, the fields in their order, then t.
  void Record(std::string_view service, std::string_view kind, const Fields& fields = Fields());

  // The lines recorded when there is no file, in order.
  const std::vector<std::string>& lines() const { return lines_; }
  const std::filesystem::path& file() const { return file_; }

  // The shortest decimal that reads back as the float (0.1f is written 0.1, not 0.100000001).
  static double Decimal(float value);

 private:
  // Opens the file for appending, once; false (warned once) when it cannot be.
  bool Open();
  // Drops a partial last line of the open file; false when the file cannot be read or cut.
  bool DropPartialLine();
  // Moves a full file to "<file>.1" and opens a new one.
  void Rotate();
  // Warns once per spell of failures.
  void WriteFailed(const char* reason);

  const Time& time_;                // the game time of each line
  std::filesystem::path file_;      // where lines go; empty keeps them in memory
  std::int64_t maxBytes_;           // the size at which the file rotates
  int fd_ = -1;                     // the open file, or -1
  std::int64_t size_ = 0;           // the open file's size: where the next line starts
  bool failed_ = false;             // opening failed; warned once
  bool writeFailing_ = false;       // the latest line could not be written; warned once
  std::vector<std::string> lines_;  // the lines, when there is no file
};

}  // namespace engine
