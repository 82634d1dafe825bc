/*
 * Shapes two 64-bit draws from a SeededRandom into the 36 characters of a GUID. The overload
 * without arguments draws from one generator kept for the whole process, made on first use and
 * replaced when the registered reset runs. The other draws from the caller's generator, so equal
 * seeds give equal texts.
 */
#include "engine/random/Guid.h"

#include "engine/core/StaticResets.h"
#include "engine/random/SeededRandom.h"

#include <cstdint>
#include <random>

namespace engine {
namespace {

SeededRandom MakeSource() {
  std::uint64_t seed = SeededRandom::FromClock().NextUInt64();
  try {
    std::random_device device;
    // If either device call throws, the assignment never happens and the clock seed stays as it
    // was.
    seed ^= (static_cast<std::uint64_t>(device()) << 32) ^ device();
  } catch (...) {
    // No entropy device: the clock seed alone still keeps GUIDs of one run apart.
  }
  return SeededRandom(seed);
}

SeededRandom& Source() {
  static SeededRandom source = MakeSource();
  return source;
}

const bool registered = StaticResets::Register("Guid", [] { Source() = MakeSource(); });

} // namespace

std::string Guid::NewText() { return NewText(Source()); }

std::string Guid::NewText(SeededRandom& generator) {
  std::uint8_t bytes[16];
  const std::uint64_t high = generator.NextUInt64();
  const std::uint64_t low = generator.NextUInt64();
  for (int i = 0; i < 8; ++i) {
    // The most significant byte comes first: i = 0 shifts by 56, i = 7 by 0.
    bytes[i] = static_cast<std::uint8_t>(high >> (56 - 8 * i));
    bytes[8 + i] = static_cast<std::uint8_t>(low >> (56 - 8 * i));
  }
  // The upper four bits are replaced and the lower four kept, so 0xAB becomes 0x4B.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant

  static constexpr char Hex[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) {
      text += '-';
    }
    text += Hex[bytes[i] >> 4];
    text += Hex[bytes[i] & 0x0F];
  }
  return text;
}

} // namespace engine
