// The shipped Bubble level 0 danced by touch: every press, hold, two-finger press and swipe goes
// through the engine's event system onto the real HUD's markers, at times planned against each
// marker's own clock (0.7 s fade-in, then the ring closing over the event's life time). The
// ratings, points, combo and letter the battle gives are checked against what the rating, combo
// and letter rules make of the planned timings, worked out here from the shipped tables; at the
// end every marker must be back in its pool.

#include "battle/installer/BattleDeinstaller.h"
#include "battle/manager/BattleManager.h"
#include "battle/stats/BattleStats.h"
#include "dancers/controllers/IBotPlayer.h"
#include "tests/game/support/BattleWorld.h"
#include "tests/game/support/ComposedBattle.h"
#include "dancers/views/DancerViewTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/serialization/JsonSerializer.h"
#include "foundation/tables/CharacterAttributeMultiplierRecord.h"
#include "foundation/tables/EventComboRecord.h"
#include "foundation/tables/EventResultsRecord.h"
#include "foundation/tables/TDB.h"
#include "game/battle/BattleComposition.h"
#include "hud/battle/BattleUIManager.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/MarkerTimings.h"
#include "hud/widgets/GameInfoView.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/dancers/Character.h"
#include "tests/battle/manager/BattleFakes.h"
#include "tests/hud/support/MarkerBattle.h"
#include "tests/progression/CatalogTestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Marivel {
namespace {

using Common::Container::ContainerManager;
using engine::EventSystem;
using engine::GameObject;
using engine::HeadlessDriver;
using engine::Vector2;
using GUI::QTEMarkers::BaseEventView;
using GUI::QTEMarkers::MARKER_FADE_IN_TIME;

constexpr float FRAME = 0.02f;
constexpr int ATTRIBUTE_LEVEL = 20;

// How the finger answers one marker. The ratio is where on the marker's clock the (deciding)
// press lands: 0 when the marker becomes touchable, 1 when its ring has closed.
enum class Touch {
  Press,             // one press (Tap), released a frame later
  PressDuringFadeIn, // a press while the marker fades in (not touchable yet), then Press
  PressAfterClose,   // a press after the ring has closed: the marker has already missed
  None,              // no touch at all
  Hold,              // press and keep the finger down until the marker answers
  HoldReleasedEarly, // press, lift after half the goal time
  TwoFingers,        // a finger on each Double icon; the second one decides
  OneFinger,         // a Double with only its first icon pressed
  Swipe,             // press the knob and drag it to the end of the track
};

struct Plan {
  Touch touch = Touch::None;
  float ratio = 0.0f;
};

// Ratios stay clear of the shipped windows' edges by more than a frame of the clock.
const std::map<EventTypes, std::vector<Plan>> PLANS = {
    {EventTypes::Tap,
     {{Touch::Press, 0.95f},
      {Touch::Press, 0.82f},
      {Touch::Press, 0.62f},
      {Touch::Press, 0.30f},
      {Touch::PressDuringFadeIn, 0.95f},
      {Touch::None, 0.0f},
      {Touch::Press, 0.95f},
      {Touch::PressAfterClose, 1.15f}}},
    {EventTypes::Hold,
     {{Touch::Hold, 0.95f}, {Touch::Hold, 0.62f}, {Touch::HoldReleasedEarly, 0.82f}, {Touch::Hold, 0.82f}}},
    {EventTypes::Double,
     {{Touch::TwoFingers, 0.95f}, {Touch::TwoFingers, 0.82f}, {Touch::OneFinger, 0.62f}, {Touch::TwoFingers, 0.62f}}},
    {EventTypes::Swipe, {{Touch::Swipe, 0.95f}, {Touch::Swipe, 0.62f}, {Touch::Swipe, 0.82f}}},
};

// The rating rule, written out again from its definition: the family's first row, the records in
// the asked range in stored order, the first whose range reaches the ratio, else the top one.
Data::TableDatabase::Records::QTETypeResultsRecord RatingRecord(float ratio, EventRating maxRating) {
  using Data::TableDatabase::Records::EventResultsRecord;
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<EventResultsRecord>();
  if (table == nullptr) {
    ADD_FAILURE() << "no rating table";
    return {};
  }
  for (const auto& row : table->Records()) {
    if (row == nullptr || row->QTEType() != QTEType::Bubble) {
      continue;
    }
    const Data::TableDatabase::Records::QTETypeResultsRecord* top = nullptr;
    for (const auto& record : row->QTETypeResultsRecords()) {
      if (record.Rating() > maxRating) {
        continue;
      }
      if (record.Range() >= ratio) {
        return record;
      }
      if (top == nullptr && record.Rating() == maxRating) {
        top = &record;
      }
    }
    if (top != nullptr) {
      return *top;
    }
  }
  ADD_FAILURE() << "no Bubble rating window for " << ratio;
  return {};
}

// The combo rule: the multiplier of the last row whose level the combo has reached.
float ComboMultiplier(int level) {
  using Data::TableDatabase::Records::EventComboRecord;
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<EventComboRecord>();
  float multiplier = 1.0f;
  if (table != nullptr) {
    for (const auto& row : table->Records()) {
      if (row != nullptr && row->ComboLevel() <= level) {
        multiplier = row->ComboMultiplier();
      }
    }
  }
  return multiplier;
}

// The skill multiplier of an event type at the dancer's attribute level.
float SkillMultiplier(EventTypes type) {
  using Data::TableDatabase::Records::CharacterAttributeMultiplierRecord;
  const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<CharacterAttributeMultiplierRecord>();
  if (table != nullptr) {
    for (const auto& row : table->Records()) {
      if (row != nullptr && row->type == type) {
        return static_cast<float>(ATTRIBUTE_LEVEL) / row->divisor;
      }
    }
  }
  return 1.0f;
}

const char* RatingName(EventRating rating) {
  switch (rating) {
  case EventRating::Miss: return "Miss";
  case EventRating::Bad: return "Bad";
  case EventRating::Good: return "Good";
  case EventRating::Great: return "Great";
  case EventRating::Perfect: return "Perfect";
  }
  return "?";
}

std::vector<std::string> Names(const std::vector<EventRating>& ratings) {
  std::vector<std::string> names;
  for (EventRating rating : ratings) {
    names.emplace_back(RatingName(rating));
  }
  return names;
}

// One local event as the finger dances it.
struct Dance {
  EventModelPtr model;
  BaseEventView* view = nullptr;
  Plan plan;
  int pointer = 0;
  double shownAt = 0.0;
  // Set when the press that decides the ratio is sent.
  bool pressed = false;
  bool secondPressed = false;
  bool released = false;
  bool earlyPressTried = false;
  float pressRatio = -1.0f;
  Vector2 pressPoint{};
  Vector2 trackEnd{};
  int dragStep = 0;
  double pressedAt = 0.0;
  // Filled when the marker starts hiding.
  bool finished = false;
  EventRating expected = EventRating::Miss;
  std::vector<EventRating> actual;
  // Every ratio the marker reported while it showed this event.
  std::vector<float> reported;
};

class BubbleTouchBattleTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Debug::SetEnabled(true);
    const std::string root = MARIVEL_SOURCE_DIR;
    // No ability loader: the dancer has no ability, so no ability changes a rating or a score.
    Testing::UseTestDancerCatalog();
    account = Testing::MakeTestAccount("Player1");
    app = Testing::RegisterStoryBattleState(account, 0, {Testing::MakeTestBot("Rival", 77, "bot-dancer")},
                                            root + "/content/QV_Title_Data/QTE");

