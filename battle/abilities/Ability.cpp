/*
 * Holds what the ability kinds share: level and rarity, texts looked up by a key that starts with
 * KindName, and the conversion of colours and floats into text arguments. Init stores the inputs
 * and then hands over to the kind, so it has to run before a kind's derived numbers are used.
 */
#include "battle/abilities/Ability.h"

#include "foundation/localization/LocalizationManager.h"
#include "progression/common/FloatText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace Marivel {

using Localization::FormatArgument;
using Localization::LocalizationManager;

void Ability::Init(int lvl, int rarityValue) {
  level = lvl;
  rarity = rarityValue;
  // Runs last because a kind derives its numbers from the level and rarity stored above.
  OnInit();
}

std::string Ability::ToString() const { return "Ability Type: " + Name(); }

std::string Ability::Name() const { return LocalizationManager::GetLocalizedString(std::string(KindName()) + "_Name"); }

std::string Ability::Description() const {
  return LocalizationManager::GetFormatLocalizedString(std::string(KindName()) + "_Description",
                                                       GetDescriptionArguments());
}

std::string Ability::Format() const {
  return LocalizationManager::GetLocalizedString(std::string(KindName()) + "_Format");
}

std::string Ability::FormatInfo(std::vector<FormatArgument> arguments) const {
  // The colour becomes the first argument, so the kind's own numbers start at the second one. The
  // vector is a copy, which leaves the caller's list unchanged.
  arguments.insert(arguments.begin(), FormatArgument(ToHexRGB(accentColor)));
  return LocalizationManager::GetFormatLocalizedString(std::string(KindName()) + "_Format", arguments);
}

std::string Ability::ToHexRGB(engine::Color color) {
  const auto channel = [](float value) {
    // NaN clamps to 0 as well.
    const float clamped = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    // Rounds to the nearest step, halves upwards: 0.5 gives 127.5, then 128, printed as 80.
    return static_cast<unsigned>(std::lround(clamped * 255.0f));
  };
  char text[8];
  std::snprintf(text, sizeof(text), "%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
  return text;
}

FormatArgument Ability::FloatArgument(float value) {
  // A float carries about seven significant digits; showing more prints the binary noise of
  // single-precision sums (1.9000001) in the players' texts. from_chars ignores the locale.
  char text[32];
  std::snprintf(text, sizeof(text), "%.7g", static_cast<double>(value));
  // Starts as the unrounded value, which stays in place if from_chars cannot parse the text.
  double number = static_cast<double>(value);
  std::from_chars(text, text + std::char_traits<char>::length(text), number);
  return FormatArgument(number);
}

// The qualifier is needed: a plain FloatText would find this member again and recurse without end.
std::string Ability::FloatText(float value) { return Marivel::FloatText(value); }

} // namespace Marivel
