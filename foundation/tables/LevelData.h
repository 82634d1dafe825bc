#pragma once

#include "foundation/serialization/JsonConverter.h"
#include "foundation/serialization/JsonField.h"

#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// One step of a dancer's leveling: what it costs and the attributes it gives.
// The attributes stay as their JSON (the catalog's form); nothing reads these rows.
struct LevelData {
  int level = 0;
  int amountToUnlock = 0;
  int priceToUnlock = 0;
  Common::Serialization::Json danceAttributes{};

  int Level() const { return level; }
  int AmountToUnlock() const { return amountToUnlock; }
  int PriceToUnlock() const { return priceToUnlock; }
  const Common::Serialization::Json& Attributes() const { return danceAttributes; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("level", &LevelData::level), Field("amountToUnlock", &LevelData::amountToUnlock),
                           Field("priceToUnlock", &LevelData::priceToUnlock),
                           Field("danceAttributes", &LevelData::danceAttributes));
  }
};

} // namespace Marivel::Data::TableDatabase::Records
