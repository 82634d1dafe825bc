#pragma once

#include "foundation/tables/Sexes.h"
#include "progression/attributes/DanceAttributes.h"
#include "progression/catalog/BaseItemJson.h"
#include "progression/catalog/EquipmentSlot.h"

namespace Marivel {

// A clothing item. Nothing reads these fields yet, but the data must parse; it has no text form
// of its own.
class EquipmentItemJson : public BaseItemJson {
public:
  EquipmentSlot Slot = EquipmentSlot::Hair;
  Sexes Sex = Sexes::None;
  Social::DanceAttributes DanceAttributes;
  int WardrobeDataId = 0;
  int Level = 0;
  std::string SetName;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    using E = EquipmentItemJson;
    return std::tuple_cat(BaseItemJson::Fields(),
                          std::make_tuple(Field("Slot", &E::Slot), Field("Sex", &E::Sex),
                                          Field("DanceAttributes", &E::DanceAttributes),
                                          Field("WardrobeDataId", &E::WardrobeDataId), Field("Level", &E::Level),
                                          Field("SetName", &E::SetName)));
  }
};

} // namespace Marivel
