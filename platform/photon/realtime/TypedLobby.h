#pragma once

#include <string>

namespace platform::photon::realtime {

enum class LobbyType { Default, SqlLobby };

// A lobby by name and type. Rooms belong to the lobby they were created in; the SQL-typed lobby
// filters random joins by an SQL-like expression over the rooms' lobby-visible properties.
struct TypedLobby {
  std::string Name;
  LobbyType Type = LobbyType::Default;

  bool operator==(const TypedLobby&) const = default;
};

} // namespace platform::photon::realtime
