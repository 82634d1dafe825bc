/*
 * Compile-time settings: PhotonNetworking takes its object's name, its client's AppVersion and the
 * room size it searches for from here.
 */
#pragma once

namespace Common::Networking {

struct NetworkingConstants {
  static constexpr const char* NETWORKING_WORKER_OBJECT_NAME = "PhotonNetworking";
  static constexpr const char* GAME_VERSION = "v0.1";
  static constexpr int MAX_PLAYERS_IN_ROOM = 10;
  static constexpr const char* ROOM_DATA_KEY = "RoomData";
};

} // namespace Common::Networking
