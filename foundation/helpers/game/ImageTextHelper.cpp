/*
 * Maps names and numbers to sprites through the images table, and extracts numbers from mixed
 * text. A number is split by GetDigits, then each digit's text goes through GetRecord as a row
 * name. The table is fetched again for each lookup, so no row is remembered between calls.
 */
#include "foundation/helpers/game/ImageTextHelper.h"

#include "engine/core/Debug.h"
#include "foundation/tables/TDB.h"

#include <charconv>

namespace Marivel::Helpers {

using Data::TableDatabase::Records::ImageRecord;

ImageTextHelper::RecordPtr ImageTextHelper::GetRecord(std::string_view name) {
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<ImageRecord>();
  if (table == nullptr || table->Records().empty()) {
    return nullptr;
  }
  for (const auto& row : table->Records()) {
    if (row != nullptr && row->ImageName() == name) {
      return row;
    }
  }
  // An unknown name still gets a sprite this way, so a returned record doesn't prove that the name
  // exists.
  return table->Records().front();
}

std::string ImageTextHelper::ToImage(std::string_view name) {
  const auto record = GetRecord(name);
  return record != nullptr ? record->Sprite() : std::string();
}

std::vector<std::string> ImageTextHelper::ToImage(int number) {
  std::vector<std::string> sprites;
  for (const int digit : GetDigits(number)) {
    sprites.push_back(ToImage(std::to_string(digit)));
  }
  return sprites;
}

std::vector<int> ImageTextHelper::GetDigits(int source) {
  // 64-bit steps: the first factor of a ten-digit number (or a nine-digit negative one) is beyond
  // the int range.
  long long value = source;
  long long factor = 1;
  // The factor starts one power above the leading digit, since the loop below divides before it
  // reads: 305 has three characters and starts at 1000.
  for (std::size_t i = 0; i < std::to_string(source).size(); ++i) {
    factor *= 10;
  }
  long long digit = 0;
  std::vector<int> digits;
  do {
    // Removes the digit found in the previous pass, with the factor it was found at; in the first
    // pass the digit is 0 and nothing changes. For 305 the value goes 305, 5, 5 while the factor
    // goes 100, 10, 1. Zero still yields a single 0, because the body runs before the test.
    value -= factor * digit;
    factor /= 10;
    digit = value / factor;
    digits.push_back(static_cast<int>(digit));
  } while (factor >= 2);
  return digits;
}

std::string ImageTextHelper::ParseAlphanumericToString(std::string_view value) {
  std::string digits;
  for (const char c : value) {
    if (c >= '0' && c <= '9') {
      digits += c;
    }
  }
  return digits;
}

std::optional<int> ImageTextHelper::ParseAlphanumeric(std::string_view value) {
  // Signs are dropped together with the letters, so "a-12b3" gives 123.
  const std::string digits = ParseAlphanumericToString(value);
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    engine::Debug::LogWarning("[ImageTextHelper] No number in '" + std::string(value) + "'");
    return std::nullopt;
  }
  return number;
}

} // namespace Marivel::Helpers
