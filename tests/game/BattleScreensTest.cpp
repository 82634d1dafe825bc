// The battle's own screens through the game composition: a shipped level danced headless with the
// real HUD, dialog manager, pause menu, rewards popup, result screen and level-up overlay, as the
// running game wires them.

#include "battle/abilities/AbilityLoader.h"
#include "battle/manager/BattleManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/analytics/GameEvents.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "foundation/popups/CountDownPopup.h"
#include "foundation/popups/GenericPopupTemplates.h"
#include "foundation/serialization/JsonSerializer.h"
#include "game/battle/BattleComposition.h"
#include "hud/battle/BattleUIManager.h"
#include "hud/pause/PauseMenuPopup.h"
#include "hud/result/ScoreScreenView.h"
#include "hud/widgets/GameInfoView.h"
#include "menus/levelup/LevelUpDialog.h"
#include "menus/rewards/PostMatchRewardsPopup.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/dancers/CharacterAbilities.h"
#include "tests/battle/manager/BattleFakes.h"
#include "tests/game/support/BattleWorld.h"
#include "tests/game/support/ComposedBattle.h"
#include "tests/game/support/StoryBattleTest.h"
#include "tests/hud/support/HudTest.h"
#include "tests/progression/CatalogTestData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

namespace Marivel {
namespace {

using Common::Container::ContainerManager;

// Checks that a battle's overlays take turns correctly: reward cards before the result screen, and
// a pending level-up only once nothing else holds it back. Each test goes through StartBattle,
// then drives the game in frames of 0.05 s and looks at what is showing between them. Level-ups
// are injected with LevelUpTo at moments when the dialog has to wait. Hud() looks the battle up
// again on each call instead of caching it, because retrying or quitting replaces the battle
// during a test.
class BattleScreensTest : public Testing::StoryBattleTest {
protected:
  void SetUp() override {
    SetUpStoryBattle();
    GenericPopupTemplates::Register();

    dialogs = Testing::MakeDialogCanvas();
    levelUp = MainMenu::LevelUpDialog::Create();
    engine::Engine::Tick(0.05f);
  }

  // The time scale is engine-wide. A test that stops on a failed assertion while paused would
  // otherwise leave it at 0 and freeze the clock for the tests after it.
  void TearDown() override { engine::Time::SetTimeScale(1.0f); }

  // Null while there is no battle, and also when the battle's UI is not the real HUD, so
  // StartBattle can poll it while the scene is still coming up.
  static GUI::BattleUIManager* Hud() {
    const auto battle = Battle();
    return battle != nullptr ? dynamic_cast<GUI::BattleUIManager*>(battle->BattleUI()) : nullptr;
  }

  void StartBattle() {
    engine::SceneManager::LoadScene("GameInstaller");
    ASSERT_TRUE(RunUntil([] { return Battle() != nullptr && Hud() != nullptr; }, 30.0f));
    auto* intro = dynamic_cast<GUI::GameInfoView*>(Hud()->GameInfoView());
    ASSERT_NE(intro, nullptr);
    // Leaves out the intro's fades so that it lasts just its shown time and the first event does
    // not come before the battle proper has started.
    intro->SetTimings(0.0f, 4.0f, 4.0f);
  }

  // Only broadcasts the event; nothing here changes the account, so the tests see the dialog's
  // timing alone.
  static void LevelUpTo(int level) {
    Common::EventsSystem::EventHolder<GameEvents>::Dispatcher().Broadcast(GameEvents::LevelUp, level);
  }

