// The way into an online match in the game as it runs, on SDL's offscreen driver with the local
// backend and the local realtime hub: the room selection, the choice and creation dialogs, the
// lobby of a player alone that bots fill one wait at a time, Start, the room's mode draw, the song
// countdown and spin, and the match handed to the battle. Each screen is photographed for the tour.

#include "engine/platform/Application.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/time/Clock.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/common/EnumNames.h"
#include "foundation/container/ContainerManager.h"
#include "game/startup/StartupComposition.h"
#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "foundation/popups/WarningPopupView.h"
#include "multiplayer/chat/ChatView.h"
#include "multiplayer/lobby/NetworkingLobby.h"
#include "platform/playfab/local/LocalServer.h"
#include "dancers/views/PlayerAvatarCharacter.h"
#include "multiplayer/room/ModeSelectionPopup.h"
#include "multiplayer/room/MultiplayerLobby.h"
#include "multiplayer/room/SongSelectionPopup.h"
#include "multiplayer/rooms/MultiplayerChoicePopup.h"
#include "multiplayer/rooms/MultiplayerRoomSelectionScreen.h"
#include "multiplayer/rooms/RoomCreationPopup.h"
#include "progression/account/PlayerAccount.h"
#include "tests/app/support/FirstTeam.h"
#include "tests/app/support/TourFixture.h"
#include "tests/multiplayer/chat/ChatFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace {

using Common::Container::ContainerManager;
using Marivel::Application::ApplicationScenes;

