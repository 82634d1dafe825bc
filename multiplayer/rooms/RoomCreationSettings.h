#pragma once

#include "progression/rewards/PlayFabPrice.h"

#include <string>
#include <utility>
#include <vector>

namespace Marivel {

// What the room creation dialog shows: its title, the pre-filled room name and the join prices.
struct RoomCreationSettings {
  std::string Title;
  std::string RoomName;
  std::vector<PlayFabPrice> JoinPrices;

  RoomCreationSettings() = default;
  RoomCreationSettings(std::string title, std::vector<PlayFabPrice> joinPrices, std::string roomName)
      : Title(std::move(title)), RoomName(std::move(roomName)), JoinPrices(std::move(joinPrices)) {}
};

struct MultiplayerChoicePopupData {
  std::string title;
  int price = 0;
};

} // namespace Marivel
