/*
 * Reads the multiplayer settings from JSON, repairs values that cannot work, and offers a room
 * lookup and a text form for logs. FromJson parses first and checks ranges afterwards, so its
 * caller gets a usable player count and bot join range even when the input is broken. FindRoom and
 * ToString only read the result.
 */
#include "multiplayer/settings/MultiplayerSettings.h"

#include "engine/core/Debug.h"
#include "foundation/common/EnumNames.h"
#include "foundation/serialization/JsonSerializer.h"

#include <sstream>

namespace Marivel {
namespace {

// A stream drops trailing zeros: 1.5 prints as "1.5", where std::to_string would give "1.500000".
std::string Number(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

} // namespace

MultiplayerSettings MultiplayerSettings::FromJson(const std::string& json) {
  MultiplayerSettings settings;
  try {
    settings = Common::Serialization::JsonSerializer::Deserialize<MultiplayerSettings>(json);
  } catch (const Common::Serialization::JsonException& error) {
    engine::Debug::LogError(std::string("MultiplayerSettings could not be read, using the defaults: ") + error.what());
    // A fresh object is returned, so nothing from the failed read gets through. Only JsonException
    // is caught; any other exception reaches the caller.
    return MultiplayerSettings{};
  }
  // JSON that parses can still hold unusable numbers. Each check below replaces only its own
  // values, so a MaxPlayersInRoom of 0 returns to the default while the rooms that were read stay.
  const MultiplayerSettings defaults;
  if (settings.MaxPlayersInRoom < 1) {
    engine::Debug::LogError("MultiplayerSettings: MaxPlayersInRoom " + std::to_string(settings.MaxPlayersInRoom) +
                            " is no room size, using " + std::to_string(defaults.MaxPlayersInRoom));
    settings.MaxPlayersInRoom = defaults.MaxPlayersInRoom;
  }
  // Equal times pass and give a fixed delay; 5 to 3 or a negative minimum does not.
  if (settings.MinBotJoinTime < 0 || settings.MaxBotJoinTime < settings.MinBotJoinTime) {
    engine::Debug::LogError("MultiplayerSettings: bot join times " + Number(settings.MinBotJoinTime) + ".." +
                            Number(settings.MaxBotJoinTime) + " are no range, using " +
                            Number(defaults.MinBotJoinTime) + ".." + Number(defaults.MaxBotJoinTime));
    // Both ends are replaced together, since one default next to one read value could again be no
    // range.
    settings.MinBotJoinTime = defaults.MinBotJoinTime;
    settings.MaxBotJoinTime = defaults.MaxBotJoinTime;
  }
  return settings;
}

// The first room with the name wins if there are duplicates, and null means none matched. The
// pointer leads into Rooms, so it must not outlive these settings or a change to that vector.
const MultiplayerRoomModel* MultiplayerSettings::FindRoom(const std::string& roomName) const {
  for (const auto& room : Rooms) {
    if (room.RoomName == roomName) {
      return &room;
    }
  }
  return nullptr;
}

std::string MultiplayerSettings::ToString() const {
  std::string stickers;
  for (std::size_t i = 0; i < StickersAddressables.size(); ++i) {
    // The separator goes before every entry but the first, so an empty list leaves an empty
    // string.
    stickers += (i ? " " : "") + StickersAddressables[i];
  }
  std::string prices;
  for (std::size_t i = 0; i < JoinPrices.size(); ++i) {
    prices += (i ? " " : "") + JoinPrices[i].ToString();
  }
  std::string rooms;
  for (std::size_t i = 0; i < Rooms.size(); ++i) {
    rooms += (i ? " " : "") + Rooms[i].ToString();
  }
  auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
  return "MaxPlayersInRoom: " + std::to_string(MaxPlayersInRoom) + ", MinBotJoinTime: " + Number(MinBotJoinTime) +
         ", MaxBotJoinTime: " + Number(MaxBotJoinTime) +
         ", BotBottomLevelDifference: " + std::to_string(BotBottomLevelDifference) +
         ", BotTopLevelDifference: " + std::to_string(BotTopLevelDifference) +
         ", BotBottomCharacterDifference: " + std::to_string(BotBottomCharacterDifference) +
         ", BotTopCharacterDifference: " + std::to_string(BotTopCharacterDifference) +
         ", GeneratePersonnelForBots: " + flag(GeneratePersonnelForBots) + ", Scene: " + Common::EnumName(Scene) +
         ", StickerScaleDuration: " + Number(StickerScaleDuration) +
         ", StickerShowDuration: " + Number(StickerShowDuration) +
         ", BotBottomAbilityDifference: " + std::to_string(BotBottomAbilityDifference) +
         ", BotTopAbilityDifference: " + std::to_string(BotTopAbilityDifference) +
         ", BotBottomRarityDifference: " + std::to_string(BotBottomRarityDifference) +
         ", BotTopRarityDifference: " + std::to_string(BotTopRarityDifference) + ", StickersAddressables: " + stickers +
         ", BotDifficultyLevel: " + Common::EnumName(BotDifficultyLevel) + ", JoinPrices: " + prices +
         ", Rooms: " + rooms;
}

} // namespace Marivel
