/*
 * Runs the whole chat panel: when it connects, whom a click on a nickname addresses, and how its
 * body grows and shrinks. The view owns the visible side and passes targets and channels on to its
 * gui, so most tests act on the view and then read both.
 */
#include "tests/multiplayer/chat/ChatFixture.h"

#include "engine/core/GameObject.h"
#include "multiplayer/chat/ChatView.h"
#include "multiplayer/chat/ChatViewTemplate.h"

#include <gtest/gtest.h>

namespace Marivel::Testing {
namespace {

// The view stays null until a test calls Make, which leaves room to change settings or friends
// first.
class ChatPanel : public ChatFixture {
protected:
  ChatView* Make() {
    view = ChatViewTemplate::Build(*engine::GameObject::Create("ChatView"));
    // The channels are set before Initialize and Show, since connecting is what joins them.
    view->Gui()->SetChannelsToJoinOnConnect({General()});
    view->Initialize();
    return view;
  }
  ChatView* view = nullptr;
};

TEST_F(ChatPanel, GlobalChatOffKeepsItHiddenAndUnconnected) {
  app->GetApplicationSettings().IsGlobalChatOn = false;
  Make()->Show();
  Pump();
  EXPECT_FALSE(view->IsShown());
  EXPECT_EQ(view->Gui()->Client(), nullptr);

  app->GetApplicationSettings().IsGlobalChatOn = true;
  view->Show();
  const auto* client = view->Gui()->Client();
  ASSERT_NE(client, nullptr);
  view->Hide();
  view->Show();
  // The same client pointer means that hiding keeps the connection and showing again does not open
  // a second one.
  EXPECT_EQ(view->Gui()->Client(), client);
  Pump();
  EXPECT_EQ(view->TargetText()->GetText(), "To: World");
}

TEST_F(ChatPanel, NicknameOfAnyListedFriendOpensAPrivateConversation) {
  account->SetFriends({FriendInfoModel{"B2", false, "Bo", {}}});
  Make()->Show();
  Pump();
  EXPECT_FALSE(view->BackToChannelHolder()->ActiveSelf());
  // The friend is stored as "B2", so the lookup ignores case; the target keeps the id as it was
  // clicked.
  view->OnNicknameClicked("b2", "Bo");
  EXPECT_EQ(view->Gui()->PrivateMessageTargetId, "b2");
  EXPECT_EQ(view->TargetText()->GetText(), "To Bo (private)");
  EXPECT_TRUE(view->BackToChannelHolder()->ActiveSelf());

  // A stranger is offered a friend request instead (there is no dialog manager here: logged).
  engine::LogCapture log;
  view->OnNicknameClicked("Z9", "Zed");
  EXPECT_EQ(view->Gui()->PrivateMessageTargetId, "b2");
  EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 1);

  view->BackToChannel();
  EXPECT_TRUE(view->Gui()->PrivateMessageTargetId.empty());
  EXPECT_FALSE(view->BackToChannelHolder()->ActiveSelf());
  EXPECT_EQ(view->Gui()->SelectedChannelName, General());
}

TEST_F(ChatPanel, CollapsingMidExpandShrinksFromTheCurrentHeight) {
  Make()->Show();
  // The extra 0.1 seconds carries the step past the end of the animation.
  engine::HeadlessDriver::Step(view->BodySizingDuration() + 0.1f);
  EXPECT_FLOAT_EQ(view->Body()->SizeDelta().y, 0.0f);
  view->SetExpanded(true);
  engine::HeadlessDriver::Step(view->BodySizingDuration() / 2.0f);
  const float midway = view->Body()->SizeDelta().y;
  EXPECT_GT(midway, 0.0f);
  EXPECT_LT(midway, view->ExpandedHeight());
  view->SetExpanded(false);
  engine::HeadlessDriver::Frames(1);
  // A shrink that started from the full height would be above midway after one frame. Equality is
  // allowed because a single frame may hardly move it.
  EXPECT_LE(view->Body()->SizeDelta().y, midway);
  engine::HeadlessDriver::Step(view->BodySizingDuration() + 0.1f);
  EXPECT_FLOAT_EQ(view->Body()->SizeDelta().y, 0.0f);
  EXPECT_FALSE(view->Body()->gameObject()->ActiveSelf());
}

} // namespace
} // namespace Marivel::Testing
