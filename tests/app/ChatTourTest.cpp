// The chat panel and the friends dialog on SDL's offscreen driver, in English and in Russian:
// the panel open on the general channel with messages of other players (emoji, a private line),
// the panel in a room on the room's own channel, the friends tab (with the friends' avatars) and
// the room invites of the friends dialog. Each picture goes to
// <build>/tour/<language>/chat-<screen>.png; the tour fails for every picture drawn without its
// art and every label that does not fit its rectangle.

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/GenericPopupTemplates.h"
#include "foundation/popups/PopupLayout.h"
#include "game/chat/ChatComposition.h"
#include "game/menus/MenusComposition.h"
#include "multiplayer/chat/ChatReplicaView.h"
#include "multiplayer/chat/LobbyChat.h"
#include "multiplayer/friends/FriendsListPopup.h"
#include "tests/app/support/TourCanvas.h"
#include "tests/app/support/TourFixture.h"
#include "tests/multiplayer/chat/ChatFixture.h"
#include "tests/multiplayer/friends/FriendsBackend.h"
#include "tests/progression/CatalogTestData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace Marivel {
namespace {

namespace fs = std::filesystem;
using Common::Container::ContainerManager;
using Localization::LocalizationManager;

using Testing::ReadFile;

// The player's held dancers saved in their player document, and their sex and picked dancers in
// their user data, as their own game writes them.
void DressAsDancer(backendtest::OtherPlayer& player, const std::string& sex) {
  player.Run("grantDefaultCharacters", nlohmann::json::object());
  nlohmann::json records = nlohmann::json::array();
  std::string picked;
  bool done = false;
  player.client.GetUserInventory(
      platform::playfab::GetUserInventoryRequest{},
      [&](const platform::playfab::GetUserInventoryResult& result) {
        for (const auto& item : result.Inventory) {
          if (item.ItemClass != "Character") continue;
          records.push_back({{"IId", item.ItemInstanceId}, {"Id", item.ItemId}});
          picked += (picked.empty() ? "" : " ") + item.ItemInstanceId;
        }
        done = true;
      },
      nullptr);
  ASSERT_TRUE(backendtest::RunUntil([&] { return done; }));
  player.Run("saveDataToFireBase", {{"UserSubUrl", "PlayerCharacters"}, {"ParameterJson", records.dump()}});
  platform::playfab::UpdateUserDataRequest request;
  request.Data = {{"Sex", sex}, {"PlayerCurrentCharacters", picked}};
  request.Permission = platform::playfab::UserDataPermission::Public;
  done = false;
  player.client.UpdateUserData(
      request, [&](const platform::playfab::UpdateUserDataResult&) { done = true; }, nullptr);
  ASSERT_TRUE(backendtest::RunUntil([&] { return done; }));
}

void Rename(platform::playfab::PlayFabClient& client, const std::string& name) {
  platform::playfab::UpdateUserTitleDisplayNameRequest request;
  request.DisplayName = name;
  bool done = false;
  client.UpdateUserTitleDisplayName(
      request, [&](const platform::playfab::UpdateUserTitleDisplayNameResult&) { done = true; }, nullptr);
  EXPECT_TRUE(backendtest::RunUntil([&] { return done; }));
}

class ChatTour : public Testing::TourFixture<> {
protected:
  void Open(engine::SystemLanguage language, int width, int height) {
    ASSERT_NO_FATAL_FAILURE(TourFixture::Open("chat", language, width, height, {.pause = {}}));
    LocalizationManager::Initialize(language, {});
    Testing::UseShippedTexts(language);
    backend = std::make_unique<Testing::FriendsBackend>();
    account = backend->session.account;
    account->SetPlayerName("Mira");
    account->SetPlayFabId(backend->Me());
    app = ContainerManager::Find<Application::ApplicationManager>();
    app->SetChatSettings(ReadFile(fs::path(MARIVEL_SOURCE_DIR) / "content" / "QV_Title_Data" / "ChatSettings.json"));
    GenericPopupTemplates::Register();
    // The menus' picture source, which the friends' avatars load from.
    Game::MenusComposition::Register();
    Game::ChatComposition::Register();
    std::vector<CatalogItem> dancers;
    for (const auto& [id, name] : {std::pair{"1001", "Mira"}, std::pair{"1002", "Teo"}}) {
      const fs::path data =
          fs::path(MARIVEL_SOURCE_DIR) / "content" / "QV_Catalog_CustomData" / (std::string(id) + ".json");
      dancers.push_back(Testing::Entry(id, "Character", ReadFile(data), name));
    }
    ItemsCatalog::SetItems(dancers);
    dialogs = Testing::TourDialogs();
  }

