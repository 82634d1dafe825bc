#pragma once

#include "progression/attributes/DanceAttributes.h"
#include "progression/catalog/BaseItemJson.h"
#include "progression/catalog/PersonnelQTEType.h"
#include "progression/common/PersonnelType.h"

namespace Marivel {

// A staff member's catalog data: its slot, family and the bonus it gives the dancer it is on.
class PersonnelItemJson : public BaseItemJson {
public:
  int Rarity = 0;
  PersonnelQTEType QTEType = PersonnelQTEType::Bubble;
  Marivel::PersonnelType PersonnelType = Marivel::PersonnelType::Agent;
  Social::DanceAttributes InitialDanceAttributes;
  Social::DanceAttributes DanceAttributesBonusPerLevel;

  // "Rarity: {0}, QTEType: {1}, PersonnelType: {2}, InitialDanceAttributes: {3},
  // DanceAttributesBonusPerLevel: {4}" (without the base text).
  std::string ToString() const override;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    using P = PersonnelItemJson;
    return std::tuple_cat(BaseItemJson::Fields(),
                          std::make_tuple(Field("Rarity", &P::Rarity), Field("QTEType", &P::QTEType),
                                          Field("PersonnelType", &P::PersonnelType),
                                          Field("InitialDanceAttributes", &P::InitialDanceAttributes),
                                          Field("DanceAttributesBonusPerLevel", &P::DanceAttributesBonusPerLevel)));
  }
};

} // namespace Marivel
