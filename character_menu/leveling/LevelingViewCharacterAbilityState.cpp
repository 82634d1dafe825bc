/*
 * Spends ability training items on the selected dancer and reports the outcome. Upgrade blocks
 * clicks, sends the request, refreshes the player's characters and then compares the level with
 * the one noted beforehand. The item type used here keeps these items apart from those for
 * ordinary experience.
 */
#include "character_menu/leveling/LevelingViewCharacterAbilityState.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "foundation/analytics/GameEvents.h"
#include "foundation/events/EventHolder.h"
#include "progression/catalog/ExperienceItemJson.h"
#include "progression/dancers/Character.h"

namespace Marivel {

std::vector<std::shared_ptr<TrainItemModel>> LevelingViewCharacterAbilityState::GetTrainItems() const {
  return GetTrainItemsInternal<ExperienceItemJson>(ItemType::AbilityTrainDrink);
}

bool LevelingViewCharacterAbilityState::HasExperienceItems() const {
  return !GetExperienceItems(ItemType::AbilityTrainDrink).empty();
}

void LevelingViewCharacterAbilityState::Upgrade(const Drinks& drinks) {
  const auto character = selectedCharacter;
  if (character == nullptr) {
    return;
  }
  OpenClickPreventer();
  // Noted before the request, because the refresh is expected to bring the new level into this
  // same character object.
  const int oldLevel = character->AbilityExperienceModel.Level;
  // Captured by the callback below to keep this state alive until the answer arrives, even if the
  // panel has let go of it.
  const auto self = shared_from_this();
  PlayFabCloudScriptManager::RaiseCharacterAbilityLevel(
      character->InstanceId, drinks,
      AfterRaise(
          [](Done done, FailureCallback failed) {
            PlayFabUserManager::RefreshPlayerCharacters(false, true, false, done, failed);
          },
          [this, self, character, oldLevel] {
            // Experience can rise without reaching a new level, and then no level-up event goes
            // out, though Upgraded still runs.
            if (character->AbilityExperienceModel.Level != oldLevel) {
              Common::EventsSystem::EventHolder<GameEvents>::Dispatcher().Broadcast(GameEvents::LevelUpAbility);
            }
            Upgraded();
          }),
      Failure());
}

} // namespace Marivel
