// The way into an online match in the game as it runs, on SDL's offscreen driver with the local
// backend and the local realtime hub: the room selection, the choice and creation dialogs, the
// lobby of a player alone that bots fill one wait at a time, Start, the room's mode draw, the song
// countdown and spin, and the match handed to the battle. Each screen is photographed for the tour.

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/time/Clock.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/common/EnumNames.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/sound/SoundsPlayer.h"
#include "game/startup/StartupComposition.h"
#include "multiplayer/lobby/NetworkingLobby.h"
#include "multiplayer/room/ModeSelectionPopup.h"
#include "multiplayer/room/MultiplayerLobby.h"
#include "multiplayer/room/SongSelectionPopup.h"
#include "multiplayer/rooms/MultiplayerChoicePopup.h"
#include "multiplayer/rooms/MultiplayerRoomSelectionScreen.h"
#include "multiplayer/rooms/RoomCreationPopup.h"
#include "progression/account/PlayerAccount.h"
#include "tests/app/support/OffscreenGame.h"
#include "tests/app/support/TourCamera.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Common::Container::ContainerManager;
using Marivel::DialogManager;
using Marivel::Application::ApplicationScenes;

constexpr float Step = 1.0f / 30.0f;

class MultiplayerRoomsTour : public testing::Test {
protected:
  void TearDown() override {
    camera.reset();
    window.reset();
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
  }

  // The UTC clock moves with the game's time, so the bots' waits pass as the frames do.
  void Frame() {
    engine::Clock::Advance(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<float>(Step)));
    Marivel::Testing::RunGameFrame(*window, Step);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  bool RunUntil(const std::function<bool()>& done, int frames = 900) {
    for (int i = 0; i < frames && !done(); ++i) Frame();
    return done();
  }
  void Wait(int frames = 20) {
    RunUntil([] { return false; }, frames);
  }
  void Capture(const std::string& screen) { ASSERT_TRUE(camera->Capture(screen, "rooms-" + screen)); }
  void Click(engine::Component* target) {
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(engine::HeadlessDriver::Click(target->gameObject()))
        << target->gameObject()->GetName() << " is covered";
    Wait(3);
  }
  static std::shared_ptr<DialogManager> Dialogs() { return ContainerManager::Find<DialogManager>(); }
  static std::shared_ptr<Marivel::Application::ApplicationManager> App() {
    return ContainerManager::Find<Marivel::Application::ApplicationManager>();
  }
  static std::string Scene() { return engine::SceneManager::GetActiveScene().Name(); }
  template <typename T>
  static T* Find() {
    T* found = nullptr;
    engine::SceneManager::ForEachLoadedRoot([&found](engine::GameObject* root) {
      if (found == nullptr) {
        found = root->GetComponentInChildren<T>(engine::IncludeInactive::Yes);
      }
    });
    return found;
  }
  template <typename T>
  static T* Dialog() {
    const auto dialogs = Dialogs();
    return dialogs != nullptr ? dialogs->GetDialog<T>() : nullptr;
  }

  void Tour(engine::SystemLanguage language, int width, int height) {
    dataDir = fs::temp_directory_path() / ("marivel-rooms-tour-" + std::to_string(::getpid()));
    engine::Application::SetDebugBuild(true);
    window = Marivel::Testing::OpenOffscreenGame(dataDir, width, height, language);
    ASSERT_NE(window, nullptr);
    camera = std::make_unique<Marivel::Testing::TourCamera>(*window, language);
    Marivel::Game::StartupComposition::Register();
    bool loggedIn = false;
    Marivel::Game::StartupComposition::SetRequestedScene([&loggedIn] { return loggedIn = true; });
    engine::SceneManager::LoadScene("ApplicationInstaller");
    ASSERT_TRUE(
        RunUntil([&loggedIn] { return loggedIn && ContainerManager::Contains<Marivel::SoundsPlayer>(); }, 3000));

    Marivel::NetworkingLobby* lobby = Marivel::NetworkingLobby::Instance();
    ASSERT_NE(lobby->MultiplayerSettings(), nullptr) << "the login hands the settings to the lobby client";
    // Bots come a second apart here, not the shipped eight to twelve.
    Marivel::MultiplayerSettings quick = *lobby->MultiplayerSettings();
    quick.MinBotJoinTime = 1.0f;
    quick.MaxBotJoinTime = 1.0f;
    const int roomSize = quick.MaxPlayersInRoom;
    lobby->SetMultiplayerSettings(quick);

    Marivel::Application::Services::ScenesLoader::LoadScene(ApplicationScenes::MultiplayerRoomSelection, 0, true,
                                                            false);
    Marivel::MultiplayerRoomSelectionScreen* screen = nullptr;
    ASSERT_TRUE(RunUntil([&screen] {
      screen = Find<Marivel::MultiplayerRoomSelectionScreen>();
      return screen != nullptr && !screen->RoomViews().empty();
    })) << "the room list is built once the lobby is joined";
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
    Capture("lobby");

    Click(engine::HeadlessDriver::Find("MultiplayerLobbyCanvas/StartButton")->GetComponent<engine::Button>());
    ASSERT_TRUE(RunUntil(
        [room] {
          return room->ModePicker() != nullptr &&
                 room->ModePicker()->QTESelection()->SelectedMode() != Marivel::QTEType::Beat;
        },
        300))
        << "the drawn mode shows on the picker";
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

  fs::path dataDir;
  std::unique_ptr<frontend::sdl::SdlFrontend> window;
  std::unique_ptr<Marivel::Testing::TourCamera> camera;
};

TEST_F(MultiplayerRoomsTour, En) { Tour(engine::SystemLanguage::English, 1920, 1080); }
TEST_F(MultiplayerRoomsTour, Ru) { Tour(engine::SystemLanguage::Russian, 1280, 720); }

} // namespace
