#pragma once

#include "foundation/localization/FormatArgument.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Marivel::Localization {

// Fills a composite format the way the localization files write them: "{index[,width][:format]}"
// with "{{" and "}}" for braces. Formats understood: custom "0", "0.0", "00.##"-style patterns
// (fixed digits), "D<n>" (zero-padded whole number), "F<n>"/"N<n>" (n decimals, no grouping).
// Numbers use '.' as decimal point. Any other format writes the value plainly.
class CompositeFormat {
public:
  CompositeFormat() = delete;

  // Widest padding of one item; a wider one makes the format broken.
  static constexpr int MaxWidth = 999999;

  // nullopt when the format is broken (unclosed brace, index without an argument, a width past
  // MaxWidth); the caller decides what to show.
  static std::optional<std::string> TryFormat(std::string_view format, const std::vector<FormatArgument>& arguments);
};

} // namespace Marivel::Localization
