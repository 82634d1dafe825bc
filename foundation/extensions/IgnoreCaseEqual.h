#pragma once

#include "foundation/extensions/StringExtensions.h"

#include <string_view>

namespace Marivel {

// Equality of texts ignoring case, for containers (see IgnoreCaseHash). Transparent.
struct IgnoreCaseEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return StringExtensions::EqualsIgnoreCase(a, b); }
};

} // namespace Marivel
