/*
 * Picks OpenAL's output backend through environment variables that stay changed only while the
 * AlsoftConfig object lives. The first constructor in the process decides and records the result
 * in a shared static; later ones just compare their request with it. When a backend has to be
 * named, Apply saves the old variables and sets new ones, and HandOverSettings adds a memory file
 * for the wave output. The device must be opened before the destructor puts everything back
 * through Restore.
 */
#include "engine/audio/AlsoftConfig.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// What the process's OpenAL library was set up with; OpenAL itself keeps this for the whole
// process, so it is mirrored here once.
struct ProcessChoice {
  bool made = false;                                    // a choice has been made
  AudioOutput::Kind kind = AudioOutput::Kind::Default;  // the backend chosen
  std::filesystem::path waveFile;                       // Wave: where the mix goes
};

ProcessChoice& Choice() {
  static ProcessChoice choice;
  return choice;
}

std::optional<std::string> GetEnv(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

void SetEnv(const char* name, const std::optional<std::string>& value) {
  if (value)
    ::setenv(name, value->c_str(), 1);
  else
    ::unsetenv(name);
}

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(p, ec);
}

}  // namespace

AlsoftConfig::AlsoftConfig(const AudioOutput& wanted) {
  ProcessChoice& choice = Choice();
  if (choice.made) {
    if (wanted.kind == AudioOutput::Kind::Null || wanted.kind == AudioOutput::Kind::Wave) {
      if (wanted.kind != choice.kind ||
          (wanted.kind == AudioOutput::Kind::Wave && wanted.waveFile != choice.waveFile))
        Log::Warning(
            "Audio: OpenAL already runs with the {} output in this process; {} is not "
            "available",
            AudioOutput::Name(choice.kind), AudioOutput::Name(wanted.kind));
    }
    // applied_ is still false here, so this object's destructor leaves the environment alone.
    return;
  }
  choice.made = true;
  switch (wanted.kind) {
    case AudioOutput::Kind::Null:
      choice.kind = AudioOutput::Kind::Null;
      Apply("null", {});
      break;
    case AudioOutput::Kind::Wave: {
      std::error_code ec;
      // Resolved against the current directory now; if that fails, the path is used as given.
      auto file = std::filesystem::absolute(wanted.waveFile, ec);
      choice.kind = AudioOutput::Kind::Wave;
      choice.waveFile = ec ? wanted.waveFile : file;
      Apply("wave", choice.waveFile);
      break;
    }
    case AudioOutput::Kind::Default:
    case AudioOutput::Kind::Loopback:
    case AudioOutput::Kind::Silent:
      // A set ALSOFT_DRIVERS counts even when empty. In this branch the environment stays
      // untouched and the recorded kind is Default, also for a Loopback or Silent request.
      if (GetEnv("ALSOFT_DRIVERS") || MachineHasSoundOutput()) {
        choice.kind = AudioOutput::Kind::Default;
      } else {
        Log::Info("Audio: no sound output on this machine; using OpenAL's null output");
        choice.kind = AudioOutput::Kind::Null;
        Apply("null", {});
      }
      break;
  }
}

AlsoftConfig::~AlsoftConfig() {
  Restore();
}

AudioOutput::Kind AlsoftConfig::chosen() const {
  return Choice().kind;
}

bool AlsoftConfig::MachineHasSoundOutput() {
  if (auto server = GetEnv("PULSE_SERVER"); server && !server->empty()) return true;
  if (auto runtime = GetEnv("XDG_RUNTIME_DIR"); runtime && !runtime->empty()) {
    const std::filesystem::path dir(*runtime);
    if (Exists(dir / "pulse" / "native") || Exists(dir / "pipewire-0")) return true;
  }
  std::error_code ec;
  // A missing or unreadable /dev/snd sets ec, which ends the loop and gives false instead of an
  // exception.
  for (std::filesystem::directory_iterator it("/dev/snd", ec), end; !ec && it != end;
       it.increment(ec)) {
    // ALSA names these nodes by card, device and direction: pcmC0D0p plays and matches, pcmC0D0c
    // captures and does not.
    const std::string name = it->path().filename().string();
    if (name.starts_with("pcmC") && name.ends_with("p")) return true;  // a playback device
  }
  return false;
}

void AlsoftConfig::Apply(const std::string& drivers, const std::filesystem::path& waveFile) {
  // Saved before the first setenv; a variable that was unset is kept as nullopt, so Restore unsets
  // it again rather than leaving it empty.
  oldConf_ = GetEnv("ALSOFT_CONF");
  oldDrivers_ = GetEnv("ALSOFT_DRIVERS");
  applied_ = true;
  ::setenv("ALSOFT_DRIVERS", drivers.c_str(), 1);
  if (!waveFile.empty())
    HandOverSettings(
        "[general]\nchannels=stereo\nsample-type=int16\nfrequency=44100\n[wave]\nfile=" +
        waveFile.string() + "\n");
}

void AlsoftConfig::HandOverSettings(const std::string& text) {
  settingsFd_ = ::memfd_create("alsoft.conf", MFD_CLOEXEC);
  if (settingsFd_ < 0) {
    Log::Warning("Audio: cannot hand the {} output's settings to OpenAL: {}",
                 AudioOutput::Name(Choice().kind), std::strerror(errno));
    return;
  }
  std::string_view rest = text;
  // write may take only part of the text: if 60 of 100 bytes go through, the next pass sends the
  // remaining 40.
  while (!rest.empty()) {
    const ssize_t n = ::write(settingsFd_, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    // A return of zero sets no errno, so it is reported as EIO; giving up on it also avoids
    // looping forever.
    if (n <= 0) {
      Log::Warning("Audio: cannot hand the {} output's settings to OpenAL: {}",
                   AudioOutput::Name(Choice().kind), std::strerror(n < 0 ? errno : EIO));
      return;
    }
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  // OpenAL opens the name anew, which reads the memory file from its start.
  ::setenv("ALSOFT_CONF", ("/proc/self/fd/" + std::to_string(settingsFd_)).c_str(), 1);
}

void AlsoftConfig::Restore() {
  if (!applied_) return;
  SetEnv("ALSOFT_CONF", oldConf_);
  SetEnv("ALSOFT_DRIVERS", oldDrivers_);
  // Closed only after ALSOFT_CONF is restored, because the /proc/self/fd name stops working once
  // the descriptor is gone.
  if (settingsFd_ >= 0) ::close(settingsFd_);
  settingsFd_ = -1;
  applied_ = false;
}

}  // namespace engine
