#pragma once

#include <cstddef>
#include <string_view>

namespace Marivel {

// Hash of a text ignoring case, matching IgnoreCaseEqual (StringExtensions::EqualsIgnoreCase):
//   std::unordered_map<std::string, T, IgnoreCaseHash, IgnoreCaseEqual>
// Transparent, so lookups by std::string_view make no copy.
struct IgnoreCaseHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const;
};

} // namespace Marivel
