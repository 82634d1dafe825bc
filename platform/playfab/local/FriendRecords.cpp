/*
 * Keeps friend records as rows of the friends table, one row per direction, and turns their tags
 * text into JSON and back. Reading goes through FirstTag and writing through SetTag, which
 * replaces the whole text, so callers change a tag by reading it, editing the copy and storing it
 * again. Keeping the two directions in step is left to the callers.
 */
#include "platform/playfab/local/FriendRecords.h"

namespace platform::playfab {

FriendRecords::FriendRecords(SqliteDatabase& db) : db(db) {}

nlohmann::json FriendRecords::FirstTag(const std::string& tagsText) {
  // The text is encoded twice: an array whose first element is a string that itself holds JSON, as
  // in ["{\"Count\":0}"]. Parsing without exceptions turns bad text into an empty object, so
  // callers can still use value() on the result.
  const auto tags = nlohmann::json::parse(tagsText, nullptr, false);
  if (!tags.is_array() || tags.empty() || !tags[0].is_string()) return nlohmann::json::object();
  auto tag = nlohmann::json::parse(tags[0].get<std::string>(), nullptr, false);
  return tag.is_object() ? tag : nlohmann::json::object();
}

nlohmann::json FriendRecords::NewTag(const std::string& friendId, std::int64_t nowMs, bool isRequestee) {
  return {{"FriendPlayFabId", friendId},
          {"Time", nowMs},
          {"IsRequestee", isRequestee},
          {"IsAccepted", false},
          {"IsExpired", false},
          {"Count", 0},
          {"Room", nullptr}};
}

std::optional<nlohmann::json> FriendRecords::Tag(const std::string& owner, const std::string& other) {
  auto query = db.Prepare("SELECT tags FROM friends WHERE player_id = ?1 AND friend_id = ?2");
  query.Bind(1, owner).Bind(2, other);
  if (!query.Step()) return std::nullopt;
  return FirstTag(query.Text(0));
}

void FriendRecords::SetTag(const std::string& owner, const std::string& other, const nlohmann::json& tag) {
  const auto tags = nlohmann::json::array({tag.dump()}).dump();
  // The upsert changes an existing row in place, so the row keeps its rowid and with it its place
  // in All.
  db.Prepare("INSERT INTO friends(player_id, friend_id, tags) VALUES (?1, ?2, ?3) "
             "ON CONFLICT(player_id, friend_id) DO UPDATE SET tags = excluded.tags")
      .Bind(1, owner)
      .Bind(2, other)
      .Bind(3, tags)
      .Run();
}

void FriendRecords::Remove(const std::string& owner, const std::string& other) {
  db.Prepare("DELETE FROM friends WHERE player_id = ?1 AND friend_id = ?2").Bind(1, owner).Bind(2, other).Run();
}

bool FriendRecords::AreFriends(const std::string& a, const std::string& b) {
  if (a == b) return false;
  const auto mine = Tag(a, b);
  const auto theirs = Tag(b, a);
  return mine && theirs && mine->value("IsAccepted", false) && theirs->value("IsAccepted", false);
}

int FriendRecords::Count(const std::string& owner) {
  // Open requests count as well as accepted friendships, since both are rows here.
  auto query = db.Prepare("SELECT COUNT(*) FROM friends WHERE player_id = ?1");
  query.Bind(1, owner);
  return query.Step() ? static_cast<int>(query.Int(0)) : 0;
}

std::vector<std::pair<std::string, nlohmann::json>> FriendRecords::All(const std::string& owner) {
  std::vector<std::pair<std::string, nlohmann::json>> records;
  auto query = db.Prepare("SELECT friend_id, tags FROM friends WHERE player_id = ?1 ORDER BY rowid");
  query.Bind(1, owner);
  while (query.Step()) records.emplace_back(query.Text(0), FirstTag(query.Text(1)));
  return records;
}

} // namespace platform::playfab
