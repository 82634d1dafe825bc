/*
 * Compares, parses and formats short texts. Version strings and separated number lists are cut
 * into pieces that go through one integer reader; on a bad piece the version parser logs and
 * returns nothing, while the list parser throws. Time texts take their unit words from a lookup
 * held in static state, so it has to be set before the call that should use it, and until then the
 * keys themselves appear.
 */
#include "foundation/extensions/StringExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"

#include <limits>
#include <stdexcept>

namespace Marivel {
namespace {

// Built on first use, so code running during static initialization can't reach it before it is
// constructed.
StringExtensions::TextLookup& Lookup() {
  static StringExtensions::TextLookup lookup;
  return lookup;
}

// After this reset the time texts show bare keys until SetTextLookup is called again.
const bool registered = engine::StaticResets::Register("StringExtensions", [] { Lookup() = nullptr; });

// Must fold exactly as IgnoreCaseHash does, or texts that compare equal would hash differently and
// container lookups would miss.
char ToUpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

enum class NumberError { None, Format, Overflow };

// A decimal 32-bit integer as the game's data writes them: blanks around it and one leading
// sign allowed, nothing else.
NumberError ReadInt(std::string_view text, int& value) {
  // The trimmed number is the range from begin up to, but not including, end; value is written
  // only on success.
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) {
    ++begin;
  }
  while (end > begin && IsBlank(text[end - 1])) {
    --end;
  }
  bool negative = false;
  if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
    negative = text[begin] == '-';
    ++begin;
  }
  // Catches empty, all-blank and sign-only pieces such as "-".
  if (begin == end) {
    return NumberError::Format;
  }
  long long magnitude = 0;
  for (std::size_t i = begin; i < end; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') {
      return NumberError::Format;
    }
    // Growth stops once the magnitude passes 2147483648, the largest that can still be valid, so a
    // long run of digits can't overflow long long. The loop itself goes on, so "99999999999x" is
    // still reported as Format, not Overflow.
    if (magnitude <= std::numeric_limits<int>::max() + 1LL) {
      magnitude = magnitude * 10 + (c - '0');
    }
  }
  const long long signedValue = negative ? -magnitude : magnitude;
  // Checked with the sign applied: "-2147483648" fits, "2147483648" does not.
  if (signedValue < std::numeric_limits<int>::min() || signedValue > std::numeric_limits<int>::max()) {
    return NumberError::Overflow;
  }
  value = static_cast<int>(signedValue);
  return NumberError::None;
}

} // namespace

bool StringExtensions::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ToUpperAscii(a[i]) != ToUpperAscii(b[i])) {
      return false;
    }
  }
  return true;
}

int StringExtensions::CompareIgnoreCase(std::string_view a, std::string_view b) {
  const std::size_t common = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < common; ++i) {
    // Compared as unsigned bytes, so UTF-8 bytes sort after ASCII whether or not char is signed.
    const auto x = static_cast<unsigned char>(ToUpperAscii(a[i]));
    const auto y = static_cast<unsigned char>(ToUpperAscii(b[i]));
    if (x != y) {
      return x < y ? -1 : 1;
    }
  }
  // The common part is equal, so the shorter text sorts first: "ab" comes before "ABC".
  if (a.size() == b.size()) {
    return 0;
  }
  return a.size() < b.size() ? -1 : 1;
}

std::optional<std::vector<int>> StringExtensions::ParseVersionString(std::string_view version) {
  std::vector<int> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = version.find('.', start);
    const std::string_view piece =
        version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    int value = 0;
    if (ReadInt(piece, value) != NumberError::None) {
      engine::Debug::LogWarning("Version string '" + std::string(version) + "' is not a dotted list of integers");
      return std::nullopt;
    }
    parts.push_back(value);
    if (dot == std::string_view::npos) {
      return parts;
    }
    // May equal the text's length: "1." then yields an empty last piece, which ReadInt rejects.
    start = dot + 1;
  }
}

std::string StringExtensions::ToTimeString(std::chrono::nanoseconds span) {
  const TextLookup& lookup = Lookup();
  if (lookup) {
    return ToTimeString(span, lookup);
  }
  return ToTimeString(span, [](std::string_view key) { return std::string(key); });
}

std::string StringExtensions::ToTimeString(std::chrono::nanoseconds span, const TextLookup& lookup) {
  // Components of the span as a clock would show them (truncated toward zero, days left out).
  const long long totalSeconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
  // For 90061 seconds (a day, an hour, a minute and a second) this gives 1, 1 and 1, shown as
  // hours and minutes only.
  const long long seconds = totalSeconds % 60;
  const long long minutes = (totalSeconds / 60) % 60;
  const long long hours = (totalSeconds / 3600) % 24;
  if (hours > 0) {
    return std::to_string(hours) + lookup("TIMESTRING_HOURS") + " " + std::to_string(minutes) +
           lookup("TIMESTRING_MINUTES");
  }
  if (minutes > 0) {
    return std::to_string(minutes) + lookup("TIMESTRING_MINUTES") + " " + std::to_string(seconds) +
           lookup("TIMESTRING_SECONDS");
  }
  return std::to_string(seconds) + lookup("TIMESTRING_SECONDS");
}

std::string StringExtensions::ToFormatTimeString(std::chrono::nanoseconds span, std::string_view format) {
  const std::string time = ToTimeString(span);
  std::string text;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = format.find("{0}", start);
    if (at == std::string_view::npos) {
      text.append(format.substr(start));
      return text;
    }
    text.append(format.substr(start, at - start));
    text += time;
    // Continues after the placeholder in the template, so the inserted time text is never searched
    // for "{0}" itself.
    start = at + 3;
  }
}

std::vector<int> StringExtensions::ToIntArray(std::string_view text, char separator) {
  std::vector<int> numbers;
  std::size_t start = 0;
  // With "1,2," start reaches 4, the text's length, and the empty last piece is skipped; end + 1
  // then passes the length and ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    const std::string_view piece = text.substr(start, end - start);
    // A piece of blanks is not empty, so it reaches ReadInt and throws.
    if (!piece.empty()) {
      int value = 0;
      switch (ReadInt(piece, value)) {
      case NumberError::None: numbers.push_back(value); break;
      case NumberError::Format: throw std::invalid_argument("'" + std::string(piece) + "' is not a decimal integer");
      case NumberError::Overflow: throw std::out_of_range("'" + std::string(piece) + "' does not fit a 32-bit integer");
      }
    }
    start = end + 1;
  }
  return numbers;
}

bool StringExtensions::ToBool(std::string_view text) {
  // Blanks are not trimmed: " true" logs the error and gives false.
  if (EqualsIgnoreCase(text, "True")) {
    return true;
  }
  if (!EqualsIgnoreCase(text, "False")) {
    engine::Debug::LogError("String " + std::string(text) + " can not be converted to a bool value!");
  }
  return false;
}

std::string StringExtensions::PadZero(int number) {
  return number <= 9 ? "0" + std::to_string(number) : std::to_string(number);
}

void StringExtensions::SetTextLookup(TextLookup lookup) { Lookup() = std::move(lookup); }

} // namespace Marivel