    level = Testing::UseShippedLevel0();
    Testing::ComposeBattle(backend, refresh);
  }

  void TearDown() override {
    if (ContainerManager::Contains<BattleManager>()) {
      BattleManager::Unpause();
      BattleDeinstaller::Run();
    }
  }

  std::vector<BaseEventView*> Markers() {
    std::vector<BaseEventView*> views;
    if (!poolContainer) {
      poolContainer = HeadlessDriver::Find("EventViewsPool");
    }
    GameObject* pool = poolContainer.Get();
    if (pool == nullptr) {
      return views;
    }
    for (int i = 0; i < pool->ChildCount(); ++i) {
      if (auto* view = pool->GetChild(i)->GetComponent<BaseEventView>()) {
        views.push_back(view);
      }
    }
    return views;
  }

  static GameObject* Part(BaseEventView& view, const char* name) { return view.gameObject()->FindChild(name); }

  double Now() const { return engine::Time::TimeSinceStart(); }

  // Seconds on the marker's clock since it was shown.
  double Elapsed(const Dance& dance) const { return Now() - dance.shownAt; }

  // A finger acting now: the event carries this moment, although the next frame works it through.
  static double TouchTime() { return engine::Time::UnscaledTime(); }

  // Where on its clock a press sent now lands (the marker's clock started when it was due, up to
  // a frame before the test sees it).
  float RatioNow(const Dance& dance) const {
    return static_cast<float>((Elapsed(dance) - MARKER_FADE_IN_TIME) / dance.model->LifeTime());
  }

  double PlannedPressTime(const Dance& dance) const {
    return MARKER_FADE_IN_TIME + dance.plan.ratio * dance.model->LifeTime();
  }

  // A press on a part of the marker, through the event system; the part must be what a finger
  // there would touch.
  bool Press(Dance& dance, GameObject* part, int pointer) {
    if (part == nullptr) {
      ADD_FAILURE() << "event " << dance.model->EventId() << ": the marker has no touch area";
      return false;
    }
    const Vector2 point = HeadlessDriver::ScreenPointOf(*part);
    // A finger can only touch the screen.
    const Vector2 screen = engine::Screen::Size();
    EXPECT_TRUE(point.x >= 0.0f && point.y >= 0.0f && point.x <= screen.x && point.y <= screen.y)
        << "event " << dance.model->EventId() << ": the marker is off the screen at (" << point.x << ", " << point.y
        << ")";
    GameObject* top = EventSystem::Raycast(point).gameObject.Get();
    EXPECT_EQ(top, part) << "event " << dance.model->EventId() << ": a finger at (" << point.x << ", " << point.y
                         << ") touches " << (top != nullptr ? top->GetName() : std::string("nothing"));
    EventSystem::QueuePointerDown(pointer, point, TouchTime());
    return true;
  }

  void Release(GameObject* part, int pointer) {
    if (part != nullptr) {
      EventSystem::QueuePointerUp(pointer, HeadlessDriver::ScreenPointOf(*part), TouchTime());
    }
  }

  void Track(BaseEventView* view) {
    const EventModelPtr& model = view->Target();
    for (const auto& dance : dances) {
      if (dance.model == model) {
        return;
      }
    }
    Dance dance;
    dance.model = model;
    dance.view = view;
    const auto& plans = PLANS.at(model->EventType());
    dance.plan = plans[ordinals[model->EventType()]++ % plans.size()];
    dance.pointer = 10 + 2 * static_cast<int>(dances.size());
    dance.shownAt = Now();
    dances.push_back(dance);
    if (listened.insert(view).second) {
      view->Interact().Add([this, view](float ratio) {
        for (auto it = dances.rbegin(); it != dances.rend(); ++it) {
          if (it->view == view) {
            it->reported.push_back(ratio);
            return;
          }
        }
      });
    }
  }

  // Sends what each shown marker's plan asks for at this moment.
  void Play(Dance& dance) {
    if (dance.finished) {
      return;
    }
    BaseEventView& view = *dance.view;
    GameObject* area = Part(view, "Interactable");
    const double elapsed = Elapsed(dance);
    const double pressAt = PlannedPressTime(dance);
    switch (dance.plan.touch) {
    case Touch::None:
    case Touch::PressAfterClose: break;
    case Touch::PressDuringFadeIn:
      if (!dance.earlyPressTried && elapsed >= 0.3) {
        dance.earlyPressTried = true;
        // The area is no hit-test target yet: the finger reaches nothing of this marker.
        const Vector2 point = HeadlessDriver::ScreenPointOf(*area);
        GameObject* top = EventSystem::Raycast(point).gameObject.Get();
        EXPECT_FALSE(view.IsInteractable());
        EXPECT_NE(top, area);
        if (top == nullptr) {
          ++earlyPressesSent;
          EventSystem::QueuePointerDown(dance.pointer + 1, point, TouchTime());
          EventSystem::QueuePointerUp(dance.pointer + 1, point, TouchTime());
        }
      }
      [[fallthrough]];
    case Touch::Press:
      if (!dance.pressed && elapsed >= pressAt) {
        dance.pressed = Press(dance, area, dance.pointer);
        dance.pressRatio = RatioNow(dance);
      } else if (dance.pressed && !dance.released) {
        Release(area, dance.pointer);
        dance.released = true;
      }
      break;
    case Touch::Hold:
    case Touch::HoldReleasedEarly:
      if (!dance.pressed && elapsed >= pressAt) {
        dance.pressed = Press(dance, area, dance.pointer);
        dance.pressRatio = RatioNow(dance);
        dance.pressedAt = Now();
      } else if (dance.pressed && !dance.released && dance.plan.touch == Touch::HoldReleasedEarly &&
                 Now() - dance.pressedAt >= 0.5 * dance.model->GoalTime()) {
        Release(area, dance.pointer);
        dance.released = true;
      }
      break;
    case Touch::TwoFingers:
    case Touch::OneFinger: {
      // The first finger comes a little before the second; the second decides the ratio.
      if (!dance.pressed && elapsed >= pressAt - 0.2) {
        dance.pressed = Press(dance, area, dance.pointer);
        dance.pressRatio = RatioNow(dance);
      } else if (dance.plan.touch == Touch::TwoFingers && dance.pressed && !dance.secondPressed && elapsed >= pressAt) {
        dance.secondPressed = Press(dance, Part(view, "OtherInteractable"), dance.pointer + 1);
        dance.pressRatio = RatioNow(dance);
      }
      break;
    }
    case Touch::Swipe:
      if (!dance.pressed && elapsed >= pressAt) {
        dance.pressed = Press(dance, area, dance.pointer);
        dance.pressRatio = RatioNow(dance);
        dance.pressPoint = HeadlessDriver::ScreenPointOf(*area);
        GameObject* end = Part(view, "Slider/SliderBackgroundIcon");
        dance.trackEnd = end != nullptr ? HeadlessDriver::ScreenPointOf(*end) : dance.pressPoint;
        EXPECT_GT((dance.trackEnd - dance.pressPoint).Magnitude(), 100.0f) << dance.model->EventId();
      } else if (dance.pressed && !dance.released) {
        // Along the track, a tenth of it per frame, on past its end if need be.
        ++dance.dragStep;
        const float along = std::min(0.1f * static_cast<float>(dance.dragStep), 1.5f);
        EventSystem::QueuePointerMove(dance.pointer, dance.pressPoint + (dance.trackEnd - dance.pressPoint) * along,
                                      TouchTime());
      }
      break;
    }
  }

  // A marker starts hiding in the frame its event is finished: the rating is settled then.
  void LiftFingersOf(Dance& dance) {
    BaseEventView& view = *dance.view;
    if (dance.pressed && !dance.released) {
      EventSystem::QueuePointerUp(dance.pointer, dance.pressPoint, TouchTime());
      dance.released = true;
    }
    if (dance.secondPressed) {
      Release(Part(view, "OtherInteractable"), dance.pointer + 1);
    }
    if (dance.plan.touch == Touch::PressAfterClose) {
      // Too late: the ring has closed and the marker has stopped taking touches.
      EXPECT_FALSE(view.IsInteractable());
      const Vector2 point = HeadlessDriver::ScreenPointOf(*Part(view, "Interactable"));
      EventSystem::QueuePointerDown(dance.pointer, point, TouchTime());
      EventSystem::QueuePointerUp(dance.pointer, point, TouchTime());
      ++latePressesSent;
    }
  }

  EventRating ExpectedRating(const Dance& dance) const {
    switch (dance.plan.touch) {
    case Touch::None:
    case Touch::PressAfterClose:
    case Touch::HoldReleasedEarly:
    case Touch::OneFinger: return RatingRecord(-1.0f, EventRating::Perfect).Rating();
    default: return dance.pressed ? RatingRecord(dance.pressRatio, EventRating::Perfect).Rating() : EventRating::Miss;
    }
  }

  static std::map<EventRating, int> Counts(const BattleStatsInfo& stats) {
    return {{EventRating::Miss, stats.MissesCount},
            {EventRating::Bad, stats.BadsCount},
            {EventRating::Good, stats.GoodCount},
            {EventRating::Great, stats.GreatCount},
            {EventRating::Perfect, stats.PerfectCount}};
  }

  // One frame of the dance: markers newly shown are tracked, events finished this frame are
  // rated and scored against the rules, and the fingers act for the next frame.
  void DanceFrame(BattleManager& battle) {
    engine::Engine::Tick(FRAME);
    BattleStatsInfo* stats = battle.GetBattleStats()->GetStat("Player1").get();
    ASSERT_NE(stats, nullptr);
    for (BaseEventView* view : Markers()) {
      if (view->gameObject()->ActiveSelf() && view->Target() != nullptr && !view->IsHiding()) {
        Track(view);
      }
    }
    std::vector<Dance*> finishedNow;
    for (auto& dance : dances) {
      if (!dance.finished && (dance.view->IsHiding() || dance.view->Target() != dance.model)) {
        dance.finished = true;
        dance.expected = ExpectedRating(dance);
        finishedNow.push_back(&dance);
      }
    }
    const auto counts = Counts(*stats);
    const float score = stats->TotalScore();
    if (!finishedNow.empty()) {
      // Presses are worked through before the clocks move, so they finish first.
      std::stable_sort(finishedNow.begin(), finishedNow.end(),
                       [](const Dance* a, const Dance* b) { return a->pressed && !b->pressed; });
      std::vector<EventRating> rated;
      for (const auto& [rating, count] : counts) {
        for (int i = lastCounts[rating]; i < count; ++i) {
          rated.push_back(rating);
        }
      }
      std::vector<EventRating> planned;
      float points = 0.0f;
      for (Dance* dance : finishedNow) {
        const bool failed = dance->expected == EventRating::Miss || dance->expected == EventRating::Bad;
        const float multiplier =
            RatingRecord(dance->expected == EventRating::Miss ? -1.0f : dance->pressRatio, EventRating::Perfect)
                .Multiplier();
        points +=
            ComboMultiplier(combo) * SkillMultiplier(dance->model->EventType()) * dance->model->Score() * multiplier;
        combo = failed ? 0 : combo + 1;
        maxCombo = std::max(maxCombo, combo);
        planned.push_back(dance->expected);
        LiftFingersOf(*dance);
      }
      std::sort(planned.begin(), planned.end());
      for (Dance* dance : finishedNow) {
        // Events finished in the same frame share the frame's ratings when they are the planned ones.
        dance->actual = finishedNow.size() == 1 ? rated
                        : rated == planned      ? std::vector<EventRating>{dance->expected}
                                                : rated;
      }
      expectedScore += points;
      EXPECT_NEAR(score - lastScore, points, 0.01f) << "points of event " << finishedNow.front()->model->EventId();
      ASSERT_FALSE(battle.GetPlayers().empty());
      const auto& controller = battle.GetPlayers().front().Controller;
      ASSERT_NE(controller, nullptr);
      EXPECT_EQ(controller->Model().ComboLevel, combo) << "combo after event " << finishedNow.front()->model->EventId();
    } else {
      EXPECT_EQ(counts, lastCounts) << "an event was rated while no marker finished";
    }
    lastCounts = counts;
    lastScore = score;
    for (auto& dance : dances) {
      Play(dance);
    }
  }

  std::shared_ptr<PlayerAccount> account;
  std::shared_ptr<Application::ApplicationManager> app;
  std::shared_ptr<GameLevel> level;
  std::shared_ptr<FlowTesting::FakeBattleBackend> backend = std::make_shared<FlowTesting::FakeBattleBackend>();
  std::shared_ptr<FlowTesting::FakeAccountRefresh> refresh = std::make_shared<FlowTesting::FakeAccountRefresh>();
  engine::Ref<GameObject> poolContainer;
  std::vector<Dance> dances;
  std::set<BaseEventView*> listened;
  std::map<EventTypes, std::size_t> ordinals;
  std::map<EventRating, int> lastCounts;
  float lastScore = 0.0f;
  float expectedScore = 0.0f;
  int combo = 0;
  int maxCombo = 0;
  int earlyPressesSent = 0;
  int latePressesSent = 0;
};

