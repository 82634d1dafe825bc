// A whole single-player battle, headless, through the game's own scenes: the game-installer scene
// (the real HUD template and camera director), the level's dance scene and its battle installer
// (the real dance controllers: the player's and a bot's), a shipped level and its QTE file, every
// local event answered with a timing ratio, abilities and dance HP on, the level completed
// through the backend interface (a fake) and the tear-down leaving nothing behind.

#include "battle/abilities/AbilityLoader.h"
#include "battle/combo/ComboManager.h"
#include "battle/effects/ComboEffectsManager.h"
#include "battle/hp/DanceHPManager.h"
#include "battle/installer/BattleDeinstaller.h"
#include "battle/manager/BattleManager.h"
#include "battle/showtime/ShowtimeManager.h"
#include "dancers/controllers/IBotPlayer.h"
#include "dancers/views/DancerViewTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/music/AudioPlayer.h"
#include "foundation/serialization/JsonSerializer.h"
#include "game/battle/BattleComposition.h"
#include "hud/widgets/GameInfoView.h"
#include "platform/rx/MainThreadScheduler.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/dancers/Character.h"
#include "progression/dancers/CharacterAbilities.h"
#include "tests/battle/manager/BattleFakes.h"
#include "tests/game/support/BattleWorld.h"
#include "tests/game/support/ComposedBattle.h"
#include "tests/game/support/StoryBattleTest.h"
#include "tests/progression/CatalogTestData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace Marivel {
namespace {

using Common::Container::ContainerManager;

class BattleEndToEndTest : public Testing::StoryBattleTest {
protected:
  void SetUp() override { SetUpStoryBattle({Testing::MakeTestBot("Rival", 1234, "bot-dancer")}); }

  // A miss every seventh, a perfect hit otherwise.
  float RatioOf(int answer) const override { return answer % 7 == 0 ? -1.0f : 0.95f; }

