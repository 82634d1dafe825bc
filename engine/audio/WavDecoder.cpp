/*
 * Walks the chunks of a RIFF file, noting the format and where the samples lie, and converts
 * nothing until the walk is over. The format is then checked in steps, each relying on the one
 * before: known encoding, sane channel count and rate, matching block size, frame count that fits
 * an int. Only after that are the samples turned into floats and handed to a new clip. The
 * returned clip holds its own name, while the input bytes are only read during the call.
 */
#include "engine/audio/WavDecoder.h"

#include "engine/core/Debug.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace engine {
namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

std::uint16_t ReadU16(const unsigned char* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }

std::uint32_t ReadU32(const unsigned char* at) {
  return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
         (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

struct Format {
  std::uint16_t tag = 0;
  int channels = 0;
  int sampleRate = 0;
  int blockAlign = 0;
  int bitsPerSample = 0;
};

std::optional<Format> ReadFormat(const unsigned char* data, std::size_t size) {
  if (size < 16) {
    return std::nullopt;
  }
  Format format;
  format.tag = ReadU16(data);
  format.channels = ReadU16(data + 2);
  const std::uint32_t rate = ReadU32(data + 4);
  // A rate too big for int becomes 0, which the range check in Decode then rejects, instead of
  // turning negative in the cast.
  format.sampleRate = rate > static_cast<std::uint32_t>(std::numeric_limits<int>::max()) ? 0 : static_cast<int>(rate);
  format.blockAlign = ReadU16(data + 12);
  format.bitsPerSample = ReadU16(data + 14);
  if (format.tag == FormatExtensible) {
    // The real format is the first two bytes of the sub-format GUID.
    if (size < 26) {
      return std::nullopt;
    }
    format.tag = ReadU16(data + 24);
  }
  return format;
}

// Expects a format that passed Supported: a float that is not 32 bits wide is read as 64, and the
// default case reads four bytes.
float DecodeSample(const unsigned char* at, const Format& format) {
  if (format.tag == FormatFloat) {
    if (format.bitsPerSample == 32) {
      float value = 0.0f;
      // Copied bytewise because a sample may start at an address not aligned for its type.
      std::memcpy(&value, at, sizeof(value));
      return value;
    }
    double value = 0.0;
    std::memcpy(&value, at, sizeof(value));
    return static_cast<float>(value);
  }
  switch (format.bitsPerSample) {
  // 8-bit samples are unsigned with silence at 128, so 0 gives -1 and 255 gives about 0.992.
  case 8: return (static_cast<float>(at[0]) - 128.0f) / 128.0f;
  case 16: return static_cast<float>(static_cast<std::int16_t>(ReadU16(at))) / 32768.0f;
  case 24: {
    std::int32_t value = static_cast<std::int32_t>(at[0] | (at[1] << 8) | (at[2] << 16));
    // Bit 23 is the sign: 0xFFFFFF minus 0x1000000 is -1, while 0x7FFFFF stays positive.
    if ((value & 0x800000) != 0) {
      value -= 0x1000000;
    }
    return static_cast<float>(value) / 8388608.0f;
  }
  // Divides as double, since a float cannot hold every 32-bit integer exactly.
  default: return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(ReadU32(at))) / 2147483648.0);
  }
}

bool Supported(const Format& format) {
  if (format.tag == FormatPcm) {
    return format.bitsPerSample == 8 || format.bitsPerSample == 16 || format.bitsPerSample == 24 ||
           format.bitsPerSample == 32;
  }
  return format.tag == FormatFloat && (format.bitsPerSample == 32 || format.bitsPerSample == 64);
}

std::shared_ptr<AudioClip> Fail(const std::string& clipName, const std::string& why) {
  Debug::LogError("WavDecoder: '" + clipName + "' " + why);
  return nullptr;
}

} // namespace

std::shared_ptr<AudioClip> WavDecoder::Decode(std::string_view bytes, std::string clipName) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
    return Fail(clipName, "is not RIFF/WAVE data");
  }
  std::optional<Format> format;
  const unsigned char* samples = nullptr;
  std::size_t sampleBytes = 0;
  std::size_t at = 12;
  while (at + 8 <= size) {
    const unsigned char* header = data + at;
    const std::size_t chunkSize = ReadU32(header + 4);
    const std::size_t bodyStart = at + 8;
    // A writer that was cut off may leave a data chunk longer than the file: keep what is there.
    const std::size_t available = size - bodyStart;
    const std::size_t body = chunkSize < available ? chunkSize : available;
    if (std::memcmp(header, "fmt ", 4) == 0) {
      format = ReadFormat(data + bodyStart, body);
      if (!format.has_value()) {
        return Fail(clipName, "has a short \"fmt \" chunk");
      }
    } else if (std::memcmp(header, "data", 4) == 0 && samples == nullptr) {
      // The first data chunk wins. Only its place is kept, so a format chunk may also come after
      // it.
      samples = data + bodyStart;
      sampleBytes = body;
    }
    // Nothing can follow a chunk that reaches the end, and stopping here also keeps the sum below
    // within the buffer apart from one pad byte.
    if (chunkSize >= available) {
      break;
    }
    // Chunks are padded to an even length.
    at = bodyStart + chunkSize + (chunkSize & 1u);
  }
  if (!format.has_value()) {
    return Fail(clipName, "has no \"fmt \" chunk");
  }
  if (samples == nullptr) {
    return Fail(clipName, "has no \"data\" chunk");
  }
  if (!Supported(*format)) {
    return Fail(clipName, "uses an unsupported format (tag " + std::to_string(format->tag) + ", " +
                              std::to_string(format->bitsPerSample) + " bits)");
  }
  // Whole bytes, and at least 1, because Supported has already limited the widths.
  const int bytesPerSample = format->bitsPerSample / 8;
  // The block size must equal one tightly packed frame, for example 2 bytes * 2 channels = 4. This
  // makes the division below free of zero and lets the decode loop step by sample alone.
  if (format->channels < 1 || format->channels > 8 || format->sampleRate < 1000 || format->sampleRate > 192000 ||
      format->blockAlign != bytesPerSample * format->channels) {
    return Fail(clipName, "has a bad format (" + std::to_string(format->channels) + " channels, " +
                              std::to_string(format->sampleRate) + " Hz, block " + std::to_string(format->blockAlign) +
                              ")");
  }
  // Rounds down, so an incomplete last frame is dropped: 10 bytes in blocks of 4 give 2 frames.
  const std::size_t frames = sampleBytes / static_cast<std::size_t>(format->blockAlign);
  if (frames > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    return Fail(clipName, "is too long");
  }
  // The name is moved away here, so any failure that reports it has to come earlier.
  auto clip = AudioClip::Create(std::move(clipName), static_cast<int>(frames), format->channels, format->sampleRate);
  if (frames == 0) {
    return clip;
  }
  std::vector<float> interleaved(frames * static_cast<std::size_t>(format->channels));
  for (std::size_t i = 0; i < interleaved.size(); ++i) {
    interleaved[i] = DecodeSample(samples + i * static_cast<std::size_t>(bytesPerSample), *format);
  }
  clip->SetData(interleaved, 0);
  return clip;
}

} // namespace engine
