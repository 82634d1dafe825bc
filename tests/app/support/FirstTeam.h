#pragma once

#include "progression/account/PlayerAccount.h"
#include "progression/catalog/CharacterInventoryItem.h"
#include "progression/dancers/Character.h"

#include <string>
#include <vector>

namespace Marivel::Testing {

// Picks the account's first female and first male dancer as its team, as the team window would.
inline void PickFirstTeam(PlayerAccount& account) {
  std::string female;
  std::string male;
  for (const auto& dancer : account.Characters) {
    const auto record = dancer != nullptr ? dancer->GetCharacterRecord() : nullptr;
    const auto* data = record != nullptr ? record->CustomData() : nullptr;
    if (data == nullptr) {
      continue;
    }
    std::string& slot = data->Sex == Sexes::Female ? female : male;
    if (slot.empty() && data->Sex != Sexes::None) {
      slot = dancer->InstanceId;
    }
  }
  account.SetCurrentCharacters({female, male});
}

} // namespace Marivel::Testing
