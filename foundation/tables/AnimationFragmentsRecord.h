/*
 * Describes one animation clip with its display data, the character it belongs to and its unlock
 * terms. The getters expose the members read-only, while Fields pairs them with their serialized
 * names and puts the inherited id in front.
 */
#pragma once

#include "foundation/tables/BaseRecord.h"
#include "foundation/tables/Sexes.h"

#include <string>
#include <tuple>

namespace Marivel::Data::TableDatabase::Records {

// A dance animation fragment; nothing in the game reads these yet. The clip is its key.
class AnimationFragmentsRecord : public Quorin::TableDatabase::Core::Record<AnimationFragmentsRecord> {
public:
  const std::string& Name() const { return name; }
  Marivel::Sexes Character() const { return character; }
  // BaseTable::GetRecord compares the inherited id, so finding a row by clip means walking
  // Records().
  const std::string& Clip() const { return clip; }
  const std::string& Icon() const { return icon; }
  bool Unlockable() const { return unlockable; }
  int Price() const { return price; }

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    // Leaving out the base fields would drop the id from the serialized row. A new member has to
    // be added here as well, or serialization will not know about it.
    return std::tuple_cat(BaseRecord::Fields(),
                          std::make_tuple(Field("name", &AnimationFragmentsRecord::name),
                                          Field("character", &AnimationFragmentsRecord::character),
                                          Field("clip", &AnimationFragmentsRecord::clip),
                                          Field("icon", &AnimationFragmentsRecord::icon),
                                          Field("unlockable", &AnimationFragmentsRecord::unlockable),
                                          Field("price", &AnimationFragmentsRecord::price)));
  }

  std::string name{};
  // None marks a row whose character has not been set.
  Marivel::Sexes character = Marivel::Sexes::None;
  std::string clip{};
  std::string icon{};
  bool unlockable = false;
  int price = 0;
};

} // namespace Marivel::Data::TableDatabase::Records