class MultiplayerRoomsTour : public Marivel::Testing::TourFixture<> {
protected:
  // The UTC clock moves with the game's time, so the bots' waits pass as the frames do.
  void Frame() override {
    engine::Clock::Advance(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<float>(pace.step)));
    TourFixture::Frame();
  }

  // The game started and logged in, stopped on the doorstep of the first menu.
  void Open(engine::SystemLanguage language, int width, int height) {
    engine::Application::SetDebugBuild(true);
    LogIn("rooms", language, width, height);
  }

  Marivel::MultiplayerRoomSelectionScreen* OpenRoomSelection() {
    Marivel::Application::Services::ScenesLoader::LoadScene(ApplicationScenes::MultiplayerRoomSelection, 0, true,
                                                            false);
    Marivel::MultiplayerRoomSelectionScreen* screen = nullptr;
    RunUntil([&screen] {
      screen = Find<Marivel::MultiplayerRoomSelectionScreen>();
      return screen != nullptr && !screen->RoomViews().empty();
    });
    return screen;
  }

  void Tour(engine::SystemLanguage language, int width, int height) {
    Open(language, width, height);
    if (HasFatalFailure()) {
      return;
    }
    Marivel::NetworkingLobby* lobby = Marivel::NetworkingLobby::Instance();
    ASSERT_NE(lobby->MultiplayerSettings(), nullptr) << "the login hands the settings to the lobby client";
    // Bots come a second apart here, not the shipped eight to twelve.
    Marivel::MultiplayerSettings quick = *lobby->MultiplayerSettings();
    quick.MinBotJoinTime = 1.0f;
    quick.MaxBotJoinTime = 1.0f;
    const int roomSize = quick.MaxPlayersInRoom;
    // One family, so the song list has several songs to spin through.
    quick.Rooms.front().AvailableQTETypes = std::vector<Marivel::QTEType>{Marivel::QTEType::Bubble};
    lobby->SetMultiplayerSettings(quick);
    Marivel::Testing::PickFirstTeam(*App()->PlayerAccountAs<Marivel::PlayerAccount>());

    Marivel::MultiplayerRoomSelectionScreen* screen = OpenRoomSelection();
    ASSERT_NE(screen, nullptr) << "the room list is built once the lobby is joined";
    Wait(40);
    Capture("selection");

    Click(screen->RoomViews().front());
    ASSERT_TRUE(RunUntil([] { return Dialog<Marivel::MultiplayerChoicePopup>() != nullptr; }));
    Wait(4);
    Capture("choice");
    Click(Dialog<Marivel::MultiplayerChoicePopup>()->CreateButton());
    ASSERT_TRUE(RunUntil([] { return Dialog<Marivel::RoomCreationPopup>() != nullptr; }));
    Marivel::RoomCreationPopup* creation = Dialog<Marivel::RoomCreationPopup>();
    creation->RoomNameField()->SetText(language == engine::SystemLanguage::Russian ? "Ночной клуб" : "Neon Night");
    Wait(4);
    Capture("creation");
    Click(creation->CreateButton());

    // The energy check passes, the room is made and the lobby client enters it.
    Marivel::MultiplayerLobby* room = nullptr;
    ASSERT_TRUE(RunUntil([&room] { return (room = Find<Marivel::MultiplayerLobby>()) != nullptr; }, 600));
    ASSERT_TRUE(RunUntil([room] { return room->AllPlayers().size() == 1; }, 60));
    EXPECT_TRUE(room->IsBotsAllowed());
    // Alone, the creator waits; bots arrive one wait at a time until the room is full.
    ASSERT_TRUE(RunUntil([room, roomSize] { return static_cast<int>(room->AllPlayers().size()) == roomSize; }, 900))
        << room->AllPlayers().size() << " members";
    Wait(60);
    EXPECT_EQ(static_cast<int>(room->AllPlayers().size()), roomSize) << "no bot beyond the room's size";
    EXPECT_EQ(room->AllBots().size(), static_cast<std::size_t>(roomSize - 1));
    // Every member's pair of dancers stands built in its slot.
    const auto allDancersBuilt = [room] {
      for (const auto* slot : room->Slots()) {
        for (Marivel::Sexes sex : {Marivel::Sexes::Female, Marivel::Sexes::Male}) {
          const auto* avatar = slot->Avatar(sex);
          if (slot->Player() == nullptr || avatar == nullptr || !avatar->IsInitialized()) {
            return false;
          }
        }
      }
      return true;
    };
    EXPECT_TRUE(RunUntil(allDancersBuilt, 300)) << "the lobby's dancers are built";
    EXPECT_TRUE(room->IsStageShown());
    Wait(20);
    for (std::size_t i = 0; i < room->Slots().size(); ++i) {
      EXPECT_TRUE(room->PlateOf(room->Slots()[i])->IsReady()) << "slot " << i << " shows its ready mark";
    }
    Capture("lobby");

    // The chat opened over the stage: the dancers it would stand under step away while it is open.
    const auto chat = ContainerManager::Find<Marivel::ChatView>();
    ASSERT_NE(chat, nullptr);
    const bool russian = language == engine::SystemLanguage::Russian;
    const std::string channel = chat->Gui()->SelectedChannelName;
    Marivel::Testing::ChatPeer bo("PF-BO", "Bo");
    Marivel::Testing::ChatPeer lin("PF-LIN", "Lin");
    bo.Say(channel, russian ? "Готовы? Жду старта" : "Ready? Waiting for the start", 1);
    lin.Say(channel, russian ? "Давай что-нибудь быстрое!" : "Something fast please!", 2);
    chat->SetExpanded(true);
    Wait(20);
    EXPECT_FALSE(room->IsSlotShown(0)) << "the open chat is drawn above the first slot";
    EXPECT_TRUE(room->IsSlotShown(room->Slots().size() - 1)) << "slots clear of the chat stay";
    Capture("lobby-chat");
    chat->SetExpanded(false);
    Wait(20);
    EXPECT_TRUE(room->IsSlotShown(0));

    Click(engine::HeadlessDriver::Find("MultiplayerLobbyCanvas/StartButton")->GetComponent<engine::Button>());
    ASSERT_TRUE(RunUntil(
        [room] {
          return room->ModePicker() != nullptr &&
                 room->ModePicker()->QTESelection()->SelectedMode() != Marivel::QTEType::Beat;
        },
        300))
        << "the drawn mode shows on the picker";
    EXPECT_FALSE(room->IsStageShown()) << "the dancers do not stand in front of the picker";
    Capture("mode");
    ASSERT_TRUE(RunUntil([room] { return room->SongPicker() != nullptr; }, 300));
    Wait(20);
    Capture("song-ban");
    ASSERT_TRUE(
        RunUntil([room] { return room->SongPicker() != nullptr && room->SongPicker()->TilesDisabled(); }, 1200));
    Wait(45); // mid-spin
    Capture("song-spin");

    // The master starts the match once the spin has stopped; the backend accepts and the battle loads.
    ASSERT_TRUE(RunUntil([] { return Scene() == Common::EnumName(ApplicationScenes::GameInstaller); }, 600))
        << "scene " << Scene();
    EXPECT_EQ(App()->CurrentGameMode, Marivel::GameMode::Multiplayer);
    EXPECT_EQ(App()->MultiplayerPlayers.size(), static_cast<std::size_t>(roomSize - 1));
    EXPECT_EQ(App()->SelectedStageId, App()->StageId);

    camera->WriteMissingArt("rooms");
    EXPECT_TRUE(camera->Clean()) << "pictures in " << camera->Folder().string() << ":" << camera->Report();
  }
};

