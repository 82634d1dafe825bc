/*
 * Spends staff drinks on the level of the selected staff member. The raise request gets its
 * success handler from the base class's AfterRaise, which is given a refresh of the staff records
 * and a closing step. That step looks the member up again by instance id, broadcasts a game event
 * if the level moved, and calls Upgraded() either way.
 */
#include "character_menu/leveling/LevelingViewPersonnelExperienceState.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "foundation/analytics/GameEvents.h"
#include "foundation/events/EventHolder.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/ExperienceItemJson.h"
#include "progression/staff/PersonnelSaveData.h"

namespace Marivel {

std::vector<std::shared_ptr<TrainItemModel>> LevelingViewPersonnelExperienceState::GetTrainItems() const {
  return GetTrainItemsInternal<ExperienceItemJson>(ItemType::PersonnelTrainDrink);
}

bool LevelingViewPersonnelExperienceState::HasExperienceItems() const {
  return !GetExperienceItems(ItemType::PersonnelTrainDrink).empty();
}

void LevelingViewPersonnelExperienceState::Upgrade(const Drinks& drinks) {
  const auto personnel = selectedPersonnel;
  if (personnel == nullptr) {
    return;
  }
  OpenClickPreventer();
  // Id and level are copied as plain values, so the closing step does not depend on the record
  // this method started with.
  const std::string instanceId = personnel->InstanceId;
  const int oldLevel = personnel->ExperienceModel.Level;
  const auto self = shared_from_this();
  // The closing step reaches members through `this`; the captured `self` is what keeps the state
  // alive until it runs.
  PlayFabCloudScriptManager::RaisePersonnelExperienceLevel(
      instanceId, drinks,
      AfterRaise([](Done done, FailureCallback failed) { PlayFabUserManager::RefreshPersonnel(done, failed); },
                 [this, self, instanceId, oldLevel] {
                   // The refresh may have replaced the record: read the level the backend stored.
                   const auto account = Account();
                   const auto now = account != nullptr ? account->GetPersonnelByInstanceId(instanceId) : nullptr;
                   // A member that can no longer be found counts as not levelled up. From level 4,
                   // drinks that leave it at 4 send no event, while reaching 5 sends one.
                   if (now != nullptr && now->ExperienceModel.Level != oldLevel) {
                     Common::EventsSystem::EventHolder<GameEvents>::Dispatcher().Broadcast(
                         GameEvents::LevelUpPersonnel);
                   }
                   Upgraded();
                 }),
      Failure());
}

} // namespace Marivel
