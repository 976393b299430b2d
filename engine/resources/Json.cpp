#include "engine/resources/Json.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>

#include "engine/core/Excerpt.h"
#include "engine/core/FloatText.h"

namespace engine::json {

namespace {

std::string Describe(const std::string& reason, const std::string& path) {
  return path.empty() ? reason : fmt::format("{}: {}", path, reason);
}

}  // namespace

ParseError::ParseError(std::string reason, std::string path)
    : std::runtime_error(Describe(reason, path)),
      reason_(std::move(reason)),
      path_(std::move(path)) {}

ParseError ParseError::Within(std::string_view segment) const {
  std::string path(segment);
  if (!path_.empty()) {
    if (path_.front() != '[') path += '.';
    path += path_;
  }
  return ParseError(reason_, std::move(path));
}

nlohmann::json Parse(std::string_view text) {
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    // Not only syntax: a number beyond a double's range is an out_of_range error of the parser.
    throw ParseError("malformed JSON text: " + detail::ReasonOf(e));
  }
}

namespace detail {

double FloatForText(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  // The double read from the float's shortest text is one the writer prints with those digits.
  const std::string text = ShortestFloatText(value);
  double shortest = static_cast<double>(value);
  std::from_chars(text.data(), text.data() + text.size(), shortest);
  return shortest;
}

std::string ReasonOf(const std::exception& error) {
  std::string_view text = error.what();
  if (text.starts_with("[json.exception.")) {
    const auto end = text.find("] ");
    if (end != std::string_view::npos) text.remove_prefix(end + 2);
  }
  // The parser quotes the text it stopped at ("last read: '...'", "parsing '...'"), which can be
  // a whole unfinished string of a file; only an excerpt of it is kept.
  const auto open = text.find('\'');
  if (open == std::string_view::npos) return std::string(text);
  const auto last = text.rfind('\'');
  const auto close = last > open ? last : text.size();
  if (close - open - 1 <= kExcerptBytes) return std::string(text);
  std::string reason(text.substr(0, open + 1));
  reason += Excerpt(text.substr(open + 1, close - open - 1));
  reason += text.substr(close);
  return reason;
}

void ThrowWrongType(std::string_view expected, std::string_view actual) {
  throw ParseError(fmt::format("expected {}, got {}", expected, actual));
}

void ThrowOutOfRange(std::string_view expected, std::string_view text) {
  throw ParseError(fmt::format("expected {} in range, got {}", expected, text));
}

}  // namespace detail

}  // namespace engine::json