TEST_F(BubbleTouchBattleTest, ALevelDancedByTouchIsRatedAsItsTimingsImply) {
  engine::SceneManager::LoadScene("GameInstaller");
  for (float t = 0.0f; t < 30.0f && !ContainerManager::Contains<BattleManager>(); t += FRAME) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine::Engine::Tick(FRAME);
  }
  ASSERT_TRUE(ContainerManager::Contains<BattleManager>());
  const auto battle = ContainerManager::Get<BattleManager>();
  auto* hud = dynamic_cast<GUI::BattleUIManager*>(ContainerManager::Get<IBattleUIManager>().get());
  ASSERT_NE(hud, nullptr);
  // As in the whole-battle test: the intro's fades are left out so it lasts its ShownTime.
  auto* intro = dynamic_cast<GUI::GameInfoView*>(hud->GameInfoView());
  ASSERT_NE(intro, nullptr);
  intro->SetTimings(0.0f, 4.0f, 4.0f);
  ASSERT_EQ(battle->GetEventsDispatcher()->Events().size(), 37u);
  const auto localStats = battle->GetBattleStats()->GetStat("Player1");
  ASSERT_NE(localStats, nullptr);
  lastCounts = Counts(*localStats);

  for (float t = 0.0f; t < 120.0f && backend->calls.empty(); t += FRAME) {
    DanceFrame(*battle);
    if (HasFatalFailure()) {
      return;
    }
  }
  ASSERT_FALSE(backend->calls.empty()) << "the level was never completed";

  // Every local event was shown, danced as planned and rated as its timing implies.
  ASSERT_EQ(dances.size(), 35u);
  std::set<Touch> kinds;
  for (const auto& dance : dances) {
    EXPECT_TRUE(dance.finished) << dance.model->EventId();
    EXPECT_EQ(Names(dance.actual), Names({dance.expected}))
        << "event " << dance.model->EventId() << " planned at ratio " << dance.plan.ratio << ", pressed at "
        << dance.pressRatio << ", expected " << RatingName(dance.expected);
    kinds.insert(dance.plan.touch);
    // The marker's own ratio is the planned timing, to the frame the press fell in.
    ASSERT_FALSE(dance.reported.empty()) << dance.model->EventId();
    if (dance.expected == EventRating::Miss) {
      EXPECT_EQ(dance.reported.front(), -1.0f) << dance.model->EventId();
    } else {
      EXPECT_NEAR(dance.reported.front(), dance.pressRatio, 1.01f * FRAME / dance.model->LifeTime())
          << dance.model->EventId();
    }
  }
  EXPECT_EQ(kinds.size(), 9u) << "every way of touching was danced";
  EXPECT_GT(earlyPressesSent, 0);
  EXPECT_GT(latePressesSent, 0);
  EXPECT_EQ(battle->AbilityMarkerPresses(), 0);

  const auto stats = battle->GetBattleStats()->GetStat("Player1");
  ASSERT_NE(stats, nullptr);
  EXPECT_EQ(stats->TotalCount(), 35);
  EXPECT_NEAR(stats->TotalScore(), expectedScore, 0.05f);
  EXPECT_EQ(stats->MaxCombo, maxCombo);

  // The letter: the best perfect run of the level is the measure, and the letter is the last
  // threshold (ordered C to S) lying strictly below the share of it that was danced.
  float maxScore = 0.0f;
  int hits = 0;
  for (const auto& event : battle->GetEventsDispatcher()->Events()) {
    if (event->EventType() != EventTypes::Break && event->EventType() != EventTypes::Showtime) {
      maxScore += event->Score() * RatingRecord(1.0f, EventRating::Perfect).Multiplier() * ComboMultiplier(hits++);
    }
  }
  auto thresholds = level->Dispersions;
  std::stable_sort(thresholds.begin(), thresholds.end(),
                   [](const RatingDispersion& a, const RatingDispersion& b) { return a.letter < b.letter; });
  const float share = expectedScore / maxScore;
  RatingLetters letter = static_cast<RatingLetters>(0);
  for (const auto& threshold : thresholds) {
    if (threshold.dispersion < share) {
      letter = threshold.letter;
    }
  }
  EXPECT_NE(static_cast<int>(letter), 0) << "the plan should earn a letter (share " << share << ")";
  EXPECT_EQ(stats->Letter(), letter) << "share " << share;
  EXPECT_EQ(backend->calls.front().rating, letter);

  // Every marker came back: the 1.3 s after the last fade-out pass, then each pool hands out its
  // ten views again without making an eleventh.
  for (int i = 0; i < 150; ++i) {
    engine::Engine::Tick(FRAME);
  }
  const auto views = Markers();
  EXPECT_EQ(views.size(), 40u);
  for (BaseEventView* view : views) {
    EXPECT_FALSE(view->gameObject()->ActiveSelf());
    EXPECT_EQ(view->Target(), nullptr);
  }
  for (EventTypes type : {EventTypes::Tap, EventTypes::Hold, EventTypes::Double, EventTypes::Swipe}) {
    std::set<IEventView*> handedOut;
    for (int i = 0; i < GUI::BattleUIManager::EVENT_VIEWS_PRE_CREATED; ++i) {
      handedOut.insert(hud->GetEventView(type));
    }
    EXPECT_EQ(handedOut.size(), 10u);
    EXPECT_EQ(Markers().size(), 40u) << "the pool of " << static_cast<int>(type) << " had to make a new view";
    for (IEventView* view : handedOut) {
      hud->PutItemBack(type, view);
    }
  }
}

