/*
 * Turns the name the game uses for a resource into a file under one root folder, and reads text
 * resources whole. A name is first checked and rewritten as a relative path, so a malformed one
 * throws before the disk is touched. The result is joined to the root and probed with candidate
 * extensions in order. The root is the sole state and stays fixed after construction; the search
 * for it is static, so it can run before an instance exists.
 */
#include "engine/resources/Resources.h"

#include <fmt/format.h>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/WholeFile.h"
#include "engine/resources/InvalidResourcePathException.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The path as it can be printed (a NUL would cut the message short).
std::string Printable(std::string_view resourcePath) {
  std::string out;
  for (const char c : resourcePath) {
    if (c == '\0')
      out += "\\0";
    else
      out += c;
  }
  return out;
}

[[noreturn]] void Reject(std::string_view resourcePath, const char* why) {
  throw InvalidResourcePathException(Printable(resourcePath), why);
}

// The relative file path (without extension) a checked resource path maps to.
fs::path MapToRelative(std::string_view resourcePath) {
  if (resourcePath.empty()) Reject(resourcePath, "the path is empty");
  if (resourcePath.front() == '/') Reject(resourcePath, "absolute paths are not resources");
  if (resourcePath.find('\\') != std::string_view::npos) Reject(resourcePath, "backslash");
  if (resourcePath.find('\0') != std::string_view::npos) Reject(resourcePath, "NUL character");

  std::vector<std::string_view> segments;
  for (std::size_t start = 0;;) {
    const std::size_t slash = resourcePath.find('/', start);
    // For the last segment slash is npos, and substr clamps the huge count to the end of the text.
    // A trailing slash leaves an empty last segment, so "a/" is rejected below.
    segments.push_back(resourcePath.substr(start, slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  // Whole segments are compared, so "a..b" passes while "a/../b" throws. This runs before the
  // prefix is dropped, so "TextAssets/../x" is caught too.
  for (const auto segment : segments) {
    if (segment.empty()) Reject(resourcePath, "empty segment");
    if (segment == "..") Reject(resourcePath, "\"..\" segment");
    if (segment == ".") Reject(resourcePath, "\".\" segment");
  }
  // The prefix goes only when something follows it; a lone "TextAssets" is kept as a file name.
  std::size_t first = 0;
  if (segments.size() > 1 && segments.front() == "TextAssets") first = 1;

  fs::path relative;
  for (std::size_t i = first; i < segments.size(); ++i) {
    std::string segment(segments[i]);
    if (i + 1 < segments.size()) {
      for (char& c : segment)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    relative /= segment;
  }
  return relative;
}

// An empty extension stays empty, so no stray dot is added.
std::string WithDot(std::string_view extension) {
  if (extension.empty() || extension.front() == '.') return std::string(extension);
  return "." + std::string(extension);
}

// Reads a whole regular file; throws ResourceNotFoundException with the OS reason otherwise.
std::string ReadResource(std::string_view resourcePath, const fs::path& file) {
  WholeFileRead read = ReadWholeFile(file);
  if (!read.ok())
    throw ResourceNotFoundException(fmt::format("Resource \"{}\" could not be read from {}: {}",
                                                Printable(resourcePath), file.string(),
                                                std::strerror(read.error)));
  // A member is not moved implicitly on return; without std::move the whole text would be copied.
  return std::move(read.bytes);
}

// The error_code overload turns a failed lookup into false instead of an exception, so the walk in
// FindRoot goes on to the parent.
bool HoldsMaster(const fs::path& folder) {
  std::error_code ec;
  return fs::is_directory(folder / "master", ec);
}

}  // namespace

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

fs::path Resources::Resolve(std::string_view resourcePath, std::string_view extension) const {
  fs::path file = root_ / MapToRelative(resourcePath);
  // Appending keeps dots already in the name: "stages.v2" becomes "stages.v2.json", where
  // replace_extension would cut ".v2".
  file += WithDot(extension);
  return file;
}

std::optional<fs::path> Resources::FindFirst(std::string_view resourcePath,
                                             std::initializer_list<std::string_view> extensions,
                                             std::string* tried) const {
  const fs::path base = root_ / MapToRelative(resourcePath);
  for (const auto extension : extensions) {
    fs::path file = base;
    file += extension;
    std::error_code ec;
    // The link itself is examined, not its target, so a dangling symlink counts as found. Loading
    // it then throws a read error instead of quietly moving on to the next extension.
    if (fs::exists(fs::symlink_status(file, ec))) return file;
    if (tried) {
      if (!tried->empty()) *tried += ", ";
      *tried += file.string();
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::TryLoadText(std::string_view resourcePath) const {
  const auto file = FindFirst(resourcePath, {".json", ".txt"}, nullptr);
  if (!file) return std::nullopt;
  return ReadResource(resourcePath, *file);
}

std::string Resources::LoadText(std::string_view resourcePath) const {
  std::string tried;
  const auto file = FindFirst(resourcePath, {".json", ".txt"}, &tried);
  if (!file)
    throw ResourceNotFoundException(
        fmt::format("Resource \"{}\" not found (tried {})", Printable(resourcePath), tried));
  return ReadResource(resourcePath, *file);
}

std::optional<fs::path> Resources::FindAudio(std::string_view resourcePath) const {
  return FindFirst(resourcePath, {".wav", ".ogg"}, nullptr);
}

std::optional<fs::path> Resources::FindRoot(std::string_view argv0, const char* variable) {
  std::error_code ec;
  fs::path executable;
  if (argv0.find('/') != std::string_view::npos) {
    // A relative argv0 is resolved against the current directory, so call this before the program
    // changes it.
    executable = fs::absolute(fs::path(argv0), ec);
  } else {
    // A bare name was found through PATH; ask the system where the program is.
    executable = fs::read_symlink("/proc/self/exe", ec);
  }
  if (!ec && !executable.empty()) {
    // Walk from the folder as named first, then from the real folder behind any symlinks.
    const fs::path starts[] = {executable.parent_path(),
                               fs::weakly_canonical(executable, ec).parent_path()};
    for (const auto& start : starts) {
      // For /w/build/app the order is /w/build, /w/build/resources, /w, /w/resources, then the
      // filesystem root. The root is its own parent, so without the break below the loop would
      // never end.
      for (fs::path folder = start; !folder.empty(); folder = folder.parent_path()) {
        if (HoldsMaster(folder)) return folder;
        if (HoldsMaster(folder / "resources")) return folder / "resources";
        if (folder == folder.parent_path()) break;
      }
    }
  }
  // Reached when the executable could not be located or no ancestor matched. getenv must not be
  // given a null name.
  if (!variable || !*variable) return std::nullopt;
  if (const char* fromEnv = std::getenv(variable); fromEnv && *fromEnv) {
    if (fs::is_directory(fs::path(fromEnv), ec)) return fs::path(fromEnv);
  }
  return std::nullopt;
}

}  // namespace engine
