#pragma once

#include "progression/backend/ItemIdAndAmount.h"
#include "progression/dancers/CharacterSaveData.h"
#include "progression/staff/PersonnelSaveData.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Marivel {

// The backend operations the account calls (user manager and cloud scripts). The backend layer
// implements them; a failed call answers onFailure with the error text.
class IAccountBackend {
public:
  using Success = std::function<void()>;
  using Failure = std::function<void(const std::string& error)>;

  virtual ~IAccountBackend() = default;

  // Player document "Personnel" / "PlayerCharacters".
  virtual void SavePersonnel(const std::vector<std::shared_ptr<PersonnelSaveData>>& personnel, Success onSuccess,
                             Failure onFailure) = 0;
  virtual void SaveCharactersUserData(const std::vector<Social::SaveData::CharacterSaveData>& characters,
                                      Success onSuccess, Failure onFailure) = 0;
  virtual void RemoveAllPersonnelItems() = 0;
  virtual void RemoveAllCharactersItems() = 0;
  // User data, e.g. {"PlayerCurrentCharacters": "id1 id2"}.
  virtual void SaveCurrentCharacters(const std::map<std::string, std::string>& data) = 0;
  virtual void ConsumeItems(const std::vector<ItemIdAndAmount>& items) = 0;
  virtual void UpdateUserAvatar(const std::string& avatarAddressable) = 0;
  // Reads inventory and currencies again; the answer comes back through SetCurrencies/SetInventory.
  virtual void RefreshInventoryAndCurrencies() = 0;
};

} // namespace Marivel
