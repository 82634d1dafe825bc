/*
 * Tests the strip of member cards: a bot's score that appears after a delay, the sticker button on
 * the local member's card, and stickers that show over a member's card and then time out. The
 * fixture builds one strip for the account with id "me" and hands it a fake room; a test that
 * needs a second member makes another fake room on the same shared state. The tests show a list of
 * members, step time through Run where a delay matters, and read the cards by index, which follows
 * the order of the list.
 */
#include "multiplayer/room/MultiplayerPlayerPreviewManager.h"

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/time/Clock.h"
#include "foundation/ui/ViewSpawner.h"
#include "tests/foundation/dialogs/DialogTestScene.h"
#include "tests/multiplayer/room/FakeLobbyRoom.h"
#include "tests/progression/AccountTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Marivel::Multiplayer {
namespace {

using roomtest::FakeLobbyRoom;
using roomtest::SharedRoom;

// IsBot is what sets this player apart from the account. The name is the id with "Bot " in front,
// so a check on the name text cannot pass by showing the id.
struct TestBot : BasePlayer {
  explicit TestBot(const std::string& id) : BasePlayer(id, "Bot " + id, Sexes::Female, 3, 0, {}, {}, {}) {}
  bool IsBot() const override { return true; }
};

class MemberPreviewsTest : public ::testing::Test {
protected:
  // The root stays inactive until the spawner, the room and the sticker settings are in place, so
  // the strip first becomes active with its parts set.
  void SetUp() override {
    engine::Clock::SetUtcNow(std::chrono::sys_days{std::chrono::year{2026} / 12 / 28});
    account = Testing::MakeLocalAccount(std::make_shared<Testing::FakeAccountBackend>());
    account->SetPlayerId("me");
    dialogtest::MakeDialogManager();
    MultiplayerPlayerPreviewItem::RegisterTemplate();
    engine::GameObject* root = engine::GameObject::Create("Strip");
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>();
    auto* spawner = root->AddComponent<Common::GUI::ViewSpawner>();
    spawner->SetTargetTransform(root->transform());
    spawner->SetTemplate(MultiplayerPlayerPreviewItem::TEMPLATE);
    strip = root->AddComponent<MultiplayerPlayerPreviewManager>();
    strip->SetSpawner(spawner);
    strip->SetRoom(mine);
    strip->SetStickerSettings({{"Stickers/Star"}, 0.2f, 3.0f});
    root->SetActive(true);
  }
  // Real time and the UTC clock move together, as in the game.
  static void Run(float seconds) {
    // Time moves in steps of 0.1 s: Run(1.1f) makes eleven of them and ends just short of the 1.2
    // s a score has to wait.
    for (float t = 0.0f; t < seconds; t += 0.1f) {
      engine::Clock::Advance(std::chrono::milliseconds(100));
      engine::Engine::Tick(0.1f);
    }
  }
  // at() throws for a missing card, so a wrong count fails the test instead of reading past the
  // end.
  MultiplayerPlayerPreviewItem* Card(std::size_t i) const { return strip->PreviewItems().at(i); }

  std::shared_ptr<PlayerAccount> account;
  std::shared_ptr<SharedRoom> room = std::make_shared<SharedRoom>();
  // Must stay below room: members are initialised in declaration order, and this initialiser
  // passes room on.
  std::shared_ptr<FakeLobbyRoom> mine = std::make_shared<FakeLobbyRoom>(room, "me");
  MultiplayerPlayerPreviewManager* strip = nullptr;
};

TEST_F(MemberPreviewsTest, ABotsScoreShowsAfterItsWaitAndStaysWithItsCard) {
  const auto bot = std::make_shared<TestBot>("bot-1");
  strip->Show({account, bot});
  ASSERT_EQ(strip->PreviewItems().size(), 2u);
  EXPECT_EQ(Card(1)->NameText()->GetText(), "Bot bot-1");
  EXPECT_FALSE(Card(1)->DataGroup()->ActiveSelf());
  Run(1.1f);
  EXPECT_FALSE(Card(1)->DataGroup()->ActiveSelf()) << "no score before 1.2 s";
  Run(2.2f);
  ASSERT_TRUE(Card(1)->DataGroup()->ActiveSelf());
  EXPECT_EQ(Card(1)->ScoreText()->GetText(), "0");
  // The same members again keep their scores; a card that now shows another member reads again.
  strip->Show({account, bot});
  EXPECT_TRUE(Card(1)->DataGroup()->ActiveSelf());
  // The bot moves from card 1 to card 0, which held the account until now. Its score does not move
  // along, so card 0 starts with its data hidden.
  strip->Show({bot});
  EXPECT_EQ(Card(0)->PlayerId(), "bot-1");
  EXPECT_FALSE(Card(0)->DataGroup()->ActiveSelf());
}

// The bot comes first here, so the button has to follow the local id and not the first place in
// the strip.
TEST_F(MemberPreviewsTest, OnlyTheLocalCardOffersStickersAndNotInRelease) {
  const auto bot = std::make_shared<TestBot>("bot-1");
  strip->Show({bot, account});
  EXPECT_FALSE(Card(0)->StickerButton()->gameObject()->ActiveSelf());
  EXPECT_TRUE(Card(1)->StickerButton()->gameObject()->ActiveSelf());
  engine::Application::SetDebugBuild(false);
  strip->Show({bot, account});
  EXPECT_FALSE(Card(1)->StickerButton()->gameObject()->ActiveSelf());
}

TEST_F(MemberPreviewsTest, StickersShowOverTheSendersCardAndRestartTheirTime) {
  auto other = std::make_shared<FakeLobbyRoom>(room, "friend");
  auto buddy =
      std::make_shared<BasePlayer>("Friend", "Friend", Sexes::Male, 1, 0, std::vector<std::string>{},
                                   std::vector<BasePlayer::CharacterPtr>{}, std::vector<BasePlayer::PersonnelPtr>{});
  buddy->SetPlayerId("FRIEND"); // ids compare ignoring case
  strip->Show({account, buddy});
  strip->Show({account, buddy});
  EXPECT_EQ(mine->OnStickerReceived().Count(), 1) << "one listener however often the strip is shown";
  // The fake room delivers a sticker to the members other than the sender, so it has to come from
  // the second room for the strip to hear it. The id passed along picks the card; one that matches
  // no card shows nothing.
  other->SendSticker("stranger", "Stickers/Star");
  EXPECT_FALSE(Card(0)->Sticker()->gameObject()->ActiveSelf());
  EXPECT_FALSE(Card(1)->Sticker()->gameObject()->ActiveSelf());

  other->SendSticker("friend", "Stickers/Star");
  EXPECT_TRUE(Card(1)->Sticker()->gameObject()->ActiveSelf());
  Run(2.0f);
  // A sticker stays for 3 s. The first would end at 3 s, but this one arrives at about 2 s and so
  // lasts until about 5 s: still there at the check near 4 s, gone at the one near 5.5 s.
  other->SendSticker("friend", "Stickers/Heart");
  Run(2.0f);
  EXPECT_TRUE(Card(1)->Sticker()->gameObject()->ActiveSelf()) << "the second sticker stays its full time";
  EXPECT_EQ(Card(1)->Sticker()->Image()->Sprite(), "Stickers/Heart");
  Run(1.5f);
  EXPECT_FALSE(Card(1)->Sticker()->gameObject()->ActiveSelf());

  strip->Hide();
  EXPECT_EQ(mine->OnStickerReceived().Count(), 0);
}

} // namespace
} // namespace Marivel::Multiplayer
