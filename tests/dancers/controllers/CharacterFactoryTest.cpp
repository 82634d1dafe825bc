/*
 * Tests how a player record becomes a character controller with its dancer views. The fixture
 * fills the item catalog with four dancers and registers templates for three of their view keys;
 * each test then builds a player from owned characters and picked instance ids and passes it to
 * CharacterFactory::Create. The checks cover which controller type bots and humans get, the order
 * and parent of the views, and the errors logged when picks, templates or bot data are lacking.
 * The controllers are disposed at the end of each test.
 */
#include "dancers/controllers/CharacterFactory.h"

#include "dancers/controllers/AICharacterController.h"
#include "dancers/controllers/IBotPlayer.h"
#include "dancers/controllers/PlayerCharacterController.h"
#include "dancers/views/CharacterView.h"
#include "dancers/views/DancerViewTemplate.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "progression/catalog/ItemsCatalog.h"
#include "tests/dancers/DancerTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Marivel;
using Marivel::Dancers::AICharacterController;
using Marivel::Dancers::CharacterFactory;
using Marivel::Dancers::CharacterView;
using Marivel::Dancers::DancerViewTemplate;
using Marivel::Dancers::PlayerCharacterController;

CatalogItem Dancer(std::string id, const std::string& viewKey) {
  CatalogItem item;
  item.ItemId = std::move(id);
  item.ItemClass = "Character";
  // The JSON is joined by hand, so viewKey must not contain quotes or backslashes.
  item.CustomData = R"({"Type":"Character","Sex":"Female","CharacterViewAddressable":")" + viewKey + R"("})";
  return item;
}

// Supplies both halves of a bot: the IsBot answer of a player, and the difficulty and seed read
// through IBotPlayer. The bare bot in the last test has the first half only.
class TestBot : public BasePlayer, public Dancers::IBotPlayer {
public:
  using BasePlayer::BasePlayer;
  bool IsBot() const override { return true; }
  BotDifficultyLevel DifficultyLevel() const override { return BotDifficultyLevel::Hard3; }
  std::int32_t RandomSeed() const override { return 77; }
};

// A player owning dancers "11" (instance a) and "12" (instance b), picking `picked`.
template <typename Player = BasePlayer>
std::shared_ptr<BasePlayer> MakePlayer(const std::string& id, std::vector<std::string> picked) {
  // Owned order is 12 before 11, the reverse of the catalog, so a result with 11 first cannot come
  // from the order of ownership.
  std::vector<BasePlayer::CharacterPtr> owned{std::make_shared<Character>("12", "b"),
                                              std::make_shared<Character>("11", "a")};
  return std::make_shared<Player>(id, id, Sexes::Female, 1, 0, std::move(picked), std::move(owned),
                                  std::vector<BasePlayer::PersonnelPtr>{});
}

class CharacterFactoryTest : public testing::Test {
protected:
  // Two catalog entries cannot give a view: 13 names a key that is never registered here, and 14
  // names a template that leaves its object empty. They fail at different steps and so log
  // different errors.
  void SetUp() override {
    Marivel::Testing::UseDancerFixtureTables();
    DancerViewTemplate::Register("Tests/DancerA");
    DancerViewTemplate::Register("Tests/DancerB");
    // A template that makes no dancer view.
    engine::TemplateRegistry::Register("Tests/NotADancer", [](engine::GameObject&) {});
    // Catalog order decides the views' order: "11" first.
    ItemsCatalog::SetItems(std::vector<CatalogItem>{Dancer("11", "Tests/DancerA"), Dancer("12", "Tests/DancerB"),
                                                    Dancer("13", "Tests/NoSuchView"),
                                                    Dancer("14", "Tests/NotADancer")});
    // The view templates load on a later frame.
    Marivel::Testing::RunSeconds(Marivel::Testing::FRAME);
    stage = engine::GameObject::Create("Stage");
  }

  engine::GameObject* stage = nullptr;
};

