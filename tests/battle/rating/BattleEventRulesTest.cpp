/*
 * Checks how a finished pass turns into points, combo, sounds, statistics and ability use. The
 * first test follows the whole path: a QTE file is loaded, the dispatcher sends its events to the
 * rules on game time, a scripted controller answers the hits with its list of ratios, and the
 * statistics are read at the end. The later tests leave out loader and dispatcher, hand single
 * Taps to the rules and finish them by hand with a chosen ratio. Combo level, booster charges and
 * failures live in the controller and its model, so they carry over from one pass to the next
 * until Build makes a new controller.
 */
#include "battle/rating/BattleEventRules.h"

#include "battle/abilities/AbilityActivator.h"
#include "battle/abilities/AbilityLoader.h"
#include "battle/dispatch/EventsDispatcher.h"
#include "battle/helpers/StarRatingHelper.h"
#include "battle/qte/QTELoader.h"
#include "battle/showtime/ShowtimeManager.h"
#include "engine/core/Engine.h"
#include "foundation/events/EventHolder.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "foundation/application/ApplicationConstants.h"
#include "tests/battle/BattleTestSupport.h"
#include "tests/battle/abilities/AbilityTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Marivel {
namespace {

using Testing::FakePlayer;
using Testing::ScriptedController;

// The single-player battle's Showtime rule, the one hook this road needs; it also takes the
// break banners the rules send the screen.
class ShowtimeHooks : public IBattleEventHooks, public IBattleFeedback {
public:
  // The manager is held by reference and has to outlive the hooks, so a test declares it first.
  // The controllers are shared with the caller, who can read their counters afterwards.
  ShowtimeHooks(ShowtimeManager& showtime_, std::vector<std::shared_ptr<ScriptedController>> controllers_)
      : showtime(showtime_), controllers(std::move(controllers_)) {}
  // The dancers are told to go on playing and to show the effect, then one step of progress is
  // added for the event's lifetime. That lifetime is how long this Showtime lasts, so the manager
  // times the end itself and needs no closing event.
  void OnEventCreatedDuringShowtime(CharacterModel& model, const EventModelPtr& e) override {
    for (auto& controller : controllers) {
      controller->ContinuePlaying();
      controller->PlayShowtimeEffect();
    }
    showtime.IncreaseProgress(model, 1, e->LifeTime());
  }
  // Keeps the announcements in order, so a test can check both how many came and the count sent
  // with each.
  void ShowBreakAnnouncement(int count) override { banners.push_back(count); }
  void UpdateQTESlots(int) override {}
  void ShowDanceHPView(BattleStatsInfo&) override {}
  void ShowScoreView(BattleStatsInfo&) override {}

