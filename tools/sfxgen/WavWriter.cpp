/*
 * Assembles the whole WAV image in memory, a 44-byte header followed by the samples, and then puts
 * it on disk in one write. The bytes go to a temporary file beside the target, which is renamed
 * only once the stream has closed without error. Either failure fills the error text and removes
 * the temporary file.
 */
#include "tools/sfxgen/WavWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

namespace sfxgen {

namespace {

// Low byte first, as RIFF requires, whatever the machine's own byte order: 0x1234 is stored as 34
// 12.
void Put16(std::vector<char>& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::vector<char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

void PutTag(std::vector<char>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool WavWriter::Write(const std::filesystem::path& file, std::span<const std::int16_t> samples,
                      int sampleRate, std::string& error) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<char> bytes;
  bytes.reserve(44 + dataBytes);
  PutTag(bytes, "RIFF");
  // The size counts everything after this field, so the header's 44 bytes less the first 8: two
  // samples give 36 + 4 = 40.
  Put32(bytes, 36 + dataBytes);
  PutTag(bytes, "WAVE");
  PutTag(bytes, "fmt ");
  Put32(bytes, 16);                                          // format chunk size
  Put16(bytes, 1);                                           // PCM
  Put16(bytes, 1);                                           // mono
  Put32(bytes, static_cast<std::uint32_t>(sampleRate));      // frames per second
  Put32(bytes, static_cast<std::uint32_t>(sampleRate) * 2);  // bytes per second
  Put16(bytes, 2);                                           // bytes per frame
  Put16(bytes, 16);                                          // bits per sample
  PutTag(bytes, "data");
  Put32(bytes, dataBytes);
  for (std::int16_t s : samples)
    Put16(bytes, static_cast<std::uint16_t>(s));

  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // The process id keeps two running generators off each other's temporary file, and staying in
  // the target's folder lets the rename replace it in one step.
  const std::filesystem::path temp =
      file.string() + ".tmp-" + std::to_string(static_cast<long>(::getpid()));
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check flushes the buffer, so a full disk is noticed here.
    out.close();
    if (!out) {
      error = "cannot write " + temp.string() + ": " + std::strerror(errno);
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    // The message is built before remove, which overwrites ec.
    error = "cannot rename " + temp.string() + " to " + file.string() + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace sfxgen
