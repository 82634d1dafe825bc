#pragma once

#include "backend/user/IPlayerDataService.h"
#include "progression/backend/IAccountBackend.h"

#include <memory>

namespace Marivel {

// The account's backend: the cloud-script operations run through PlayFabCloudScriptManager; the
// user-data operations (current dancers, avatar, inventory refresh) go to `userData`, the player
// data service. Without it those are logged as errors and dropped. The game composition makes
// the one used in the game.
class CloudScriptAccountBackend final : public IAccountBackend {
public:
  explicit CloudScriptAccountBackend(std::shared_ptr<IPlayerDataService> userData = nullptr)
      : userData(std::move(userData)) {}

  void SavePersonnel(const std::vector<std::shared_ptr<PersonnelSaveData>>& personnel, Success onSuccess,
                     Failure onFailure) override;
  void SaveCharactersUserData(const std::vector<Social::SaveData::CharacterSaveData>& characters, Success onSuccess,
                              Failure onFailure) override;
  void RemoveAllPersonnelItems() override;
  void RemoveAllCharactersItems() override;
  void ConsumeItems(const std::vector<ItemIdAndAmount>& items) override;

  void SaveCurrentCharacters(const std::map<std::string, std::string>& data) override;
  void UpdateUserAvatar(const std::string& avatarAddressable) override;
  void RefreshInventoryAndCurrencies() override;

private:
  std::shared_ptr<IPlayerDataService> userData;
};

} // namespace Marivel
