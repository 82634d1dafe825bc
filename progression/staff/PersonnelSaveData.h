#pragma once

#include "foundation/serialization/JsonField.h"
#include "progression/attributes/DanceAttributes.h"
#include "progression/experience/PersonnelExperienceModel.h"

#include <memory>
#include <string>
#include <tuple>

namespace Marivel {

class PersonnelInventoryItem;

// An owned staff member, also its record in the player document ("IId", "Id", "EM").
class PersonnelSaveData {
public:
  PersonnelSaveData() = default;
  // Reads the rarity from the catalog (0 when the item is unknown).
  PersonnelSaveData(std::string id, std::string instanceId, int level, int experience);

  std::string InstanceId;
  std::string Id;
  PersonnelExperienceModel ExperienceModel;

  // The catalog record, cached once found; nullptr when the catalog does not have it.
  std::shared_ptr<PersonnelInventoryItem> ItemRecord() const;
  // Initial + bonus × staff level from the catalog record; zeros without one.
  Social::DanceAttributes DanceAttributes() const;

  // "InstanceId: {0}, Id: {1}, Level: {2}, Experience: {3}"
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("IId", &PersonnelSaveData::InstanceId), Field("Id", &PersonnelSaveData::Id),
                           Field("EM", &PersonnelSaveData::ExperienceModel));
  }

private:
  mutable std::shared_ptr<PersonnelInventoryItem> itemRecord;
};

} // namespace Marivel
