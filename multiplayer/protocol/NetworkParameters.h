/*
 * Defines the shared vocabulary of keys for properties and event payloads. Encoders and decoders
 * both pass a member to Key and use the resulting text, so they agree as long as they name the
 * same member. Renaming a member changes the key that travels, and players running builds with
 * different names would no longer read each other's values; reordering members does not have that
 * effect.
 */
#pragma once

#include "foundation/common/EnumNames.h"

#include <string>

namespace Marivel {

// The keys of the match protocol: a key is the member's name as text. The numbers never travel.
enum class NetworkParameters {
  SynchronizationPackage,
  NetworkId,
  OwnerNetworkId,
  PlayerId,
  PlayerName,
  DancersIds,
  Sex,
  StageId,
  DanceType,
  DanceScene,
  GameMode,
  TotalScore,
  MaxCombo,
  MissesCount,
  BadsCount,
  GoodCount,
  GreatCount,
  PerfectCount,
  HasMissed,
  Skill,
  Technique,
  Endurance,
  Speed,
  PlayerCurrentCharacters,
  PlayerCharacters,
  Personnel,
  CharacterId,
  CharacterExperience,
  CharacterShardsExperience,
  CharacterLevel,
  CharacterShardsLevel,
  CharacterAbilityLevel,
  CharacterAbilityType,
  CharacterEquipmentLevel,
  CharacterCurrentEquipment,
  CharacterUsedEquipment,
  ReadyInLobby,
  MultiplayerScore,
  IsReadyForMultiplayerMatch,
  // Separate from PlayerId: PlayerExtensions::ToBasePlayer requires both.
  PlayFabId,
  MultiplayerBots,
  OpenModeSelection,
  OpenSongSelection,
  BannedSong,
  CloseDialogs,
  RoomName,
  StickerAddressable
};

// The property or payload key of a parameter ("TotalScore" for NetworkParameters::TotalScore).
std::string Key(NetworkParameters parameter);

} // namespace Marivel

// Supplies the texts behind Key, so a member added to the enumeration has to be added here too. It
// stands outside the namespace and therefore names the type in full.
COMMON_ENUM_NAMES(Marivel::NetworkParameters, SynchronizationPackage, NetworkId, OwnerNetworkId, PlayerId, PlayerName,
                  DancersIds, Sex, StageId, DanceType, DanceScene, GameMode, TotalScore, MaxCombo, MissesCount,
                  BadsCount, GoodCount, GreatCount, PerfectCount, HasMissed, Skill, Technique, Endurance, Speed,
                  PlayerCurrentCharacters, PlayerCharacters, Personnel, CharacterId, CharacterExperience,
                  CharacterShardsExperience, CharacterLevel, CharacterShardsLevel, CharacterAbilityLevel,
                  CharacterAbilityType, CharacterEquipmentLevel, CharacterCurrentEquipment, CharacterUsedEquipment,
                  ReadyInLobby, MultiplayerScore, IsReadyForMultiplayerMatch, PlayFabId, MultiplayerBots,
                  OpenModeSelection, OpenSongSelection, BannedSong, CloseDialogs, RoomName, StickerAddressable)
