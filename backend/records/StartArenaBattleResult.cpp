/*
 * Turns the arena's error code into a message for the player, and the whole answer into one line
 * of text.
 */
#include "backend/records/StartArenaBattleResult.h"

namespace Marivel {

std::string StartArenaBattleResult::ErrorMessage() const {
  switch (ErrorCode) {
  case ArenaError::None: return "No error.";
  case ArenaError::ArenaErrorOutOfBattles: return "Your battles limit is over for today. Come again tomorrow.";
  case ArenaError::ArenaErrorCooldown: return "Cooldown since your last battle has not yet passed.";
  case ArenaError::ArenaErrorHasNoBattlesProperty:
    return "Your profile has no Arena Battle property. Please re-enter the Arena.";
  }
  // Reached when the code holds a value outside the named cases. Without a default label,
  // compilers can still warn about an enumerator left out of the switch.
  return "Unknown error";
}

std::string StartArenaBattleResult::ToString() const {
  return "CanStart: " + RecordText(CanStart) + ", BattleCooldownTime: " + RecordText(BattleCooldownTime) +
         ", ArenaBattlesRefreshDate: " + RecordText(ArenaBattlesRefreshDate) +
         ", ErrorCode: " + Common::EnumName(ErrorCode);
}

} // namespace Marivel
