#pragma once

#include "foundation/application/ApplicationScenes.h"
#include "foundation/serialization/JsonField.h"
#include "foundation/tables/BotDifficultyLevel.h"
#include "multiplayer/settings/MultiplayerRoomModel.h"
#include "progression/rewards/PlayFabPrice.h"

#include <string>
#include <tuple>
#include <vector>

namespace Marivel {

// The tuning of online play: the title file "MultiplayerSettings", read at login and kept by the
// lobby client for the run. Members absent from the file keep these defaults.
struct MultiplayerSettings {
  int MaxPlayersInRoom = 3;
  float MinBotJoinTime = 8;
  float MaxBotJoinTime = 12;
  int BotBottomLevelDifference = 0;
  int BotTopLevelDifference = 0;
  int BotBottomCharacterDifference = 0;
  int BotTopCharacterDifference = 0;
  int BotBottomAbilityDifference = 0;
  int BotTopAbilityDifference = 0;
  int BotBottomRarityDifference = 0;
  int BotTopRarityDifference = 0;
  bool GeneratePersonnelForBots = false;
  float StickerScaleDuration = 0;
  float StickerShowDuration = 0;
  std::vector<std::string> StickersAddressables;
  Marivel::BotDifficultyLevel BotDifficultyLevel = Marivel::BotDifficultyLevel::Player;
  Application::ApplicationScenes Scene = Application::ApplicationScenes::ApplicationInstaller;
  std::vector<PlayFabPrice> JoinPrices;
  std::vector<MultiplayerRoomModel> Rooms;

  // The document read from the title file's text. A text that does not read (or whose room size
  // or bot times make no sense) is logged and answered with the defaults.
  static MultiplayerSettings FromJson(const std::string& json);

  // The first category whose RoomName equals the name (exact); nullptr when none.
  const MultiplayerRoomModel* FindRoom(const std::string& roomName) const;

  // The one-line summary that storing the settings logs.
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    using S = MultiplayerSettings;
    return std::make_tuple(
        Field("MaxPlayersInRoom", &S::MaxPlayersInRoom), Field("MinBotJoinTime", &S::MinBotJoinTime),
        Field("MaxBotJoinTime", &S::MaxBotJoinTime), Field("BotBottomLevelDifference", &S::BotBottomLevelDifference),
        Field("BotTopLevelDifference", &S::BotTopLevelDifference),
        Field("BotBottomCharacterDifference", &S::BotBottomCharacterDifference),
        Field("BotTopCharacterDifference", &S::BotTopCharacterDifference),
        Field("BotBottomAbilityDifference", &S::BotBottomAbilityDifference),
        Field("BotTopAbilityDifference", &S::BotTopAbilityDifference),
        Field("BotBottomRarityDifference", &S::BotBottomRarityDifference),
        Field("BotTopRarityDifference", &S::BotTopRarityDifference),
        Field("GeneratePersonnelForBots", &S::GeneratePersonnelForBots),
        Field("StickerScaleDuration", &S::StickerScaleDuration), Field("StickerShowDuration", &S::StickerShowDuration),
        Field("StickersAddressables", &S::StickersAddressables), Field("BotDifficultyLevel", &S::BotDifficultyLevel),
        Field("Scene", &S::Scene), Field("JoinPrices", &S::JoinPrices), Field("Rooms", &S::Rooms));
  }
};

} // namespace Marivel
