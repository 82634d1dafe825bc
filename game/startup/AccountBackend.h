/*
 * Lets one object serve both the account and the quests, since it implements both of their backend
 * interfaces. It has no fields, so calls share nothing through it. Only the two saves and
 * CompleteQuests take handlers; a caller of the other methods gets no word of success or failure.
 */
#pragma once

#include "progression/backend/IAccountBackend.h"
#include "progression/quests/IQuestsBackend.h"

namespace Marivel::Game {

// The backend of the local account and of the quests: the cloud-script operations go to
// PlayFabCloudScriptManager, the user-data ones to PlayFabUserManager.
class AccountBackend : public IAccountBackend, public IQuestsBackend {
public:
  // onFailure receives the error's report as text, not the PlayFab error itself, so callers need
  // no PlayFab type to handle it.
  void SavePersonnel(const std::vector<std::shared_ptr<PersonnelSaveData>>& personnel, Success onSuccess,
                     Failure onFailure) override;
  void SaveCharactersUserData(const std::vector<Social::SaveData::CharacterSaveData>& characters, Success onSuccess,
                              Failure onFailure) override;
  void RemoveAllPersonnelItems() override;
  void RemoveAllCharactersItems() override;
  void SaveCurrentCharacters(const std::map<std::string, std::string>& data) override;
  void ConsumeItems(const std::vector<ItemIdAndAmount>& items) override;
  void UpdateUserAvatar(const std::string& avatarAddressable) override;
  void RefreshInventoryAndCurrencies() override;

  void CompleteQuests(const std::vector<int>& questIds, std::function<void()> onSuccess,
                      std::function<void(const std::string& error)> onFailure) override;
  void RefreshPlayerExperience() override;
};

} // namespace Marivel::Game