// The levels give marker places as fractions of the canvas around its centre (about -0.35 to
// 0.35): a marker must sit there on the screen and take a finger there.
TEST(BubbleTouchMarkerPlacement, AMarkerAtALevelPlaceIsOnScreenAndTakesTheTouch) {
  const Vector2 places[] = {{-0.35f, -0.3f}, {0.35f, 0.3f}, {-0.33f, 0.29f}, {0.0f, 0.0f}};
  for (const Vector2 place : places) {
    SCOPED_TRACE(std::to_string(place.x) + ", " + std::to_string(place.y));
    Testing::MarkerBattle battle(MarkerTemplates::BUBBLE_TAP);
    battle.Show(Testing::MakeEvent(EventTypes::Tap, 1.8f, 0.0f, place));
    battle.StepTo(MARKER_FADE_IN_TIME + 0.9);
    const Vector2 point = battle.PointOf("Interactable");
    EXPECT_NEAR(point.x, 960.0f + place.x * 1920.0f, 0.5f);
    EXPECT_NEAR(point.y, 540.0f + place.y * 1080.0f, 0.5f);
    EXPECT_EQ(EventSystem::Raycast(point).gameObject.Get(), battle.Part("Interactable"));
    EventSystem::QueuePointerDown(0, point);
    EventSystem::QueuePointerUp(0, point);
    HeadlessDriver::Frames(1);
    ASSERT_EQ(battle.ratios.size(), 1u);
    EXPECT_NEAR(battle.ratios.front(), 0.5f, 0.02f);
  }
}

} // namespace
} // namespace Marivel
