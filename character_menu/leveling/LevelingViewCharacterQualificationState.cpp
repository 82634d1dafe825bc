/*
 * Spends shards on the qualification of the selected dancer. The shard list is narrowed to the
 * dancer's dance type, and the check for available items reads that narrowed list. An upgrade
 * chains two backend calls, the raise and then a refresh of inventory and currencies; only after
 * both does the dancer's model take the new values and the popup open. The callbacks hold the
 * state and the dancer by shared pointer, so both outlive the wait.
 */
#include "character_menu/leveling/LevelingViewCharacterQualificationState.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "character_menu/leveling/QualificationUpPopup.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/catalog/ShardItemJson.h"
#include "progression/dancers/Character.h"

namespace Marivel {

std::vector<ItemsCatalog::ItemPtr>
LevelingViewCharacterQualificationState::GetExperienceItems(ItemType itemType) const {
  std::vector<ItemsCatalog::ItemPtr> kept;
  // A missing dancer, record or custom data each ends as a null here, and the answer is then an
  // empty list, not an unfiltered one.
  const auto record = selectedCharacter != nullptr ? selectedCharacter->GetCharacterRecord() : nullptr;
  const auto* dancer = record != nullptr ? record->CustomData() : nullptr;
  if (dancer == nullptr) {
    return kept;
  }
  for (const auto& item : BaseLevelingViewState::GetExperienceItems(itemType)) {
    // The cast gives null for custom data of another type, so such items drop out together with
    // null entries and shards of other dance types.
    const auto* shard = item != nullptr ? dynamic_cast<const ShardItemJson*>(item->CustomData()) : nullptr;
    if (shard != nullptr && shard->DanceType == dancer->DanceType) {
      kept.push_back(item);
    }
  }
  return kept;
}

std::vector<std::shared_ptr<TrainItemModel>> LevelingViewCharacterQualificationState::GetTrainItems() const {
  return GetTrainItemsInternal<ShardItemJson>(ItemType::Shard);
}

bool LevelingViewCharacterQualificationState::HasExperienceItems() const {
  return !GetExperienceItems(ItemType::Shard).empty();
}

void LevelingViewCharacterQualificationState::Upgrade(const Drinks& drinks) {
  const auto character = selectedCharacter;
  if (character == nullptr) {
    return;
  }
  OpenClickPreventer();
  // Read before the request goes out, because the model is overwritten in the callback and the
  // popup still needs the old step.
  const int oldLevel = character->QualificationExperienceModel.Level;
  const auto self = shared_from_this();
  PlayFabCloudScriptManager::RaiseCharacterQualification(
      character->InstanceId, drinks,
      [self, character, oldLevel](const RaiseCharacterQualificationResult& result) {
        // An answer without a raise ends here: input is released, and no refresh, model change or
        // popup follows.
        if (!result.WasRaised) {
          self->CloseClickPreventer();
          return;
        }
        PlayFabUserManager::RefreshInventoryAndCurrencies(
            [self, character, oldLevel, result] {
              auto& model = character->QualificationExperienceModel;
              // The result carries the final level and experience, so both are set, not added to
              // the old values.
              model.SetLevel(result.Qualification);
              model.SetExperience(result.Experience);
              // The dancer's level model keeps its own copy of the qualification and has to be
              // told separately.
              character->ExperienceModel.SetQualification(result.Qualification);
              self->Upgraded();
              // Shards can add experience without reaching a new step. Going from 2 to 2 ends here
              // after Upgraded(); going from 2 to 3 opens the popup with both numbers.
              if (model.Level == oldLevel) {
                return;
              }
              const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>();
              // The last popup argument points at the model inside the dancer but shares ownership
              // of the dancer itself, so an open popup keeps the whole dancer alive. Without a
              // dialog manager the listener receives null.
              self->ListenToResultPopup(dialogs != nullptr
                                            ? dialogs->OpenQualificationUpPopup(QualificationUpPopupData{
                                                  model.Rarity, oldLevel, model.Level,
                                                  std::shared_ptr<const CharacterQualificationExperienceModel>(
                                                      character, &character->QualificationExperienceModel)})
                                            : nullptr);
            },
            self->Failure());
      },
      Failure());
}

} // namespace Marivel
