/*
 * Turns a dancer's record into the values other code asks for: a skin tint, the attribute entry
 * for one dance type, and a text form. Both attribute getters share one linear search over their
 * list, and nothing here changes the record.
 */
#include "progression/catalog/CharacterItemJson.h"

#include "foundation/extensions/CollectionExtensions.h"

namespace Marivel {

namespace {

// Returns a copy of the first match, so later duplicates are ignored. For a missing type the
// result is a default entry, whose own dance type need not be the one asked for.
Social::DanceAttributes FirstOfType(const std::vector<Social::DanceAttributes>& list, DanceType danceType) {
  for (const auto& entry : list) {
    if (entry.DanceType() == danceType) {
      return entry;
    }
  }
  return {};
}

} // namespace

engine::Color CharacterItemJson::GetSkinColorTint() const {
  // All four channels must be exactly zero, so opaque black (0, 0, 0, 1) is still returned as
  // black.
  if (SkinColorTint.r == 0.0f && SkinColorTint.g == 0.0f && SkinColorTint.b == 0.0f && SkinColorTint.a == 0.0f) {
    return engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
  }
  return SkinColorTint.ToColor();
}

Social::DanceAttributes CharacterItemJson::GetInitialDanceAttributes(Marivel::DanceType danceType) const {
  return FirstOfType(InitialDanceAttributes, danceType);
}

Social::DanceAttributes CharacterItemJson::GetDanceAttributesBonusPerLevel(Marivel::DanceType danceType) const {
  return FirstOfType(DanceAttributesBonusPerLevel, danceType);
}

std::string CharacterItemJson::ToString() const {
  using Common::Extensions::CollectionExtensions;
  // Starts directly with this record's own fields; the base record's text is not included.
  return "PortraitAddressable: " + PortraitAddressable + ", Rarity: " + std::to_string(Rarity) +
         ", Sex: " + Common::EnumName(Sex) + ", AbilityType: " + AbilityType + ", " +
         "DanceType: " + Common::EnumName(DanceType) + ", SkinColorTint: " + SkinColorTint.ToString() +
         " Wardrobe: " + CollectionExtensions::ToStringWithSeparator(Wardrobe, ", ") +
         ", CharacterViewAddressable: " + CharacterViewAddressable + ", " +
         "InitialDanceAttributes: " + CollectionExtensions::ToStringWithSeparator(InitialDanceAttributes, ", ") +
         ", DanceAttributesBonusPerLevel: " +
         CollectionExtensions::ToStringWithSeparator(DanceAttributesBonusPerLevel, ", ") +
         ", SellPrices: " + CollectionExtensions::ToStringWithSeparator(SellPrices, ", ");
}

} // namespace Marivel
