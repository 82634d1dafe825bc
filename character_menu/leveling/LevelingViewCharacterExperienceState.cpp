/*
 * Spends ordinary training items on the selected dancer and opens a dialog with the result. Values
 * from before the request are captured by the callback, which runs after the characters have been
 * refreshed and compares them with the new ones. From there it sends analytics, broadcasts a
 * level-up if there was one, reports the upgrade and opens the popup, in that order.
 */
#include "character_menu/leveling/LevelingViewCharacterExperienceState.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "character_menu/leveling/CharacterLevelingResultPopup.h"
#include "foundation/analytics/CharacterTrainLeveledUpAnalyticsEvent.h"
#include "foundation/analytics/GameEvents.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/events/EventHolder.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/catalog/ExperienceItemJson.h"
#include "progression/dancers/Character.h"

namespace Marivel {

std::vector<std::shared_ptr<TrainItemModel>> LevelingViewCharacterExperienceState::GetTrainItems() const {
  return GetTrainItemsInternal<ExperienceItemJson>(ItemType::TrainDrink);
}

bool LevelingViewCharacterExperienceState::HasExperienceItems() const {
  return !GetExperienceItems(ItemType::TrainDrink).empty();
}

void LevelingViewCharacterExperienceState::Upgrade(const Drinks& drinks) {
  const auto character = selectedCharacter;
  if (character == nullptr) {
    return;
  }
  OpenClickPreventer();
  const int oldLevel = character->ExperienceModel.Level;
  const int oldExperience = character->ExperienceModel.Experience;
  // Kept by value: the popup compares old attributes with new ones, and the old ones could not be
  // read from the character after the refresh.
  const Social::DanceAttributes oldAttributes = character->GetDefaultAttributes();
  // Keeps this state alive while the request is under way; the raw pointer captured beside it
  // relies on that.
  const auto self = shared_from_this();
  PlayFabCloudScriptManager::RaiseCharacterExperienceLevel(
      character->InstanceId, drinks,
      AfterRaise(
          [](Done done, FailureCallback failed) {
            PlayFabUserManager::RefreshPlayerCharacters(true, false, false, done, failed);
          },
          [this, self, character, oldLevel, oldExperience, oldAttributes] {
            // Read inside the callback, so these are the refreshed values and not those from the
            // time of the click.
            const auto& model = character->ExperienceModel;
            const auto record = character->GetCharacterRecord();
            Analytics::CharacterTrainLeveledUpAnalyticsEvent(
                character->Id, record != nullptr ? record->Item().DisplayName : std::string(), model.Experience,
                model.Level)
                .Send();
            // The analytics event above is sent for each completed training, but this broadcast
            // needs a changed level.
            if (model.Level != oldLevel) {
              Common::EventsSystem::EventHolder<GameEvents>::Dispatcher().Broadcast(GameEvents::LevelUpCharacter,
                                                                                    model.Level);
            }
            // The panel refreshes and clears its selection before the popup covers it.
            Upgraded();
            const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>();
            // The popup gets the gain, not the total: going from 1200 to 1700 passes 500. Without
            // a dialog manager a null popup is passed on instead.
            ListenToResultPopup(dialogs != nullptr
                                    ? dialogs->OpenCharacterLevelingResultDialog(CharacterLevelingResultDialogData{
                                          character, oldLevel, model.Experience - oldExperience, oldAttributes})
                                    : nullptr);
          }),
      Failure());
}

} // namespace Marivel
