// The out-of-HP road: the battle freezes, the popups lead to a restoration (count-down, then the
// dance goes on) or to giving up, declining returns to the out-of-HP popup, and nothing hangs
// when a popup cannot be shown.
#include "battle/hp/DanceHPDepletedSequence.h"

#include "battle/hp/DanceHPManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/popups/ConfirmationPopup.h"
#include "foundation/popups/CountDownPopup.h"
#include "tests/battle/abilities/AbilityTestSupport.h"
#include "tests/battle/hp/HPTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Marivel {
namespace {

using engine::HeadlessDriver;
using Testing::FakeBattleUI;
using Testing::FakePlayer;

// Plays the battle for the sequence: it answers questions from its own fields and records the
// requests, so the tests can check their order and number.
class FakeHPHost : public IDanceHPDepletedHost {
public:
  FakeHPHost() {
    HPSettings settings;
    settings.RestorePrice = {"HC", 5};
    // Full HP is 300 and a Miss costs 100; RunOutOfHP below depends on the damage.
    settings.Levels = {{1, 300, {{EventRating::Miss, 100}}}};
    hp = std::make_shared<DanceHPManager>(settings, 1, hud);
    // Enabling comes first because a disabled manager ignores ResetHP, and the stats would not get
    // their 300 HP.
    hp->SetEnabled(true);
    hp->ResetHP(stats);
  }
  bool IsLocalPlayer(const std::string& id) const override { return id == "Dancer"; }
  BattleStatsInfo* LocalPlayerStats() override { return &stats; }
  DanceHPManager* HPManager() override { return hp.get(); }
  IBattleUIManager* BattleUI() override { return hud.get(); }
  void PauseMusicImmediate() override { music.push_back("pause"); }
  void PlayMusicImmediate() override { music.push_back("play"); }
  void SetHpRestorationSequenceActive(bool value) override { active = value; }
  void AddHPRestoration(std::uint32_t spent) override {
    ++restorations;
    spentCurrency += spent;
  }
  void StopDanceForGiveUp() override {
    ++stops;
    stats.Reset();
  }

  std::shared_ptr<FakeBattleUI> hud = std::make_shared<FakeBattleUI>();
  std::shared_ptr<DanceHPManager> hp;
  BattleStatsInfo stats{std::make_shared<FakePlayer>("Dancer")};
  std::vector<std::string> music;
  bool active = false;
  int restorations = 0;
  std::uint32_t spentCurrency = 0;
  int stops = 0;
};

class DanceHPDepletedSequenceTest : public Testing::HPDialogsFixture {
protected:
  void SetUp() override {
    HPDialogsFixture::SetUp();
    sequence = std::make_unique<DanceHPDepletedSequence>(host);
  }
  // The open confirmation's title.
  std::string ConfirmationTitle() {
    // The out-of-HP popup and the give-up question are both ConfirmationPopups, so the title is
    // what tells them apart.
    ConfirmationPopup* popup = dialogs->GetDialog<ConfirmationPopup>();
    return popup != nullptr ? HeadlessDriver::ReadLabel(popup->gameObject()->FindChild("Panel/Title")) : "(none)";
  }
  void Press(bool yes) {
    ConfirmationPopup* popup = dialogs->GetDialog<ConfirmationPopup>();
    // ASSERT leaves only this helper; the calling test runs on with the failure recorded.
    ASSERT_NE(popup, nullptr);
    (yes ? popup->YesButton() : popup->NoButton())->OnClick().Invoke();
    HeadlessDriver::Frames(1);
  }
  void RunOutOfHP() {
    // 50 HP minus 100 for the Miss is held at 0, which makes the manager announce the player.
    host.stats.CurrentDanceHP = 50;
    // The lambda reads the sequence pointer when the event fires, so no rating may be sent at 0 HP
    // once a test has reset the sequence. Calling this helper twice in a test would add a second
    // listener.
    host.hp->OnHPDepletedEvent.Add([this](std::string id) { sequence->DanceHpDepleted(id); });
    host.hp->UpdateHP(host.stats, EventRating::Miss);
  }