  ShowtimeManager& showtime;
  std::vector<std::shared_ptr<ScriptedController>> controllers;
  std::vector<int> banners;
  std::vector<SoundLabel> sounds;
};

class BattleRoadTest : public ::testing::Test {
protected:
  // The id registered here matches the FakePlayer of the tests below, which makes that player the
  // local one; the ability test depends on it.
  void SetUp() override {
    Testing::UseFixtureTables();
    Application::ApplicationConstants::SetVintaroRoot("file://" + Testing::FixturesDir());
    Testing::RegisterLocalPlayer("Player1");
  }
};

// A real QTE file, loaded, dispatched on scaled game time and danced with scripted ratios; every
// figure below is worked out by hand from the fixture tables.
TEST_F(BattleRoadTest, AFileDancedToTheEndGivesTheHandComputedResult) {
  // Both callbacks write to these locals by reference, so the test has to stay in this scope until
  // one of them has run.
  QTELoader::Events events;
  std::string failure;
  QTELoader::LoadQTE(
      "Tests/Level1", [&](const QTELoader::Events& loaded) { events = loaded; },
      [&](const std::string& error) { failure = error; });
  // The file arrives from a worker thread: wait real time for it (5 s at most).
  for (int i = 0; i < 1000 && events.empty() && failure.empty(); ++i) {
    // The loop stops on the first result of either kind, so a failed load reaches the assertion
    // below without using up the whole wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    engine::Engine::Tick(0.005f);
  }
  ASSERT_TRUE(failure.empty()) << failure;
  // Six of the eight events are hits that take a ratio; the other two are the Showtime and the
  // break.
  ASSERT_EQ(events.size(), 8u);

  auto level = std::make_shared<GameLevel>();
  level->QTEType = QTEType::Bubble;
  // A is listed twice on purpose: ordering has to drop the repeat, which leaves four thresholds
  // out of five.
  level->Dispersions = {{RatingLetters::S, 0.9f},
                        {RatingLetters::A, 0.6f},
                        {RatingLetters::B, 0.4f},
                        {RatingLetters::C, 0.2f},
                        {RatingLetters::A, 0.6f}};
  const auto dispersions = Helpers::StarRatingHelper::OrderDispersions(level->Dispersions);
  ASSERT_EQ(dispersions.size(), 4u);

  auto player = std::make_shared<FakePlayer>("Player1");
  player->levels = {{EventTypes::Tap, 10}, {EventTypes::Hold, 20}}; // skill ×1 and ×2
  auto controller = std::make_shared<ScriptedController>("Player1");
  // Tap Perfect, Tap Great, Hold Perfect, Tap Miss (in Showtime), Tap Good, Tap Perfect.
  controller->ratios = {0.9f, 0.7f, 1.0f, -1.0f, 0.5f, 0.95f};

  EventsDispatcher dispatcher(events, level);
  ComboManager combo;
  BattleStats stats(level->StageMusicInfo, {player}, dispersions);
  // The maximum is static, shared by all BattleStats objects, and Rating divides by it, so it has
  // to be predicted before a rating is read. It leaves out the player's skill: the Hold counts 200
  // here but scores 400 below with skill ×2.
  BattleStats::PredictMaxScore(dispatcher.Events(), level->QTEType);
  // Six hits at ×1, ×1, ×1 (the Hold's 200), then ×1.5 from combo level 3.
  EXPECT_EQ(BattleStats::MaxScore(), 100.0f + 100.0f + 200.0f + 150.0f + 150.0f + 150.0f);

  ShowtimeManager showtime(nullptr, nullptr);
  ShowtimeHooks hooks(showtime, {controller});
  int showtimeEnded = 0;
  showtime.ShowtimeEnded.Add([&] { ++showtimeEnded; });
  BattleEventRules::Parts parts;
  // The same object serves twice: as feedback it receives the break banner, and as hooks it starts
  // the Showtime.
  parts.Feedback = &hooks;
  BattleEventRules rules(level, {{player, controller}}, combo, stats, hooks, parts);
  std::vector<SoundLabel> sounds;
  Common::EventsSystem::EventHolder<SoundsPlayerEvents>::Dispatcher().AddListener<SoundLabel>(
      SoundsPlayerEvents::SoundEffectLabelPlay, [&](SoundLabel label) { sounds.push_back(label); });
  // The handlers are connected before dispatching starts; an event sent earlier would reach
  // nobody.
  dispatcher.EventCreated.Add([&](EventModelPtr e) { rules.OnEventCreated(std::move(e)); });
  int completed = 0;
  dispatcher.WorkCompleted.Add([&] { ++completed; });

  // Time base 0: the Showtime (lead 4 s) opens at 0.4 s and closes at 4.4 s.
  dispatcher.StartDispatching(2.0f, nullptr);
  // Runs one second of game time in 20 ms frames, which puts the check inside the Showtime, after
  // 0.4 s and before 4.4 s.
  engine::Engine::Advance(1.0f, 0.02f);
  EXPECT_TRUE(controller->model.ShowtimeIsActive);
  EXPECT_EQ(controller->showtimeEffects, 1);
  // Now at 5 s, past the end at 4.4 s. The active flag drops, while the "was active" flag stays
  // set for the rest of the battle.
  engine::Engine::Advance(4.0f, 0.02f);
  EXPECT_FALSE(controller->model.ShowtimeIsActive);
  EXPECT_TRUE(controller->model.ShowtimeWasActive);
  EXPECT_EQ(showtimeEnded, 1);
  engine::Engine::Advance(6.0f, 0.02f);
  EXPECT_EQ(completed, 1);

  const auto stat = stats.GetStat("Player1");
  ASSERT_NE(stat, nullptr);
  // 100 + 75 + (200 × skill 2) + 0 (miss at ×1.5) + 50 + 100.
  EXPECT_EQ(stat->TotalScore(), 725.0f);
  // Three hits come before the Miss, so the best combo is 3. The Miss sets the level back to 0 and
  // the Good and the Perfect after it raise it to 2.
  EXPECT_EQ(stat->MaxCombo, 3);
  EXPECT_EQ(stat->PerfectCount, 3);
  EXPECT_EQ(stat->GreatCount, 1);
  EXPECT_EQ(stat->GoodCount, 1);
  EXPECT_EQ(stat->MissesCount, 1);
  EXPECT_EQ(controller->model.ComboLevel, 2);
  EXPECT_EQ(stat->Rating(), 725.0f / 850.0f);
  EXPECT_EQ(stat->Letter(), RatingLetters::A); // 0.853 is above A's 0.6 but not S's 0.9
  // A pass is worth 3 for Perfect, 2 for Great, 1 for Good and 0 for Miss, out of 3 possible: 12
  // of 18 over the six passes.
  EXPECT_EQ(stat->Accuracy(), (3.0f + 2.0f + 3.0f + 0.0f + 1.0f + 3.0f) / 18.0f);
  // The miss came during Showtime: the dancer kept dancing.
  EXPECT_EQ(controller->broken, 0);
  EXPECT_EQ(hooks.banners, (std::vector<int>{0}));
  // The fourth event is a Tap too, but a missed pass plays the Miss sound in place of the sound of
  // its type.
  EXPECT_EQ(sounds, (std::vector<SoundLabel>{SoundLabel::Tap, SoundLabel::Tap, SoundLabel::Hold, SoundLabel::Miss,
                                             SoundLabel::Tap, SoundLabel::Tap}));
  // A finished event must leave no controller behind in the rules.
  EXPECT_TRUE(rules.EventControllers().empty());
}

// Runs the rules without a dispatcher. Build has to come before Dance, because controller, stats
// and rules are null until then.
class RulesFixture : public BattleRoadTest {
protected:
  void SetUp() override {
    BattleRoadTest::SetUp();
    level->QTEType = QTEType::Bubble;
    // Level 10 gives skill ×1, so a plain Perfect Tap scores exactly its base of 100.
    player->levels = {{EventTypes::Tap, 10}};
  }
  EventModelPtr Tap() {
    return std::make_shared<EventModel>(1, EventTypes::Tap, 1.0f, 1.0f, 0.0f, 100.0f, engine::Vector2{},
                                        engine::Vector2{}, 0, 0, 0, 0, 1, 0.0f, false);
  }
  // Routes one Tap and finishes it with the ratio; answers the points it scored.
  float Dance(float ratio) {
    rules->OnEventCreated(Tap());
    // Read just before the finish, so the difference is the score of this pass alone. With a
    // single player, the last controller in the list belongs to the Tap routed above.
    const float before = stats->GetStat("Player1")->TotalScore();
    rules->EventControllers().back()->FinishEvent(ratio);
    return stats->GetStat("Player1")->TotalScore() - before;
  }
  // The controller's id is a parameter so that it can differ from the player's. The statistics are
  // made first because the rules are given them.
  void Build(const std::string& controllerId) {
    controller = std::make_shared<ScriptedController>(controllerId);
    stats =
        std::make_unique<BattleStats>(level->StageMusicInfo, std::vector<std::shared_ptr<const IBattlePlayer>>{player});
    rules = std::make_unique<BattleEventRules>(level, std::vector<BattleEventRules::BattlePlayer>{{player, controller}},
                                               combo, *stats, hooks);
  }

