#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Marivel {

class StringExtensions {
public:
  // Looks a localization key up; answers the key itself when no table is plugged in.
  using TextLookup = std::function<std::string(std::string_view key)>;

  // Ordinal comparison ignoring case: ASCII letters fold to upper case, every other byte (UTF-8
  // included) compares as it is. The one case-insensitive comparison of the game.
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
  // <0, 0 or >0, ordering as if both texts were upper-cased.
  static int CompareIgnoreCase(std::string_view a, std::string_view b);

  // "1.10.2" gives {1, 10, 2}. Every piece between dots must be a decimal 32-bit integer (blanks
  // around it and a sign allowed, as the number reader of ToIntArray); otherwise, and for an
  // empty text, the answer is nothing and a warning is logged. Never throws: the login's version
  // check runs on server and build texts that may carry a suffix such as "1.2b".
  static std::optional<std::vector<int>> ParseVersionString(std::string_view version);

  // The localized short time text: "1h 5m" with hours, "3m 0s" with minutes, "42s" otherwise,
  // the unit texts being the localized "TIMESTRING_HOURS", "TIMESTRING_MINUTES" and
  // "TIMESTRING_SECONDS". Whole days are not shown. The first form uses the plugged-in lookup.
  static std::string ToTimeString(std::chrono::nanoseconds span);
  static std::string ToTimeString(std::chrono::nanoseconds span, const TextLookup& lookup);
  // The template with every "{0}" replaced by ToTimeString(span).
  static std::string ToFormatTimeString(std::chrono::nanoseconds span, std::string_view format);

  // The text split at the separator, empty pieces dropped, each piece read as a decimal integer.
  // Throws std::invalid_argument for a piece that is not a number and std::out_of_range for one
  // that does not fit 32 bits.
  static std::vector<int> ToIntArray(std::string_view text, char separator);
  // "True" or "False" in any letter case; anything else logs an error and answers false.
  static bool ToBool(std::string_view text);
  // 7 gives "07", 0 gives "00", 10 stays "10".
  static std::string PadZero(int number);

  // Where the time texts get their unit words; the localization service plugs itself in here.
  // An empty function unplugs it.
  static void SetTextLookup(TextLookup lookup);
};

} // namespace Marivel
