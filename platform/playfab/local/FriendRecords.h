#pragma once

#include "platform/playfab/local/SqliteDatabase.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::playfab {

// Friend records, one per direction. Tag 0 of a record is one JSON object that the game reads both
// as the friend request {"FriendPlayFabId", "Time", "IsRequestee", "IsAccepted"} and as the room
// invite {"Time", "IsExpired", "Count", "Room"} of that friend.
class FriendRecords {
public:
  static constexpr int MaxRecords = 100;

  explicit FriendRecords(SqliteDatabase& db);

  // Tag 0 of the record `owner` holds for `other`; nothing when there is no record.
  std::optional<nlohmann::json> Tag(const std::string& owner, const std::string& other);
  void SetTag(const std::string& owner, const std::string& other, const nlohmann::json& tag);
  void Remove(const std::string& owner, const std::string& other);
  // An accepted friendship: both records exist and both are accepted.
  bool AreFriends(const std::string& a, const std::string& b);
  int Count(const std::string& owner);
  // Every record of `owner`: friend id and tag 0, in the order they were made.
  std::vector<std::pair<std::string, nlohmann::json>> All(const std::string& owner);

  static nlohmann::json NewTag(const std::string& friendId, std::int64_t nowMs, bool isRequestee);

private:
  static nlohmann::json FirstTag(const std::string& tagsText);

  SqliteDatabase& db;
};

} // namespace platform::playfab