  DialogManager* dialogs = nullptr;
  MainMenu::LevelUpDialog* levelUp = nullptr;
};

TEST_F(BattleScreensTest, AnEndedLevelShowsItsCardsThenItsResultWithAWayOn) {
  StartBattle();
  ASSERT_TRUE(RunUntil([&] { return !backend->calls.empty(); }, 120.0f));
  // Both account refreshes must be pending before they are answered; the rewards popup is looked
  // up one frame after the answers.
  ASSERT_TRUE(RunUntil([&] { return refresh->pending.size() == 2; }, 2.0f));
  refresh->AnswerAll();
  engine::Engine::Tick(0.05f);

  auto* popup = dialogs->GetDialog<PostMatchRewardsPopup>();
  ASSERT_NE(popup, nullptr) << "the composition opened no rewards popup";
  ASSERT_EQ(popup->Cards().size(), 1u);
  // A level-up while the cards animate waits for them.
  LevelUpTo(2);
  // 4 frames of 0.05 s are 0.2 s, with the cards still animating. The 30 that follow bring it to
  // 1.7 s, when the dialog must have opened without any click.
  engine::HeadlessDriver::Frames(4, 0.05f);
  EXPECT_FALSE(levelUp->IsShowing());
  engine::HeadlessDriver::Frames(30, 0.05f);
  EXPECT_TRUE(levelUp->IsShowing());

  ASSERT_TRUE(engine::HeadlessDriver::Click(popup->NextButton()->gameObject()));
  engine::HeadlessDriver::Frames(2, 0.05f);
  auto* screen = dynamic_cast<GUI::ScoreScreenView*>(Hud()->ScoreScreenView());
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->IsActiveAndEnabled());
  EXPECT_TRUE(screen->IsInputBlocked());
  // The result screen appears with its input blocked. The clicks further down need the blocker
  // gone, both from the screen's own state and from the dialog manager.
  ASSERT_TRUE(RunUntil([&] { return !screen->IsInputBlocked(); }, 60.0f)) << "the result screen kept its blocker";
  EXPECT_EQ(dialogs->GetDialog<ClickPreventerPopup>(), nullptr);
  const auto stats = Battle()->LocalPlayerStats();
  ASSERT_NE(stats, nullptr);
  // The label shows the score cut to a whole number, not rounded: 1234.9 would read 1234.
  EXPECT_EQ(engine::HeadlessDriver::ReadLabel(engine::HeadlessDriver::Find("ScorePanel")->FindChild("Score")),
            std::to_string(static_cast<int>(stats->TotalScore())));

  // No menu to go back to: the screen stays, and dancing again starts the level anew.
  const auto before = Battle();
  ASSERT_TRUE(engine::HeadlessDriver::Click("BackButton"));
  EXPECT_EQ(Battle(), before);
  ASSERT_TRUE(engine::HeadlessDriver::Click("RetryButton"));
  EXPECT_TRUE(before->IsDisposed());
  // Battle() can be null or still the old battle while the scene reloads, so both are ruled out
  // before the restart counts.
  EXPECT_TRUE(RunUntil([&] { return Battle() != nullptr && Battle() != before; }, 30.0f));
}

TEST_F(BattleScreensTest, APausedBattleHoldsItsLevelUpResumesAfterTheCountdownAndQuits) {
  StartBattle();
  ASSERT_TRUE(RunUntil([&] { return answered.size() >= 5; }, 60.0f));
  GUI::BattleUIManager* hud = Hud();
  ASSERT_TRUE(engine::HeadlessDriver::Click("PauseButton"));
  ASSERT_NE(hud->PauseMenu(), nullptr);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);

  LevelUpTo(3);
  engine::HeadlessDriver::Frames(40, 0.05f);
  EXPECT_FALSE(levelUp->IsShowing());
  // Counted after 2 s of pause, so the later comparison covers the countdown and the few running
  // frames after it.
  const std::size_t answeredWhilePaused = answered.size();

  hud->PauseMenu()->ResumeButton()->OnClick().Invoke();
  // Brackets the countdown: after 40 frames (2 s) the game must still be frozen, after 30 more
  // (3.5 s in all) it must run. The countdown therefore has to advance while the time scale is 0.
  engine::HeadlessDriver::Frames(40, 0.05f);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "resumed before the countdown ended";
  engine::HeadlessDriver::Frames(30, 0.05f);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(answered.size(), answeredWhilePaused);
  // The level-up broadcast during the pause was kept, not dropped, and opens by itself once the
  // battle runs again.
  EXPECT_TRUE(levelUp->IsShowing());

  // Giving up: the battle is torn down once and, with no menu yet, the level starts again.
  const auto before = Battle();
  // Calls the handler directly, as the level-up dialog is still showing at this point.
  hud->OnPauseButtonClicked();
  hud->PauseMenu()->ExitButton()->OnClick().Invoke();
  // No frame is run after the exit handler, so the tear-down has to happen inside it.
  EXPECT_TRUE(before->IsDisposed());
  // Quitting from a pause must also restore the time scale, or the next battle would start frozen.
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_TRUE(RunUntil([&] { return Battle() != nullptr && Battle() != before; }, 30.0f));
}

} // namespace
} // namespace Marivel
