/*
 * Checks that the popup hands the shown member to the listeners of its profile and private chat
 * events, shows the name as plain text, and takes its listeners off both buttons when it is
 * destroyed.
 */
#include "multiplayer/room/MultiplayerLobbyPlayerPopup.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Marivel {
namespace {

TEST(MultiplayerLobbyPlayerPopup, EachButtonReportsTheShownMemberUntilThePopupIsGone) {
  engine::GameObject* root = engine::GameObject::Create("PlayerPopup");
  root->SetActive(false);
  auto* name = engine::GameObject::Create("Name", root)->AddComponent<engine::Text>();
  auto* profile = engine::GameObject::Create("Profile", root)->AddComponent<engine::Button>();
  auto* chat = engine::GameObject::Create("PrivateChat", root)->AddComponent<engine::Button>();
  auto* popup = root->AddComponent<MultiplayerLobbyPlayerPopup>();
  popup->SetParts(name, profile, chat);
  root->SetActive(true);

  std::vector<std::string> pressed;
  auto a = popup->OnProfileButtonPressedEvent.Connect(
      [&pressed](const FriendInfoModel& m) { pressed.push_back("profile " + m.FriendPlayFabId); });
  auto b = popup->OnPrivateChatButtonPressedEvent.Connect(
      [&pressed](const FriendInfoModel& m) { pressed.push_back("chat " + m.FriendPlayFabId); });
  // The id and the name differ, so the events are seen to carry the whole member and not just the
  // text on screen. The tags in the name must come through unchanged and not be applied.
  popup->Show(FriendInfoModel{"F1", true, "<b>Mia</b>", {}});
  EXPECT_EQ(name->GetText(), "<b>Mia</b>");
  EXPECT_FALSE(name->RichTextEnabled()) << "a chosen name is never markup";
  profile->OnClick().Invoke();
  chat->OnClick().Invoke();
  EXPECT_EQ(pressed, (std::vector<std::string>{"profile F1", "chat F1"}));

  // Destroys the component alone. The buttons sit on child objects and live on until the root
  // goes, so their listener counts can still be read.
  engine::Object::DestroyImmediate(popup);
  EXPECT_EQ(profile->OnClick().RuntimeListenerCount(), 0);
  EXPECT_EQ(chat->OnClick().RuntimeListenerCount(), 0);
  engine::Object::DestroyImmediate(root);
}

} // namespace
} // namespace Marivel
