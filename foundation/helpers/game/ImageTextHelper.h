#pragma once

#include "foundation/tables/ImageRecord.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Marivel::Helpers {

// Numbers drawn as sprites, one per digit, from the images table (rows named "0" to "9").
class ImageTextHelper {
public:
  using RecordPtr = std::shared_ptr<const Data::TableDatabase::Records::ImageRecord>;

  // The first row named exactly so; the table's first row when none is; null for an empty table.
  static RecordPtr GetRecord(std::string_view name);
  // That row's sprite; empty without a row.
  static std::string ToImage(std::string_view name);
  // One sprite per decimal digit, most significant first.
  static std::vector<std::string> ToImage(int number);
  // Most significant first: 305 gives 3, 0, 5. A negative number gives a leading 0 and then
  // negative digits.
  static std::vector<int> GetDigits(int source);
  // The decimal digits of the text in order; letters between them are dropped.
  static std::string ParseAlphanumericToString(std::string_view value);
  // Those digits as a number; none (logged) for a text without digits or beyond the int range.
  static std::optional<int> ParseAlphanumeric(std::string_view value);
};

} // namespace Marivel::Helpers
