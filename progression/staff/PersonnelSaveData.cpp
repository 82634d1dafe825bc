/*
 * Ties an owned staff member to its catalog record, which supplies the rarity and the dance
 * attributes.
 */
#include "progression/staff/PersonnelSaveData.h"

#include "progression/catalog/ItemsCatalog.h"
#include "progression/catalog/PersonnelInventoryItem.h"

namespace Marivel {

PersonnelSaveData::PersonnelSaveData(std::string id, std::string instanceId, int level, int experience)
    : InstanceId(std::move(instanceId)), Id(std::move(id)) {
  // ItemRecord reads the member Id, already set by the initializer list; the parameter has been
  // moved from.
  const auto record = ItemRecord();
  const auto* data = record != nullptr ? record->CustomData() : nullptr;
  ExperienceModel = PersonnelExperienceModel(level, experience, data != nullptr ? data->Rarity : 0);
}

std::shared_ptr<PersonnelInventoryItem> PersonnelSaveData::ItemRecord() const {
  // A miss is not cached, so a later call searches again. A hit is kept even if Id changes
  // afterwards.
  if (itemRecord == nullptr) {
    itemRecord = ItemsCatalog::GetItemById<PersonnelInventoryItem>(Id);
  }
  return itemRecord;
}

Social::DanceAttributes PersonnelSaveData::DanceAttributes() const {
  const auto record = ItemRecord();
  return record != nullptr ? record->GetDanceAttributesForLevel(ExperienceModel.Level) : Social::DanceAttributes{};
}

std::string PersonnelSaveData::ToString() const {
  return "InstanceId: " + InstanceId + ", Id: " + Id + ", Level: " + std::to_string(ExperienceModel.Level) +
         ", Experience: " + std::to_string(ExperienceModel.Experience);
}

} // namespace Marivel