  // Declared before the sequence, which is built on it and so has to be destroyed first.
  FakeHPHost host;
  std::unique_ptr<DanceHPDepletedSequence> sequence;
};

TEST_F(DanceHPDepletedSequenceTest, ABotRunningOutOfHPStartsNothing) {
  // The host knows only "Dancer" as local, so for this id time keeps running and no dialog opens.
  sequence->DanceHpDepleted("bot-1");
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(dialogs->CountOpenDialogs(), 0);
  EXPECT_FALSE(sequence->IsRunning());
}

TEST_F(DanceHPDepletedSequenceTest, LocalPlayerAtZeroFreezesTheBattleBehindTheOutOfHPPopup) {
  RunOutOfHP();
  EXPECT_EQ(host.stats.CurrentDanceHP, 0);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_EQ(host.music, std::vector<std::string>{"pause"});
  EXPECT_TRUE(host.active);
  EXPECT_EQ(ConfirmationTitle(), Text("HPDEPLETED_TITLE"));
  ConfirmationPopup* popup = dialogs->GetDialog<ConfirmationPopup>();
  const std::string hc = Localization::LocalizationManager::GetLocalizedResourceName(ResourceType::HC);
  // The price in the text is the host's RestorePrice, 5 HC.
  EXPECT_EQ(HeadlessDriver::ReadLabel(popup->gameObject()->FindChild("Panel/Message")),
            Localization::LocalizationManager::GetFormatLocalizedString("HPDEPLETED_MESSAGE1", {5, hc}));
  EXPECT_EQ(HeadlessDriver::ReadLabel(popup->YesButton()->gameObject()), Text("HPDEPLETED_YESTEXT"));

  // Another rating at 0 while the popup is open does not stack a second chain.
  host.hp->UpdateHP(host.stats, EventRating::Miss);
  // The manager announces 0 HP again on every rating, so ignoring the repeat is up to the
  // sequence: still one dialog and one pause.
  EXPECT_EQ(dialogs->CountOpenDialogs(), 1);
  EXPECT_EQ(host.music.size(), 1u);
}

TEST_F(DanceHPDepletedSequenceTest, DecliningTheRestoreOrTheGiveUpReturnsToTheOutOfHPPopup) {
  RunOutOfHP();
  Press(true);
  RestoreHPPopup* restore = dialogs->GetDialog<RestoreHPPopup>();
  ASSERT_NE(restore, nullptr);
  // No in the restore dialog leads back one step, not to giving up.
  restore->NoButton()->OnClick().Invoke();
  HeadlessDriver::Frames(1);
  EXPECT_EQ(dialogs->GetDialog<RestoreHPPopup>(), nullptr);
  EXPECT_EQ(ConfirmationTitle(), Text("HPDEPLETED_TITLE"));

  // The same button does two things here: the first No opens the give-up question, the second
  // turns that question down and brings the out-of-HP popup back.
  Press(false);
  EXPECT_EQ(ConfirmationTitle(), Text("HPDEPLETED_NOTEXT"));
  Press(false);
  EXPECT_EQ(ConfirmationTitle(), Text("HPDEPLETED_TITLE"));
  EXPECT_EQ(dialogs->CountOpenDialogs(), 1);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "still frozen";
  EXPECT_TRUE(host.active);
}

TEST_F(DanceHPDepletedSequenceTest, BoughtRestorationCountsDownThenTheDanceGoesOn) {
  RunOutOfHP();
  Press(true);
  dialogs->GetDialog<RestoreHPPopup>()->YesButton()->OnClick().Invoke();
  // The fake backend only stores the callback, so the test decides when the answer comes; calling
  // an empty one would throw.
  ASSERT_TRUE(backend->answer);
  backend->answer(true);
  HeadlessDriver::Frames(1);

  // HP, bar and the active flag are settled as soon as the backend agrees, before the count-down;
  // time scale and music wait for its end.
  EXPECT_EQ(host.stats.CurrentDanceHP, 300);
  EXPECT_EQ(host.hud->hpViews.back(), 300);
  EXPECT_FALSE(host.active);
  EXPECT_EQ(host.restorations, 1);
  EXPECT_EQ(host.spentCurrency, 5u);
  EXPECT_EQ(dialogs->CountOpenDialogs(), 1);
  EXPECT_NE(dialogs->GetDialog<CountDownPopup>(), nullptr);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "frozen during the count-down";

  // The time scale is 0 here and the count-down still finishes, so it must not run on scaled time.
  HeadlessDriver::Step(3.5f);
  EXPECT_EQ(dialogs->GetDialog<CountDownPopup>(), nullptr);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(host.music, (std::vector<std::string>{"pause", "play"}));
  EXPECT_FALSE(sequence->IsRunning());
}

TEST_F(DanceHPDepletedSequenceTest, FailedRestoreCallLeavesTheWayOutOpen) {
  RunOutOfHP();
  Press(true);
  RestoreHPPopup* restore = dialogs->GetDialog<RestoreHPPopup>();
  restore->YesButton()->OnClick().Invoke();
  // The failure leaves the restore dialog open with its buttons usable, so No still works below.
  backend->failure("no connection");
  // The player declines and gives up.
  restore->NoButton()->OnClick().Invoke();
  HeadlessDriver::Frames(1);
  // No to the out-of-HP popup, then Yes to the give-up question.
  Press(false);
  Press(true);
  EXPECT_EQ(host.hud->quits, 1);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(DanceHPDepletedSequenceTest, GivingUpUnfreezesStopsTheDanceAndLeavesThroughTheHud) {
  host.stats.SetTotalScore(500.0f);
  // The quit flow tears the battle down, sequence included.
  host.hud->onQuit = [this] {
    EXPECT_FALSE(host.active) << "cleared before the battle goes";
    EXPECT_EQ(dialogs->CountOpenDialogs(), 0);
    // The sequence is destroyed while it is still leaving the battle, so after asking the HUD to
    // quit it may not touch its members again.
    sequence.reset();
  };
  RunOutOfHP();
  Press(false);
  Press(true);
  EXPECT_EQ(host.stops, 1);
  // The score was 500; the host's stop resets the stats.
  EXPECT_EQ(host.stats.TotalScore(), 0.0f);
  EXPECT_EQ(host.hud->quits, 1);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(sequence, nullptr);
}

TEST_F(DanceHPDepletedSequenceTest, ButtonPressedAfterTheBattleIsGoneDoesNothing) {
  RunOutOfHP();
  ConfirmationPopup* popup = dialogs->GetDialog<ConfirmationPopup>();
  // The popup outlives the sequence, so its buttons can still be pressed when there is nothing
  // left to act on them.
  sequence.reset();
  popup->NoButton()->OnClick().Invoke();
  // Null shows two things: the popup closed, and no give-up question, which has the same type,
  // took its place.
  EXPECT_EQ(dialogs->GetDialog<ConfirmationPopup>(), nullptr);
  EXPECT_EQ(host.hud->quits, 0);
}

TEST_F(DanceHPDepletedSequenceTest, PopupThatCannotOpenGivesTheLevelUpInsteadOfHanging) {
  engine::LogCapture log;
  // Without a dialog manager in the container no popup can be opened. The battle must not stay
  // frozen with nothing to press, so the sequence takes the give-up road at once.
  Common::Container::ContainerManager::Remove<DialogManager>();
  RunOutOfHP();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "DanceHPDepletedSequence: the out-of-HP popup could not be opened; the level is given up"));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(host.hud->quits, 1);
  EXPECT_FALSE(host.active);
  EXPECT_FALSE(sequence->IsRunning());
}

} // namespace
} // namespace Marivel
