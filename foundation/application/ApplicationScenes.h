/*
 * Numbers the game's full screens from 0 to 19 and gives the enum-name helpers the same twenty
 * names. Code that loads a scene passes one of these members instead of a string.
 */
#pragma once

#include "foundation/common/EnumNames.h"

namespace Marivel::Application {

// Every full screen of the game; the member's name is the engine scene's name.
enum class ApplicationScenes {
  ApplicationInstaller = 0,
  MainMenu = 1,
  GameInstaller = 2,
  HipHop = 3,
  GameScene1 = 4,
  TrainingRoom = 5,
  Wardrobe = 6,
  StoryMap = 7,
  MultiplayerLobby = 8,
  ChaptersMenu = 9,
  GameScene2 = 10,
  RockNRoll = 11,
  MultiplayerRoomSelection = 12,
  CharacterMenu = 13,
  MarketMenu = 14,
  GameScene3 = 15,
  GameScene4 = 16,
  CharacterCreationMenu = 17,
  DanceLibrary = 18,
  DanceValley = 19
};

} // namespace Marivel::Application

// The members are repeated here by hand, so a scene added, renamed or removed above must be
// changed in this list as well.
COMMON_ENUM_NAMES(Marivel::Application::ApplicationScenes, ApplicationInstaller, MainMenu, GameInstaller, HipHop,
                  GameScene1, TrainingRoom, Wardrobe, StoryMap, MultiplayerLobby, ChaptersMenu, GameScene2, RockNRoll,
                  MultiplayerRoomSelection, CharacterMenu, MarketMenu, GameScene3, GameScene4, CharacterCreationMenu,
                  DanceLibrary, DanceValley)
