#pragma once

#include "foundation/extensions/StringExtensions.h"

#include <string_view>

namespace Marivel {

// Ordering of texts ignoring case, for ordered containers: std::map<std::string, T, IgnoreCaseLess>.
// Transparent, so lookups by std::string_view make no copy.
struct IgnoreCaseLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    return StringExtensions::CompareIgnoreCase(a, b) < 0;
  }
};

} // namespace Marivel