  void Tour(engine::SystemLanguage language, int width, int height) {
    Open(language, width, height);
    ASSERT_FALSE(HasFatalFailure());
    engine::GameObject* menu = Testing::TourCanvas("MainMenuCanvas", 0);
    auto* backdrop = PopupLayout::Stretched(*menu, "Backdrop")->gameObject()->AddComponent<engine::Image>();
    backdrop->SetSprite("Backgrounds/HipHop");

    // The panel open on the general channel; two other players talk in it, one whispers.
    const bool russian = language == engine::SystemLanguage::Russian;
    Testing::ChatPeer bo("PF-BO", "Bo");
    Testing::ChatPeer lin("PF-LIN", "Lin");
    const std::string general = Game::ChatComposition::GeneralChannel();
    bo.Say(general, russian ? "Всем привет! Кто в клуб? :)" : "Hi all! Anyone up for the club? :)", 1);
    lin.Say(general, russian ? "Я! Дайте пять минут :D" : "Me! Give me five minutes :D", 2);
    bo.Say(general, russian ? "Отличный танец вчера ;)" : "Great dance yesterday ;)", 3);
    ChatView* chat = Game::ChatComposition::BuildChatView();
    chat->Initialize();
    chat->Show();
    Frames(10);
    lin.Whisper(backend->Me(), "Mira", russian ? "Заходи в мою комнату после боя" : "Join my room after the battle", 4);
    chat->SetExpanded(true);
    Frames(30);
    Capture("panel");

    // In a room: the room's own channel, in the lobby colour; the general channel is put away.
    LobbyChat room;
    room.Enter("MULTIPLAYER_ROOM_CLUB", "Night club");
    Frames(5);
    bo.Say(room.ChannelJson(), russian ? "Готовы? Выбираю песню" : "Ready? Picking the song", 5);
    lin.Say(room.ChannelJson(), russian ? "Давай что-нибудь быстрое!" : "Something fast please!", 6);
    chat->SetExpanded(true);
    Frames(30);
    Capture("panel-room");
    room.Leave();

    // One replica line, in the speaker's and the replica's colours, sized to its text.
    chat->Hide();
    engine::RectTransform* line = PopupLayout::Rect(*menu, "Replica", {0.0f, 0.0f}, {10.0f, 10.0f});
    auto* said = line->gameObject()->AddComponent<engine::Text>();
    said->SetFontSize(40.0f);
    auto* replica = line->gameObject()->AddComponent<ChatReplicaView>();
    replica->SetText(said);
    replica->SetColors({1.0f, 0.35f, 0.75f, 1.0f}, {0.92f, 0.88f, 1.0f, 1.0f});
    replica->Show({"Bo", russian ? "Увидимся на танцполе!" : "See you on the dance floor!"});
    Frames(5);
    Capture("replica");
    line->gameObject()->SetActive(false);

    // Friends: one friend, one request each way; the friend invites to a room, another's invite expired.
    Testing::FriendsBackend& b = *backend;
    backendtest::OtherPlayer ana(b.session.server, "ana");
    backendtest::OtherPlayer kai(b.session.server, "kai");
    backendtest::OtherPlayer zoe(b.session.server, "zoe");
    Rename(ana.client, "Ana");
    Rename(kai.client, "Kai");
    Rename(zoe.client, "Zoe");
    DressAsDancer(ana, "Female");
    DressAsDancer(zoe, "Male");
    ana.Run("sendFriendRequest", {{"FriendPlayFabId", b.Me()}});
    zoe.Run("sendFriendRequest", {{"FriendPlayFabId", b.Me()}});
    ASSERT_TRUE(b.RunMine("acceptFriendRequest", ana.playFabId));
    ASSERT_TRUE(b.RunMine("acceptFriendRequest", zoe.playFabId));
    kai.Run("sendFriendRequest", {{"FriendPlayFabId", b.Me()}});
    ana.Run("sendInviteRequest", {{"FriendPlayFabId", b.Me()}, {"Room", "Night club"}});
    zoe.Run("sendInviteRequest", {{"FriendPlayFabId", b.Me()}, {"Room", "Arena"}});
    zoe.Run("expireInvite", {{"FriendPlayFabId", b.Me()}});
    chat->Hide();
    FriendsListPopup* popup = dialogs->OpenFriendsListPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(backendtest::RunUntil([&] { return popup->FriendsListLoaded(); }));
    Frames(10);
    ASSERT_EQ(popup->Rows().size(), 2u);
    ASSERT_TRUE(backendtest::RunUntil([&] {
      return !popup->Rows()[0]->Avatar()->Sprite().empty() && !popup->Rows()[1]->Avatar()->Sprite().empty();
    }));
    Frames(15);
    Capture("friends");
    popup->SelectTab(FriendsListPopup::Tab::Received);
    Frames(10);
    ASSERT_EQ(popup->Rows().size(), 1u);
    Capture("friends-received");
    popup->SelectTab(FriendsListPopup::Tab::Invites);
    ASSERT_TRUE(backendtest::RunUntil([&] { return popup->Invites()->Rows().size() == 2u; }));
    Frames(10);
    Capture("invites");
    EXPECT_TRUE(camera->Clean()) << camera->Report();
  }

  std::unique_ptr<Testing::FriendsBackend> backend;
  std::shared_ptr<PlayerAccount> account;
  std::shared_ptr<Application::ApplicationManager> app;
  DialogManager* dialogs = nullptr;
};

TEST_F(ChatTour, English) { Tour(engine::SystemLanguage::English, 1920, 1080); }
TEST_F(ChatTour, Russian) { Tour(engine::SystemLanguage::Russian, 1280, 720); }

} // namespace
} // namespace Marivel
