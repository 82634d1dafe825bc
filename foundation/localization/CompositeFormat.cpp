/*
 * Fills a text with arguments wherever it holds an item of the form {index,width:format}.
 * TryFormat scans from left to right, copies literal characters and hands each item's argument to
 * FormatValue, which chooses between the letter formats, a custom digit pattern and the default
 * text. A malformed item or stray brace makes the whole call return nothing, so a caller never
 * receives half-filled text. An unknown number format is milder: the value then appears in its
 * default form.
 */
#include "foundation/localization/CompositeFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Marivel::Localization {
namespace {

std::string Fixed(double value, int decimals) {
  char buffer[128];
  std::snprintf(buffer, sizeof(buffer), "%.*f", decimals, value);
  return buffer;
}

std::string Plain(double value) {
  // Shortest text that reads back as the same number, as the runtime's default does.
  char buffer[64];
  // The shortest form of a double fits well within 64 characters, so the error code isn't
  // consulted.
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return std::string(buffer, result.ptr);
}

// A custom numeric pattern made of '0', '#' and at most one '.': fixed digits after the point
// ('0' shown always, '#' when not zero), at least as many '0' before it as written.
std::optional<std::string> CustomPattern(double value, std::string_view pattern) {
  int leadingZeros = 0;
  int fixedDecimals = 0;
  int optionalDecimals = 0;
  bool afterPoint = false;
  for (char c : pattern) {
    if (c == '.') {
      if (afterPoint) {
        return std::nullopt;
      }
      afterPoint = true;
    } else if (c == '0') {
      afterPoint ? ++fixedDecimals : ++leadingZeros;
    } else if (c == '#') {
      // A '#' before the point adds nothing, since the integer digits are printed anyway.
      if (afterPoint) {
        ++optionalDecimals;
      }
    } else {
      return std::nullopt;
    }
  }
  // Prints the most decimals allowed, then trims. With "00.0#", 3.5 becomes "3.50", loses its
  // optional zero to give "3.5", and is padded to "03.5".
  std::string text = Fixed(value, fixedDecimals + optionalDecimals);
  if (optionalDecimals > 0) {
    std::size_t keep = text.size();
    int trimmable = optionalDecimals;
    // The count stops the trimming at the decimals written as '0', which must stay even when they
    // are zero.
    while (trimmable > 0 && keep > 0 && text[keep - 1] == '0') {
      --keep;
      --trimmable;
    }
    text.resize(keep);
    // With "0.##", 2 is first "2.00" and then "2.", so the bare point has to go too.
    if (!text.empty() && text.back() == '.') {
      text.pop_back();
    }
  }
  const bool negative = !text.empty() && text[0] == '-';
  const std::size_t digitsStart = negative ? 1 : 0;
  std::size_t point = text.find('.');
  std::size_t integerDigits = (point == std::string::npos ? text.size() : point) - digitsStart;
  // A lone zero is dropped even without decimals, so the pattern "#" turns 0 into an empty text.
  if (integerDigits == 1 && text[digitsStart] == '0' && leadingZeros == 0) {
    // "#.0" style: no leading zero before the point.
    text.erase(digitsStart, 1);
    integerDigits = 0;
  }
  while (static_cast<int>(integerDigits) < leadingZeros) {
    // Zeros go in after the sign: -5 with "000" gives "-005".
    text.insert(digitsStart, 1, '0');
    ++integerDigits;
  }
  return text;
}

std::string FormatValue(const FormatArgument& argument, std::string_view format) {
  const auto& value = argument.Get();
  if (const auto* text = std::get_if<std::string>(&value)) {
    return *text;
  }
  const bool isInteger = std::holds_alternative<long long>(value);
  const double number = isInteger ? static_cast<double>(std::get<long long>(value)) : std::get<double>(value);
  if (format.empty()) {
    return isInteger ? std::to_string(std::get<long long>(value)) : Plain(number);
  }
  const char kind = format[0];
  const std::string_view digits = format.substr(1);
  // -1 stands for a missing or unusable precision; each letter format below then applies its own
  // default.
  int precision = -1;
  if (!digits.empty()) {
    int parsed = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (result.ec == std::errc() && result.ptr == digits.data() + digits.size() && parsed >= 0 && parsed < 100) {
      precision = parsed;
    }
  }
  // The width counts digits without the sign, so "D3" turns -7 into "-007". A non-integer value
  // skips this branch, and since 'D' is no pattern character it ends up in its default form.
  if ((kind == 'D' || kind == 'd') && isInteger) {
    const long long whole = std::get<long long>(value);
    std::string text = std::to_string(whole < 0 ? -whole : whole);
    const int width = precision < 0 ? 0 : precision;
    while (static_cast<int>(text.size()) < width) {
      text.insert(0, 1, '0');
    }
    return whole < 0 ? "-" + text : text;
  }
  // N prints exactly as F does, without group separators; both default to two decimals.
  if (kind == 'F' || kind == 'f' || kind == 'N' || kind == 'n') {
    return Fixed(number, precision < 0 ? 2 : precision);
  }
  if (auto custom = CustomPattern(number, format)) {
    return *custom;
  }
  return isInteger ? std::to_string(std::get<long long>(value)) : Plain(number);
}

} // namespace

