#include "battle/rating/BattleEventRules.h"

#include "tests/battle/BattleTestSupport.h"
#include "tests/battle/manager/BattleFakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The routing of dispatched events to the dancers (family substitutions, marker linking) and what
// happens to a controller after a pass (the Reflect second pass).
namespace Marivel {
namespace {

using Testing::FakePlayer;
using Testing::ScriptedController;

// A HUD with a pool of every type (unless told otherwise) and an ability step that marks every event.
class ViewHooks : public IBattleEventHooks, public IEventViewPool {
public:
  void TrySetAsAbilityEvent(EventModelPtr& e) override { e->SetAbility(true); }
  IEventView* GetEventView(EventTypes type) override {
    requested.push_back(type);
    if (!hasPools) {
      return nullptr;
    }
    views.push_back(std::make_unique<FlowTesting::FakeEventView>());
    return views.back().get();
  }
  void PutItemBack(EventTypes, IEventView*) override {}
  bool hasPools = true;
  std::vector<EventTypes> requested;
  std::vector<std::unique_ptr<FlowTesting::FakeEventView>> views;
};

EventModelPtr Event(EventTypes type, float spawnDelay, int lives = 1) {
  return std::make_shared<EventModel>(7, type, spawnDelay, 1.5f, 0.5f, 100.0f, engine::Vector2{0.1f, 0.2f},
                                      engine::Vector2{0.3f, 0.4f}, 1, 2, 3, 4, lives, 45.0f, true);
}

class EventRoutingTest : public ::testing::Test {
protected:
  void SetUp() override {
    Testing::UseFixtureTables();
    Testing::RegisterLocalPlayer("Player1");
    player->levels = {{EventTypes::Tap, 10}, {EventTypes::Hold, 10}}; // skill ×1
  }
  void Build(QTEType family) {
    level->QTEType = family;
    stats = std::make_unique<BattleStats>(level->StageMusicInfo,
                                          std::vector<std::shared_ptr<const IBattlePlayer>>{player, botPlayer});
    rules = std::make_unique<BattleEventRules>(
        level, std::vector<BattleEventRules::BattlePlayer>{{player, local}, {botPlayer, bot}}, combo, *stats, hooks,
        parts);
  }

