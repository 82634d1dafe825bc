#include "foundation/extensions/IgnoreCaseHash.h"

#include <cstdint>

namespace Marivel {

std::size_t IgnoreCaseHash::operator()(std::string_view text) const {
  // FNV-1a over the upper-cased bytes, so texts equal ignoring case hash alike.
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    hash ^= static_cast<unsigned char>(upper);
    hash *= 1099511628211ull;
  }
  return static_cast<std::size_t>(hash);
}

} // namespace Marivel
