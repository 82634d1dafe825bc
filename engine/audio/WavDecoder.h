#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Reads RIFF/WAVE data into an AudioClip with samples: integer PCM of 8, 16, 24 or 32 bits and
// 32- or 64-bit float, plain or in the extensible header, any channel count the clip allows.
// Unknown chunks are skipped. Anything else (truncated data, compressed formats, a missing "fmt "
// or "data" chunk) gives nullptr after one error line naming the clip. The file is untrusted
// shipped data, so every length is checked against what is really there.
class WavDecoder {
public:
  WavDecoder() = delete;

  static std::shared_ptr<AudioClip> Decode(std::string_view bytes, std::string clipName);
};

} // namespace engine