std::optional<std::string> CompositeFormat::TryFormat(std::string_view format,
                                                      const std::vector<FormatArgument>& arguments) {
  std::string result;
  result.reserve(format.size() + 16);
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '}') {
      // A doubled brace stands for one literal brace, and a single closing brace outside an item
      // is an error.
      if (i + 1 < format.size() && format[i + 1] == '}') {
        result += '}';
        i += 2;
        continue;
      }
      return std::nullopt;
    }
    if (c != '{') {
      result += c;
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      result += '{';
      i += 2;
      continue;
    }
    const std::size_t close = format.find('}', i + 1);
    if (close == std::string_view::npos) {
      return std::nullopt;
    }
    std::string_view item = format.substr(i + 1, close - i - 1);
    std::string_view itemFormat;
    // The format is cut off before the comma is looked for, so a comma inside the format isn't
    // taken for a width: "0,5:F1" splits into "F1" and "0,5".
    if (const std::size_t colon = item.find(':'); colon != std::string_view::npos) {
      itemFormat = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    int width = 0;
    if (const std::size_t comma = item.find(','); comma != std::string_view::npos) {
      std::string_view widthText = item.substr(comma + 1);
      // from_chars doesn't skip blanks, so "{0, 5}" needs them removed first.
      while (!widthText.empty() && widthText.front() == ' ') {
        widthText.remove_prefix(1);
      }
      const auto parsed = std::from_chars(widthText.data(), widthText.data() + widthText.size(), width);
      // The texts come from the content server: a width past any screen's need is a broken format,
      // not a request for that many bytes of padding.
      if (parsed.ec != std::errc() || width > MaxWidth || width < -MaxWidth) {
        return std::nullopt;
      }
      item = item.substr(0, comma);
    }
    while (!item.empty() && item.back() == ' ') {
      item.remove_suffix(1);
    }
    std::size_t index = 0;
    const auto parsed = std::from_chars(item.data(), item.data() + item.size(), index);
    // The index must be digits only, because parsing into an unsigned type accepts no minus sign.
    // With two arguments, 0 and 1 are valid and 2 fails the call.
    if (item.empty() || parsed.ec != std::errc() || parsed.ptr != item.data() + item.size() ||
        index >= arguments.size()) {
      return std::nullopt;
    }
    std::string text = FormatValue(arguments[index], itemFormat);
    const std::size_t padding = static_cast<std::size_t>(std::abs(width));
    if (text.size() < padding) {
      const std::string pad(padding - text.size(), ' ');
      // A positive width aligns right and a negative one left: 42 becomes "   42" with 5 and "42
      // " with -5. Longer text is never cut.
      text = width > 0 ? pad + text : text + pad;
    }
    result += text;
    // Scanning resumes behind the item in the format, so braces inside an inserted argument stay
    // literal.
    i = close + 1;
  }
  return result;
}

} // namespace Marivel::Localization