  void RunBattle(bool pauseMidway) {
    const int timersBefore = platform::rx::MainThreadScheduler::PendingCount();
    engine::SceneManager::LoadScene("GameInstaller");
    ASSERT_TRUE(RunUntil([] { return ContainerManager::Contains<BattleManager>(); }, 30.0f));
    const auto battle = ContainerManager::Get<BattleManager>();
    // The HUD's level intro outlasts its ShownTime by its fades (the HUD's open issue; the level
    // timings change with it): without fades the two agree and the first event comes after the
    // battle proper has started, as the event clock means it to.
    auto* intro = dynamic_cast<GUI::GameInfoView*>(ContainerManager::Get<IBattleUIManager>()->GameInfoView());
    ASSERT_NE(intro, nullptr);
    intro->SetTimings(0.0f, 4.0f, 4.0f);
    EXPECT_EQ(battle->GetPlayers().size(), 2u);
    EXPECT_EQ(battle->GetEventsDispatcher()->Events().size(), 37u);

    if (pauseMidway) {
      ASSERT_TRUE(RunUntil([&] { return answers >= 10; }, 60.0f));
      BattleManager::Pause();
      const int answeredBefore = answers;
      const auto localStats = battle->GetBattleStats()->GetStat("Player1");
      const float score = localStats->TotalScore();
      RunUntil([] { return false; }, 20.0f);
      // Frozen: no event came, no bot answered, no call went out.
      EXPECT_EQ(answers, answeredBefore);
      EXPECT_EQ(localStats->TotalScore(), score);
      EXPECT_TRUE(backend->calls.empty());
      BattleManager::Unpause();
      EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    }

    ASSERT_TRUE(RunUntil([&] { return !backend->calls.empty(); }, 120.0f));
    // Every dispatched local event was answered and rated.
    const auto stats = battle->GetBattleStats()->GetStat("Player1");
    const auto botStats = battle->GetBattleStats()->GetStat("Bot-Rival");
    ASSERT_NE(stats, nullptr);
    ASSERT_NE(botStats, nullptr);
    EXPECT_EQ(answers, 35); // 37 events less the break and the Showtime
    EXPECT_EQ(stats->TotalCount(), 35);
    // A bot lets the events it rolls a miss for run out; it rates the others.
    EXPECT_GT(botStats->TotalCount(), 0);
    EXPECT_LE(botStats->TotalCount(), 35);
    EXPECT_GT(battle->AbilityMarkerPresses(), 0);
    // The misses cost HP (and the not-miss ability saved some); the perfects healed a little.
    EXPECT_GT(stats->MaxDanceHP, 0);
    EXPECT_LT(stats->MissesCount, 5);
    EXPECT_GT(stats->CurrentDanceHP, 0);

    const auto& call = backend->calls.front();
    EXPECT_EQ(call.levelId, 0);
    EXPECT_EQ(call.rating, stats->Letter());
    EXPECT_EQ(call.gameMode, GameMode::Story);
    ASSERT_TRUE(RunUntil([&] { return refresh->pending.size() == 2; }, 2.0f));
    refresh->AnswerAll();

    // Leaving: the tear-down leaves no battle service and no timer of the battle.
    BattleManager::Unpause();
    BattleDeinstaller::Run();
    EXPECT_FALSE(ContainerManager::Contains<AudioPlayer>());
    EXPECT_FALSE(ContainerManager::Contains<IBattleUIManager>());
    EXPECT_FALSE(ContainerManager::Contains<ComboManager>());
    EXPECT_FALSE(ContainerManager::Contains<ComboEffectsManager>());
    EXPECT_FALSE(ContainerManager::Contains<ShowtimeManager>());
    EXPECT_FALSE(ContainerManager::Contains<DanceHPManager>());
    EXPECT_FALSE(ContainerManager::Contains<ICameraManager>());
    EXPECT_FALSE(ContainerManager::Contains<BattleManager>());
    EXPECT_TRUE(battle->IsDisposed());
    engine::Engine::Tick(0.05f);
    EXPECT_EQ(platform::rx::MainThreadScheduler::PendingCount(), timersBefore);
  }
};

TEST_F(BattleEndToEndTest, AStoryLevelIsDancedCompletedAndTornDown) { RunBattle(false); }

TEST_F(BattleEndToEndTest, ALentDancerIsNeverThePlayersEvenWhenTheBattleIsLeftEarly) {
  const auto lent = std::make_shared<Character>("100", "friends-dancer");
  account->AddFriendsCharacter("friend-1", lent);
  account->SetCurrentCharacters({"friends-dancer"});
  const auto owned = account->Characters;
  engine::SceneManager::LoadScene("GameInstaller");
  ASSERT_TRUE(RunUntil([] { return ContainerManager::Contains<BattleManager>(); }, 30.0f));
  const auto battle = ContainerManager::Get<BattleManager>();
  // The battle dances the lent dancer, found through the account...
  ASSERT_EQ(account->GetCurrentCharacters().size(), 1u);
  EXPECT_EQ(account->GetCurrentCharacters().front(), lent);
  ASSERT_TRUE(RunUntil([&] { return answers >= 3; }, 60.0f));
  // ...which never counts it among its own dancers, mid-battle either.
  EXPECT_EQ(account->Characters, owned);
  // Left in the middle of the song: the lend ends with the battle and the pick is the player's again.
  BattleDeinstaller::Run();
  EXPECT_TRUE(battle->IsDisposed());
  EXPECT_EQ(account->CurrentFriendsCharacter, nullptr);
  EXPECT_EQ(account->Characters, owned);
  EXPECT_EQ(account->CurrentCharacters, (std::vector<std::string>{"dancer-1"}));
  EXPECT_EQ(account->GetCharacter("friends-dancer"), nullptr);
}

TEST_F(BattleEndToEndTest, PausingMidwayFreezesTheBattleUntilItGoesOn) { RunBattle(true); }

} // namespace
} // namespace Marivel
