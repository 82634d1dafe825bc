/*
 * Translates the dialog manager's questions into reads of the current player account, and its
 * friend request into a cloud script call. No state is kept here, so a missing account simply
 * gives an empty id, an empty list or 0 energy.
 */
#include "game/online/PlayerDialogAccount.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/records/FriendRequestResult.h"
#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "foundation/common/EnumNames.h"
#include "multiplayer/friends/PendingFriendRequest.h"
#include "progression/account/PlayerAccount.h"
#include "progression/common/ResourceType.h"
#include "progression/wallet/EnergyType.h"

namespace Marivel::Game {

std::string PlayerDialogAccount::LocalPlayFabId() const {
  const auto account = PlayFabUserManager::Account();
  return account != nullptr ? account->PlayFabId() : std::string();
}

std::vector<DialogFriendEntry> PlayerDialogAccount::Friends() const {
  std::vector<DialogFriendEntry> entries;
  const auto account = PlayFabUserManager::Account();
  if (account == nullptr) {
    return entries;
  }
  for (const FriendInfoModel& record : account->Friends) {
    // These values stand when the record has no tags or its first tag does not parse; a parsed tag
    // overrides both flags below.
    DialogFriendEntry entry{record.FriendPlayFabId, record.IsAccepted, false};
    // The request tag tells a request the player sent from one received; an unreadable tag is
    // still an entry (the flow only needs to know the player is listed).
    if (!record.Tags.empty()) {
      if (const auto request = PendingFriendRequest::FromTag(record.Tags.front())) {
        entry.IsAccepted = request->IsAccepted;
        entry.IsRequestee = request->IsRequestee;
      }
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

int PlayerDialogAccount::GetEnergyAmount(std::string_view energyTypeName) const {
  const auto account = PlayFabUserManager::Account();
  CHECK_OR_RETURN(account != nullptr, 0);
  ResourceType type = ResourceType::None;
  // Energy names are tried first, then currency codes: "BlueEnergy" parses here and is converted,
  // while "BE" falls through to the second parse. If both fail, type stays None and the check
  // below rejects it.
  if (const auto energy = Common::ParseEnumName<EnergyType>(energyTypeName)) {
    type = EnergyModel::ToResourceType(*energy);
  } else if (const auto code = Common::ParseEnumName<ResourceType>(energyTypeName)) {
    type = *code;
  }
  // The second parse accepts every ResourceType name, so this check narrows the result to the two
  // energies.
  CHECK_OR_RETURN_MSG(type == ResourceType::PE || type == ResourceType::BE, 0,
                      "PlayerDialogAccount: " + std::string(energyTypeName) + " is no energy");
  const EnergyModel* energy = account->GetEnergy(type);
  return energy != nullptr ? energy->Value : 0;
}

void PlayerDialogAccount::SendFriendRequest(const std::string& friendPlayFabId, std::function<void()> onSent,
                                            std::function<void(std::optional<int> errorCode)> onFailed) {
  PlayFabCloudScriptManager::SendFriendRequest(
      friendPlayFabId,
      [onSent] {
        if (onSent) onSent();
      },
      [onFailed](const FriendRequestResult& result) {
        // A script failure without error details reports code 0, while a failed call reports no
        // code, so the receiver can tell the two apart.
        if (onFailed) onFailed(result.Error != nullptr ? result.Error->ApiErrorCode() : 0);
      },
      [onFailed](const PlayFabCloudScriptManager::Error&) {
        if (onFailed) onFailed(std::nullopt);
      });
}

} // namespace Marivel::Game
