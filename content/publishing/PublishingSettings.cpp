/*
 * Reads the publishing settings from JSON text, taken either from a file the caller names or from
 * a bundled resource. Load picks the source and names it in the error; FromText parses and checks
 * the content and returns only the reason. Failures come back as an empty optional with the error
 * text filled in, and on success the error string is left untouched.
 */
#include "content/publishing/PublishingSettings.h"

#include <cerrno>
#include <cstring>

#include "engine/core/WholeFile.h"
#include "engine/resources/Resources.h"

namespace content {

namespace {

// Applies to a named file only; the resource is read without this limit.
constexpr std::uintmax_t kMaxBytes = 1 << 20;  // a settings file is a few hundred bytes

template <class J>
void ReadStandIn(const J& j, engine::AdMediationService::Settings& s) {
  using engine::json::ReadField;
  ReadField(j, "initializeSeconds", s.initializeSeconds);
  ReadField(j, "loadSeconds", s.loadSeconds);
  ReadField(j, "loadFailureRate", s.loadFailureRate);
  ReadField(j, "cardSeconds", s.cardSeconds);
  ReadField(j, "consentApplies", s.consentApplies);
  ReadField(j, "bannerHeightDp", s.bannerHeightDp);
  ReadField(j, "bannerRetrySeconds", s.bannerRetrySeconds);
  ReadField(j, "impressionRevenue", s.impressionRevenue);
}

}  // namespace

std::optional<PublishingSettings> PublishingSettings::FromText(const std::string& text,
                                                               std::string& error) {
  // The text holds keys: messages say where, never what was read.
  if (!nlohmann::json::accept(text)) {
    error = "is not valid JSON";
    return std::nullopt;
  }
  // The text has already passed accept, so a syntax error can't be thrown here. The library's own
  // parse exception would quote the last token it read, and so could leak part of a key into a
  // message.
  const nlohmann::json doc = nlohmann::json::parse(text);
  if (!doc.is_object()) {
    error = "is not a JSON object";
    return std::nullopt;
  }
  PublishingSettings settings;
  std::string field;
  // The field variable records which section is being read, so a failure inside it gets a full
  // path: an error at 'loadSeconds' is reported as 'standIn.loadSeconds'. An error without a path
  // of its own falls back to the section's name.
  try {
    field.clear();
    engine::json::FromTextInto(text, settings);
    // An absent or null section is accepted and leaves the default values standing.
    if (const auto it = doc.find("standIn"); it != doc.end() && !it->is_null()) {
      field = "standIn";
      if (!it->is_object()) throw engine::json::ParseError("not an object");
      ReadStandIn(*it, settings.standIn);
    }
  } catch (const engine::json::ParseError& e) {
    const std::string path =
        e.path().empty() ? field : (field.empty() ? "" : field + ".") + e.path();
    error = path.empty() ? "cannot be read" : "has a wrong value in '" + path + "'";
    return std::nullopt;
  }
  // Both ends are allowed: 0 and 1 pass, 1.1 is refused.
  if (settings.standIn.loadFailureRate < 0.0f || settings.standIn.loadFailureRate > 1.0f) {
    error = "has a wrong value in 'standIn.loadFailureRate' (0 to 1)";
    return std::nullopt;
  }
  return settings;
}

// The two sources treat absence differently: a named file that can't be read is an error, while a
// missing resource yields the default settings.
std::optional<PublishingSettings> PublishingSettings::Load(const engine::Resources& resources,
                                                           const std::filesystem::path& file,
                                                           std::string& error) {
  std::string text;
  std::string where;
  if (!file.empty()) {
    where = "the publishing settings '" + file.string() + "'";
    const engine::WholeFileRead read = engine::ReadWholeFile(file, kMaxBytes);
    if (!read.ok()) {
      error = where + " cannot be read: " + std::strerror(read.error);
      return std::nullopt;
    }
    text = read.bytes;
  } else {
    where = std::string("the resource ") + ResourcePath;
    // The exception's own text is dropped, and the message names just the resource.
    try {
      const auto found = resources.TryLoadText(ResourcePath);
      if (!found) return PublishingSettings{};
      text = *found;
    } catch (const std::exception&) {
      error = where + " cannot be read";
      return std::nullopt;
    }
  }
  // The reasons from FromText start with a verb so that they can follow the name of the source, as
  // in "the resource ... is not valid JSON".
  std::string why;
  auto settings = FromText(text, why);
  if (!settings) error = where + " " + why;
  return settings;
}

}  // namespace content