  std::shared_ptr<GameLevel> level = std::make_shared<GameLevel>();
  std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>("Player1");
  std::shared_ptr<FakePlayer> botPlayer = std::make_shared<FakePlayer>("Bot1");
  std::shared_ptr<ScriptedController> local = std::make_shared<ScriptedController>("Player1");
  std::shared_ptr<ScriptedController> bot = std::make_shared<ScriptedController>("Bot1");
  ComboManager combo;
  ViewHooks hooks;
  BattleEventRules::Parts parts{.Markers = &hooks};
  std::unique_ptr<BattleStats> stats;
  std::unique_ptr<BattleEventRules> rules;
};

TEST_F(EventRoutingTest, FamilySubstitutions) {
  struct Case {
    QTEType family;
    EventTypes sent;
    EventTypes arrives;
    bool ability; // the ability step marks every event it sees
  };
  const std::vector<Case> cases = {
      {QTEType::Waterfall, EventTypes::Double, EventTypes::Tap, true}, // replaced before the ability step
      {QTEType::Reflect, EventTypes::Swipe, EventTypes::Tap, false},   // replaced after it
      {QTEType::Waterfall, EventTypes::Swipe, EventTypes::Swipe, true},
      {QTEType::Reflect, EventTypes::Double, EventTypes::Double, true},
      {QTEType::Bubble, EventTypes::Double, EventTypes::Double, true},
      {QTEType::Bubble, EventTypes::Swipe, EventTypes::Swipe, true},
      {QTEType::Beat, EventTypes::Double, EventTypes::Double, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.family) * 10 + static_cast<int>(c.sent));
    local->received.clear();
    bot->received.clear();
    hooks.requested.clear();
    Build(c.family);
    const EventModelPtr sent = Event(c.sent, 2.0f, 2);
    rules->OnEventCreated(sent);
    ASSERT_EQ(local->received.size(), 1u);
    ASSERT_EQ(bot->received.size(), 1u);
    const EventModel& e = *local->received.front();
    EXPECT_EQ(bot->received.front(), local->received.front());
    EXPECT_EQ(e.EventType(), c.arrives);
    EXPECT_EQ(hooks.requested, std::vector<EventTypes>{c.arrives}) << "the marker comes from the pool of the new type";
    EXPECT_EQ(e.Ability(), c.ability);
    if (c.arrives != c.sent) {
      EXPECT_EQ(e.Index(), 7);
      EXPECT_EQ(e.SpawnDelay(), 2.0f);
      EXPECT_EQ(e.LifeTime(), 1.5f);
      EXPECT_EQ(e.GoalTime(), 0.5f);
      EXPECT_EQ(e.Score(), 100.0f);
      EXPECT_EQ((std::vector<float>{e.PositionXFirst(), e.PositionYFirst(), e.PositionXSecond(), e.PositionYSecond()}),
                (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
      EXPECT_EQ((std::vector<int>{e.FirstStartingSlotIndex(), e.FirstTargetSlotIndex(), e.SecondStartingSlotIndex(),
                                  e.SecondTargetSlotIndex()}),
                (std::vector<int>{1, 2, 3, 4}));
      EXPECT_EQ(e.Lives(), 2);
      EXPECT_EQ(e.Angle(), 45.0f);
      EXPECT_TRUE(e.Special());
    } else {
      EXPECT_EQ(local->received.front(), sent);
    }
    rules->Dispose();
  }
}

TEST_F(EventRoutingTest, SimultaneousMarkersLink) {
  Build(QTEType::Waterfall);
  rules->OnEventCreated(Event(EventTypes::Tap, 0.0f));       // view 0: nothing before it
  rules->OnEventCreated(Event(EventTypes::Tap, 0.00005f));   // view 1: linked to 0
  rules->OnEventCreated(Event(EventTypes::Break, 0.00005f)); // a banner, no view: changes nothing
  rules->OnEventCreated(Event(EventTypes::Tap, 0.00009f));   // view 2: linked to 1
  rules->OnEventCreated(Event(EventTypes::Hold, 0.5f));      // view 3: too late
  rules->OnEventCreated(Event(EventTypes::Tap, 0.5002f));    // view 4: 0.0002 apart
  ASSERT_EQ(hooks.views.size(), 5u);
  auto linked = [&](std::size_t i) { return hooks.views[i]->linkedTo; };
  EXPECT_TRUE(linked(0).empty());
  EXPECT_EQ(linked(1), std::vector<IEventView*>{hooks.views[0].get()});
  EXPECT_EQ(linked(2), std::vector<IEventView*>{hooks.views[1].get()});
  EXPECT_TRUE(linked(3).empty());
  EXPECT_TRUE(linked(4).empty());

  // An event without a marker takes the previous one's place: the next marker has nothing to join.
  hooks.hasPools = false;
  rules->OnEventCreated(Event(EventTypes::Tap, 0.5002f));
  hooks.hasPools = true;
  rules->OnEventCreated(Event(EventTypes::Tap, 0.5002f));
  ASSERT_EQ(hooks.views.size(), 6u);
  EXPECT_TRUE(linked(5).empty());
  EXPECT_TRUE(linked(4).empty());
}

// Two lives on a Reflect level: a good first pass flies again on the same controller, which keeps
// listening to its marker; the maximum score counts both passes, so two perfect passes of each
// event score exactly the maximum.
TEST_F(EventRoutingTest, ReflectSecondPass) {
  Build(QTEType::Reflect);
  const std::vector<EventModelPtr> events = {Event(EventTypes::Tap, 1.0f, 2), Event(EventTypes::Break, 2.0f, 2),
                                             Event(EventTypes::Hold, 3.0f, 2)};
  BattleStats::PredictMaxScore(events, QTEType::Reflect);
  // Four perfect passes at combo levels 0, 1, 2 (×1) and 3 (×1.5); the break scores nothing.
  EXPECT_EQ(BattleStats::MaxScore(), 100.0f + 100.0f + 100.0f + 150.0f);

  for (const EventModelPtr& e : {events[0], events[2]}) {
    rules->OnEventCreated(e);
    FlowTesting::FakeEventView& view = *hooks.views.back();
    ASSERT_EQ(rules->EventControllers().size(), 2u); // the local player's and the bot's
    auto* mine = rules->EventControllers().front().get();
    auto* bots = rules->EventControllers().back().get();

    view.interact.Invoke(0.96f);
    EXPECT_EQ(view.secondPasses, 1);
    EXPECT_EQ(view.hides, 0);
    EXPECT_EQ(mine->LivesLeft(), 1);
    bots->FinishEvent(0.96f); // bots never fly again
    ASSERT_EQ(rules->EventControllers().size(), 1u);
    EXPECT_EQ(rules->EventControllers().front().get(), mine);

    view.interact.Invoke(0.96f);
    EXPECT_EQ(view.secondPasses, 1);
    EXPECT_GT(view.hides, 0);
    EXPECT_TRUE(rules->EventControllers().empty());
    EXPECT_EQ(view.results.size(), 2u);
  }
  EXPECT_EQ(stats->GetStat("Player1")->TotalScore(), BattleStats::MaxScore());
  EXPECT_EQ(stats->GetStat("Player1")->Rating(), 1.0f);
  EXPECT_EQ(stats->GetStat("Player1")->PerfectCount, 4);
}

TEST_F(EventRoutingTest, WhoFliesAgain) {
  struct Case {
    const char* name;
    QTEType family;
    int lives;
    float ratio;
    bool again;
  };
  for (const Case& c :
       {Case{"great", QTEType::Reflect, 2, 0.8f, true}, Case{"bad", QTEType::Reflect, 2, 0.3f, false},
        Case{"miss", QTEType::Reflect, 2, -1.0f, false}, Case{"one life", QTEType::Reflect, 1, 0.96f, false},
        Case{"bubble", QTEType::Bubble, 2, 0.96f, false}}) {
    SCOPED_TRACE(c.name);
    Build(c.family);
    rules->OnEventCreated(Event(EventTypes::Tap, 1.0f, c.lives));
    FlowTesting::FakeEventView& view = *hooks.views.back();
    view.interact.Invoke(c.ratio);
    EXPECT_EQ(view.secondPasses, c.again ? 1 : 0);
    EXPECT_EQ(view.hides > 0, !c.again);
    EXPECT_EQ(rules->EventControllers().size(), c.again ? 2u : 1u); // the bot's is still open
    rules->Dispose();
  }
}

TEST(EventControllerTest, TwoLivesTwoPasses) {
  Testing::UseFixtureTables();
  FlowTesting::FakeEventView view;
  EventController controller("Player1", Event(EventTypes::Tap, 1.0f, 2), &view, QTEType::Reflect, 0);
  std::vector<EventRating> finished;
  controller.Finished.Add([&](EventController*, EventResult result) { finished.push_back(result.EventRating); });
  view.interact.Invoke(0.96f);
  EXPECT_EQ(controller.LivesLeft(), 1);
  view.interact.Invoke(0.3f);
  EXPECT_EQ(controller.LivesLeft(), 0);
  view.interact.Invoke(0.96f); // the marker is no longer heard
  EXPECT_EQ(finished, (std::vector<EventRating>{EventRating::Perfect, EventRating::Bad}));
  EXPECT_EQ(view.shows, 1);
}

} // namespace
} // namespace Marivel
