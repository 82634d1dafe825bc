#pragma once

#include "platform/playfab/local/PlayerStore.h"
#include "platform/playfab/local/SqliteDatabase.h"

#include <nlohmann/json.hpp>

#include <string>

namespace platform::playfab {

// The player document: the dancers ("PlayerCharacters"), the staff ("Personnel") and the pending
// rewards ("PendingRewards"), each a JSON array written by the server only. Dancers are mirrored
// into public user data "PlayerCharacters", which friends and leaderboard rows read.
class PlayerDocument {
public:
  static constexpr const char* Characters = "PlayerCharacters";
  static constexpr const char* Personnel = "Personnel";
  static constexpr const char* PendingRewards = "PendingRewards";

  PlayerDocument(SqliteDatabase& db, PlayerStore& player);

  // The records of a sub-document; an empty array when none.
  nlohmann::json Read(const std::string& sub);
  void Write(const std::string& sub, const nlohmann::json& records);

  // Position of the record whose "IId" is `instanceId`; -1 when none.
  static int Find(const nlohmann::json& records, const std::string& instanceId);
  // New records with starting values: a dancer at level 1 with free slots, staff at level 1 with
  // the catalog rarity.
  static nlohmann::json NewCharacter(const std::string& instanceId, const std::string& itemId);
  nlohmann::json NewPersonnel(const std::string& instanceId, const std::string& itemId);

  // Gives every held dancer or staff instance without a record its starting record, so removing
  // the inventory items can never lose one.
  void AdoptHeld(const std::string& sub);

private:
  SqliteDatabase& db;
  PlayerStore& player;
};

} // namespace platform::playfab
