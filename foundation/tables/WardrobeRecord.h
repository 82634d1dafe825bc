/*
 * Holds one wardrobe item as plain data for the catalog export, which uses it in two ways. It
 * reads the id, the name and the two prices through accessors for the entry's own properties, and
 * it serializes the whole row through Fields() into the entry's custom data. A change to the field
 * list therefore changes the exported custom data too.
 */
#pragma once

#include "foundation/serialization/JsonConverter.h"
#include "foundation/tables/BaseRecord.h"
#include "foundation/tables/WardrobeEffectData.h"

#include <string>
#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// A wardrobe item; only the authoring export reads these.
// The dance attributes stay as their JSON (the catalog's custom-data form), which is all the export needs.
class WardrobeRecord : public Quorin::TableDatabase::Core::Record<WardrobeRecord> {
public:
  const std::string& RaceName() const { return raceName; }
  // Also the stem of the catalog description: "Red Hat" gives "Red Hat description".
  const std::string& ItemName() const { return itemName; }
  const std::string& Slot() const { return slot; }
  // Exported under the currency code SC, and the hard price below under HC.
  int SoftCurrencyPrice() const { return softCurrencyPrice; }
  int HardCurrencyPrice() const { return hardCurrencyPrice; }
  // Has no catalog property of its own; like the race name and slot, it reaches the export only
  // inside the custom data.
  int MinimumLevel() const { return minimumLevel; }
  const std::string& SpriteAddressable() const { return spriteAddressable; }
  const Common::Serialization::Json& DanceAttributes() const { return danceAttributes; }
  const WardrobeEffectData& EffectData() const { return effectData; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::tuple_cat(BaseRecord::Fields(),
                          std::make_tuple(Field("raceName", &WardrobeRecord::raceName),
                                          Field("itemName", &WardrobeRecord::itemName),
                                          Field("slot", &WardrobeRecord::slot),
                                          Field("softCurrencyPrice", &WardrobeRecord::softCurrencyPrice),
                                          Field("hardCurrencyPrice", &WardrobeRecord::hardCurrencyPrice),
                                          Field("minimumLevel", &WardrobeRecord::minimumLevel),
                                          Field("spriteAddressable", &WardrobeRecord::spriteAddressable),
                                          Field("danceAttributes", &WardrobeRecord::danceAttributes),
                                          Field("effectData", &WardrobeRecord::effectData)));
  }

  std::string raceName{};
  std::string itemName{};
  std::string slot{};
  int softCurrencyPrice = 0;
  int hardCurrencyPrice = 0;
  int minimumLevel = 0;
  std::string spriteAddressable{};
  // Kept as a Json value, so attributes of any shape pass through without a matching struct.
  Common::Serialization::Json danceAttributes{};
  WardrobeEffectData effectData{};
};

} // namespace Marivel::Data::TableDatabase::Records