TEST_F(CharacterFactoryTest, OneViewPerPickedDancerInCatalogOrderUnderTheParent) {
  // Picks are instance ids, not item ids: b stands for dancer 12 and a for dancer 11. Both the
  // picks and the owned list put b first, so finding DancerA at index 0 proves the catalog order
  // wins.
  auto controller = CharacterFactory::Create(MakePlayer("p1", {"b", "a"}), stage, QTEType::Bubble);
  ASSERT_NE(dynamic_cast<PlayerCharacterController*>(controller.get()), nullptr);
  EXPECT_EQ(controller->Model().PlayerId, "p1");
  const auto views = controller->Views();
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0]->ViewObject()->GetName(), "Tests/DancerA(Clone)");
  EXPECT_EQ(views[1]->ViewObject()->GetName(), "Tests/DancerB(Clone)");
  for (ICharacterView* view : views) {
    EXPECT_EQ(view->ViewObject()->Parent(), stage);
    // Neither initialised nor dressed: the battle set-up does that.
    EXPECT_FALSE(dynamic_cast<CharacterView*>(view)->IsInitialized());
  }
  controller->Dispose();
}

TEST_F(CharacterFactoryTest, BotsGetTheBotControllerThatAnswersEvents) {
  auto bot = CharacterFactory::Create(MakePlayer<TestBot>("bot1", {"a"}), stage, QTEType::Reflect);
  auto* ai = dynamic_cast<AICharacterController*>(bot.get());
  ASSERT_NE(ai, nullptr);
  // Hard3 is what TestBot returns, so the controller must have read it through IBotPlayer.
  EXPECT_EQ(ai->Difficulty(), BotDifficultyLevel::Hard3);
  EXPECT_FLOAT_EQ(ai->Windows().PerfectRange, 0.95f);
  // A bot gets a random source from its seed, while the human below gets null, so code using
  // SeedRandom has to check it first.
  ASSERT_NE(bot->SeedRandom(), nullptr);
  EXPECT_EQ(bot->Views().size(), 1u);

  auto human = CharacterFactory::Create(MakePlayer("p1", {"a"}), stage, QTEType::Reflect);
  EXPECT_EQ(human->SeedRandom(), nullptr);
  bot->Dispose();
  human->Dispose();
}

TEST_F(CharacterFactoryTest, APlayerWithoutDancersGetsAControllerWithoutViews) {
  // The capture has to exist before Create runs, because the error is logged during creation.
  engine::LogCapture log;
  auto controller = CharacterFactory::Create(MakePlayer("p1", {}), stage, QTEType::Bubble);
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No characters selected!"));
  EXPECT_TRUE(controller->Views().empty());
  // Passes if it simply returns: a controller with no views must still accept the call.
  controller->ContinuePlaying();
  controller->Dispose();
}

TEST_F(CharacterFactoryTest, ADancerWithoutUsableTemplateIsLeftOutAndLogged) {
  // Three dancers are owned and picked, but only 11 can be built, which leaves one view. The
  // failures of 13 and 14 must not stop the dancer that comes with them.
  std::vector<BasePlayer::CharacterPtr> owned{std::make_shared<Character>("13", "c"),
                                              std::make_shared<Character>("14", "d"),
                                              std::make_shared<Character>("11", "a")};
  auto player = std::make_shared<BasePlayer>("p1", "p1", Sexes::Female, 1, 0, std::vector<std::string>{"a", "c", "d"},
                                             owned, std::vector<BasePlayer::PersonnelPtr>{});
  engine::LogCapture log;
  auto controller = CharacterFactory::Create(player, stage, QTEType::Bubble);
  EXPECT_EQ(controller->Views().size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Dancer 13 has no dancer view template"));
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "The view template Tests/NotADancer of dancer 14 has no dancer view"));
  controller->Dispose();
}

TEST_F(CharacterFactoryTest, ABotWithoutBotDataStillDancesAsABot) {
  class BareBot : public BasePlayer {
  public:
    using BasePlayer::BasePlayer;
    bool IsBot() const override { return true; }
  };
  engine::LogCapture log;
  // The parent is null here, so creation must also work without a stage object.
  auto controller = CharacterFactory::Create(MakePlayer<BareBot>("bot2", {"a"}), nullptr, QTEType::Bubble);
  auto* ai = dynamic_cast<AICharacterController*>(controller.get());
  ASSERT_NE(ai, nullptr);
  // Player is the fallback difficulty, used together with seed 0 when the bot offers neither.
  EXPECT_EQ(ai->Difficulty(), BotDifficultyLevel::Player);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Error, "Bot bot2 has no difficulty or seed; it dances as Player with seed 0"));
  controller->Dispose();
}

} // namespace
