#pragma once

#include "engine/math/Color.h"
#include "foundation/tables/Sexes.h"
#include "progression/attributes/DanceAttributes.h"
#include "progression/catalog/BaseItemJson.h"
#include "progression/catalog/RgbaColor.h"
#include "progression/common/DanceType.h"
#include "progression/rewards/PlayFabPrice.h"

#include <vector>

namespace Marivel {

// A dancer's catalog data: looks, rarity, ability, style and attributes per dance type.
class CharacterItemJson : public BaseItemJson {
public:
  std::string PortraitAddressable;
  int Rarity = 0;
  Sexes Sex = Sexes::None;
  std::string AbilityType;
  Marivel::DanceType DanceType = Marivel::DanceType::RockNRoll;
  RgbaColor SkinColorTint;
  std::vector<int> Wardrobe;
  std::string CharacterViewAddressable;
  std::vector<Social::DanceAttributes> InitialDanceAttributes;
  std::vector<Social::DanceAttributes> DanceAttributesBonusPerLevel;
  std::vector<PlayFabPrice> SellPrices;

  // The tint for the avatar's skin. Data that writes an all-zero colour means "no tint", so it
  // reads as opaque white rather than painting the dancer black and invisible.
  engine::Color GetSkinColorTint() const;

  // The first entry of each list with the dance type; all zeros (RockNRoll) when there is none.
  Social::DanceAttributes GetInitialDanceAttributes(Marivel::DanceType danceType) const;
  Social::DanceAttributes GetDanceAttributesBonusPerLevel(Marivel::DanceType danceType) const;

  std::string ToString() const override;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    using C = CharacterItemJson;
    return std::tuple_cat(BaseItemJson::Fields(),
                          std::make_tuple(Field("PortraitAddressable", &C::PortraitAddressable),
                                          Field("Rarity", &C::Rarity), Field("Sex", &C::Sex),
                                          Field("AbilityType", &C::AbilityType), Field("DanceType", &C::DanceType),
                                          Field("SkinColorTint", &C::SkinColorTint), Field("Wardrobe", &C::Wardrobe),
                                          Field("CharacterViewAddressable", &C::CharacterViewAddressable),
                                          Field("InitialDanceAttributes", &C::InitialDanceAttributes),
                                          Field("DanceAttributesBonusPerLevel", &C::DanceAttributesBonusPerLevel),
                                          Field("SellPrices", &C::SellPrices)));
  }
};

} // namespace Marivel