  std::shared_ptr<GameLevel> level = std::make_shared<GameLevel>();
  std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>("Player1");
  std::shared_ptr<ScriptedController> controller;
  // The combo, the hooks and the statistics are handed to the rules and stand above them here, so
  // they are destroyed after the rules.
  ComboManager combo;
  // A plain instance of the interface: its default methods add nothing to an event, so results
  // come from the rules alone.
  IBattleEventHooks hooks;
  std::unique_ptr<BattleStats> stats;
  std::unique_ptr<BattleEventRules> rules;
};

// An ability-marked pass of the local player draws an ability only when it is rated Good or
// better, and never in a tutorial battle.
TEST_F(RulesFixture, OnlyAGoodPassOfAnAbilityEventUsesAnAbility) {
  const std::unique_ptr<Ability> ability = AbilityLoader::CreateKind("NotMissAbility");
  ability->Init(1, 1);
  Testing::FakeAbilityHost host{{"Player1"}};
  for (const auto mode : {BattleEventRules::TutorialMode::Off, BattleEventRules::TutorialMode::On}) {
    AbilityActivator activator(host, {ability.get()}, nullptr);
    Build("Player1");
    BattleEventRules::Parts parts;
    parts.Abilities = &activator;
    // The rules from Build have neither an activator nor a tutorial mode, so they are replaced,
    // while the controller and statistics from Build stay in use.
    rules = std::make_unique<BattleEventRules>(level, std::vector<BattleEventRules::BattlePlayer>{{player, controller}},
                                               combo, *stats, hooks, parts, mode);
    std::vector<int> presses;
    for (const float ratio : {0.2f, -1.0f, 0.5f, 0.95f}) { // Bad, Miss, Good, Perfect
      auto e = Tap();
      e->SetAbility(true);
      rules->OnEventCreated(e);
      rules->EventControllers().back()->FinishEvent(ratio);
      // The activator's count is a running total, so 0, 0, 1, 2 means that the Good and the
      // Perfect added one press each. A new activator per mode starts again from 0.
      presses.push_back(activator.AbilityMarkerPresses());
    }
    const std::vector<int> expected =
        mode == BattleEventRules::TutorialMode::Off ? std::vector<int>{0, 0, 1, 2} : std::vector<int>{0, 0, 0, 0};
    EXPECT_EQ(presses, expected) << (mode == BattleEventRules::TutorialMode::On ? "tutorial" : "battle");
  }
}

// Pins the order of upgrades: the ability acts first, then a charge may raise its result. In the
// first pass the ability has already turned Bad into Good, so the miss charge is left for later.
TEST_F(RulesFixture, BoostersAndAbilitiesUpgradeInOrder) {
  Build("Player1");
  auto& model = controller->model;
  model.NotMissIsActive = true;
  model.PerfectBuffCount = 1;
  model.MissBuffCount = 1;
  EXPECT_EQ(Dance(0.2f), 100.0f); // Bad → Good (ability) → Perfect (spends the perfect charge)
  EXPECT_EQ(model.PerfectBuffCount, 0);
  EXPECT_EQ(model.MissBuffCount, 1);
  // With the ability off and no perfect charge left, the miss charge alone has to rescue the next
  // pass.
  model.NotMissIsActive = false;
  EXPECT_EQ(Dance(-1.0f), 50.0f); // Miss → Good with the miss charge; the combo goes on
  EXPECT_EQ(model.MissBuffCount, 0);
  // Both rescued passes count as hits, so the level goes 0, 1, 2.
  EXPECT_EQ(model.ComboLevel, 2);
  EXPECT_EQ(Dance(0.95f), 100.0f); // a Perfect never spends anything
}

TEST_F(RulesFixture, MultipliersAreTakenBeforeTheComboRises) {
  Build("Player1");
  // Set after Build on the player the rules already hold, so the buffs have to be read when the
  // pass is scored.
  player->buffs = {{BuffType::Score, 2.0f}, {BuffType::Combo, 1.5f}};
  controller->model.FinalScoreMultiplier = 3.0f;
  controller->model.ComboLevel = 3; // ×1.5 row
  // ((((1.5 × 1) × 1.5) × 1) × skill 1) × 2) × 3) × 100
  EXPECT_EQ(Dance(0.95f), (((((1.5f * 1.0f) * 1.5f) * 1.0f) * 1.0f) * 2.0f) * 3.0f * 100.0f);
  // The pass was scored at level 3: 1.5 for the combo, 1.5 for its buff, 2 for the score buff and
  // 3 for the final multiplier make 13.5, or 1350 points. The level rises afterwards.
  EXPECT_EQ(controller->model.ComboLevel, 4);
}

TEST_F(RulesFixture, APlayerIdInOtherCaseStillGetsItsStatistics) {
  // The controller says PLAYER1 while the player is Player1. Dance reads the score under the
  // player's spelling, so 100 points prove that the lookup ignores case.
  Build("PLAYER1");
  engine::LogCapture capture;
  EXPECT_EQ(Dance(0.95f), 100.0f);
  EXPECT_FALSE(capture.Contains(engine::LogLevel::Error, "Player not found"));
}

// A Bad counts as a failure just like a Miss. After Miss and Bad the sequence still holds; the
// third failure in a row breaks it, once.
TEST_F(RulesFixture, ThreeFailuresInARowBreakTheSequence) {
  Build("Player1");
  Dance(0.95f);
  Dance(-1.0f);
  Dance(0.2f);
  EXPECT_EQ(controller->broken, 0);
  Dance(-1.0f);
  EXPECT_EQ(controller->broken, 1);
  EXPECT_EQ(controller->model.ComboLevel, 0);
}

} // namespace
} // namespace Marivel