TEST_F(MultiplayerRoomsTour, RefusedEnergyStaysOnTheSelection) {
  Open(engine::SystemLanguage::English, 1280, 720);
  ASSERT_FALSE(HasFatalFailure());
  // The backend takes the entry price at each match start: spend it all there. The device holds no
  // price list, so the backend's answer alone decides.
  Marivel::Game::StartupComposition::LocalBackend()->SetDanceTimeCheck(platform::playfab::DanceTimeCheck::Off);
  for (int i = 0; i < 40; ++i) {
    std::optional<bool> started;
    Marivel::PlayFabCloudScriptManager::StartMultiplayerMatch([&started](bool ok) { started = ok; });
    ASSERT_TRUE(RunUntil([&started] { return started.has_value(); }, 300));
    if (!*started) {
      break;
    }
    bool finished = false;
    // Alternating places, so no finish reads as a replay of the one before.
    Marivel::PlayFabCloudScriptManager::FinishMultiplayerMatch(
        1, 1 + i % 2, 2, [&finished](const std::vector<Marivel::GameLevelReward>&) { finished = true; },
        [&finished](const platform::playfab::PlayFabError&) { finished = true; });
    ASSERT_TRUE(RunUntil([&finished] { return finished; }, 300));
  }
  Marivel::NetworkingLobby* lobby = Marivel::NetworkingLobby::Instance();
  Marivel::MultiplayerSettings free = *lobby->MultiplayerSettings();
  free.JoinPrices.clear();
  lobby->SetMultiplayerSettings(free);

  Marivel::MultiplayerRoomSelectionScreen* screen = OpenRoomSelection();
  ASSERT_NE(screen, nullptr);
  Wait(40);
  Click(screen->RoomViews().front());
  ASSERT_TRUE(RunUntil([] { return Dialog<Marivel::MultiplayerChoicePopup>() != nullptr; }));
  Click(Dialog<Marivel::MultiplayerChoicePopup>()->JoinButton());
  ASSERT_TRUE(RunUntil([] { return Dialog<Marivel::WarningPopupView>() != nullptr; }, 600));
  EXPECT_FALSE(screen->IsWaitingForServer()) << "no blocker left up";
  EXPECT_FALSE(screen->SelectedRoom().has_value());
  Wait(60);
  EXPECT_EQ(Scene(), Common::EnumName(ApplicationScenes::MultiplayerRoomSelection));
  EXPECT_FALSE(lobby->InRoom());
  EXPECT_EQ(Dialogs()->CountOpenDialogs(), 1);
  Capture("energy-refused");
  EXPECT_TRUE(camera->Clean()) << camera->Report();
}

TEST_F(MultiplayerRoomsTour, En) { Tour(engine::SystemLanguage::English, 1920, 1080); }
TEST_F(MultiplayerRoomsTour, Ru) { Tour(engine::SystemLanguage::Russian, 1280, 720); }

} // namespace
