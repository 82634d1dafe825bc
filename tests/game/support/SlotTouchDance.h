#pragma once

// A shipped Waterfall or Reflect level danced by touch: every press, hold, two-finger press and
// swipe goes through the engine's event system onto the real HUD's markers, each carrying its own
// moment inside a frame. Press times are planned from the rule of the marker's motion, worked out
// here from the slots of the HUD's row: the Waterfall swing (a half circle from the starting slot
// onto the target slot at 60 × π / (life time + 0.7 s) degrees a second from the moment the
// marker was due) and the Reflect flight (straight down at the height of the field over life time
// - 0.35 s a second). The ratio each press implies is 1 - vertical distance / 1.5 slot heights; the
// ratings, points, combo and letter are checked against the shipped rating, combo and letter rules.

#include "battle/installer/BattleDeinstaller.h"
#include "battle/manager/BattleManager.h"
#include "battle/stats/BattleStats.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessDriver.h"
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
#include "hud/markers/reflect/ReflectLocationComponent.h"
#include "hud/widgets/GameInfoView.h"
#include "progression/chapters/LevelsDatabase.h"
#include "tests/battle/manager/BattleFakes.h"
#include "tests/game/support/BattleWorld.h"
#include "tests/game/support/ComposedBattle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace Marivel::Testing {

// How the finger answers one marker, at a planned ratio of its approach (before the slot) or its
// departure (past it).
enum class SlotTouch {
  Early,             // a press well before the slot
  OnTime,            // a press on the slot
  Late,              // a press after the marker has passed the slot
  None,              // no touch at all: the marker leaves the screen
  Hold,              // press and keep the finger down past the goal time
  HoldReleasedEarly, // press, lift after half the goal time
  TwoFingers,        // a finger on each Double icon; the second one decides
  Swipe,             // press and drag to the second slot
  SecondPass,        // a two-life marker hit well, then again on its second pass
};

struct SlotPlan {
  SlotTouch touch = SlotTouch::None;
  float ratio = 0.0f;
  bool late = false;
};

class SlotTouchDance : public ::testing::Test {
protected:
  static constexpr float FRAME = 0.02f;
  static constexpr int ATTRIBUTE_LEVEL = 20;

  struct Press {
    double at = 0.0;
    engine::PointerAction action = engine::PointerAction::Down;
    int pointer = 0;
    std::string part;
    // For drags: how far along from the press point to the second slot.
    float along = -1.0f;
    bool sent = false;
  };

  struct Dance {
    EventModelPtr model;
    GUI::QTEMarkers::BaseEventView* view = nullptr;
    SlotPlan plan;
    int pointer = 0;
    double dueAt = 0.0;
    int pass = 0;
    // The ratios the planned presses imply, one per pass; -1 for a planned miss.
    std::vector<float> implied;
    std::vector<Press> presses;
    bool planned = false;
    engine::Vector2 pressPoint{};
    engine::Vector2 dragEnd{};
    bool finished = false;
    std::vector<float> reported;
  };

  void StartLevel(QTEType family, int stageId, const std::string& levelFile) {
    qteType = family;
    engine::Debug::SetEnabled(true);
    const std::string root = MARIVEL_SOURCE_DIR;
    UseAllFamiliesDancer();
    account = MakeTestAccount("Player1");
    app = RegisterStoryBattleState(account, stageId, {MakeTestBot("Rival", 77, "bot-dancer")},
                                   root + "/content/QV_Title_Data/QTE");
    // The appearance choices as start-up resolves them: the slot rows are built from them.
    app->GetApplicationSettings().LiveSettings.Init();
    level = std::make_shared<GameLevel>(Common::Serialization::JsonSerializer::Deserialize<GameLevel>(
        ReadFile(root + "/content/QV_Title_Data/Levels/" + levelFile)));
    LevelsDatabase::SetLevels({level});
    Testing::ComposeBattle(backend, refresh);

    engine::SceneManager::LoadScene("GameInstaller");
    for (float t = 0.0f; t < 30.0f && !Common::Container::ContainerManager::Contains<BattleManager>(); t += FRAME) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      engine::Engine::Tick(FRAME);
    }
    ASSERT_TRUE(Common::Container::ContainerManager::Contains<BattleManager>());
    battle = Common::Container::ContainerManager::Get<BattleManager>();
    hud = dynamic_cast<GUI::BattleUIManager*>(Common::Container::ContainerManager::Get<IBattleUIManager>().get());
    ASSERT_NE(hud, nullptr);
    auto* intro = dynamic_cast<GUI::GameInfoView*>(hud->GameInfoView());
    ASSERT_NE(intro, nullptr);
    intro->SetTimings(0.0f, 4.0f, 4.0f);
    lastCounts = Counts(*battle->GetBattleStats()->GetStat("Player1"));
  }

  void TearDown() override {
    if (Common::Container::ContainerManager::Contains<BattleManager>()) {
      BattleManager::Unpause();
      BattleDeinstaller::Run();
    }
  }

  // Catalog dancer "100" at attribute level 20 in every family (skill × 1).
  static void UseAllFamiliesDancer() {
    Dancers::DancerViewTemplate::Register();
    const std::string a = R"({"skill":20,"technique":20,"endurance":20,"speed":20,"power":10})";
    ItemsCatalog::SetItems(std::vector<CatalogItem>{
        Entry("100", "Character",
              R"({"Type":"Character","Rarity":1,"Sex":"Female","AbilityType":"NotMiss","DanceType":"HipHop",
            "CharacterViewAddressable":"Dancers/BattleDancer",
            "InitialDanceAttributes":[{"danceType":"HipHop","bubbleAttributes":)" +
                  a + R"(,"waterfallAttributes":)" + a + R"(,"reflectAttributes":)" + a + "}]}")});
  }

  // The rating rule: the family's row, the records up to the asked rating in stored order, the
  // first whose range reaches the ratio, else the top one.
  Data::TableDatabase::Records::QTETypeResultsRecord RatingRecord(float ratio) const {
    using Data::TableDatabase::Records::EventResultsRecord;
    const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<EventResultsRecord>();
    for (const auto& row : table->Records()) {
      if (row == nullptr || row->QTEType() != qteType) {
        continue;
      }
      const Data::TableDatabase::Records::QTETypeResultsRecord* top = nullptr;
      for (const auto& record : row->QTETypeResultsRecords()) {
        if (record.Range() >= ratio) {
          return record;
        }
        if (top == nullptr && record.Rating() == EventRating::Perfect) {
          top = &record;
        }
      }
      if (top != nullptr) {
        return *top;
      }
    }
    ADD_FAILURE() << "no rating window for " << ratio;
    return {};
  }

  static float ComboMultiplier(int level) {
    using Data::TableDatabase::Records::EventComboRecord;
    const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<EventComboRecord>();
    float multiplier = 1.0f;
    for (const auto& row : table->Records()) {
      if (row != nullptr && row->ComboLevel() <= level) {
        multiplier = row->ComboMultiplier();
      }
    }
    return multiplier;
  }

  static float SkillMultiplier(EventTypes type) {
    using Data::TableDatabase::Records::CharacterAttributeMultiplierRecord;
    const auto table =
        Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<CharacterAttributeMultiplierRecord>();
    for (const auto& row : table->Records()) {
      if (row != nullptr && row->type == type) {
        return static_cast<float>(ATTRIBUTE_LEVEL) / row->divisor;
      }
    }
    return 1.0f;
  }

  static std::map<EventRating, int> Counts(const BattleStatsInfo& stats) {
    return {{EventRating::Miss, stats.MissesCount},
            {EventRating::Bad, stats.BadsCount},
            {EventRating::Good, stats.GoodCount},
            {EventRating::Great, stats.GreatCount},
            {EventRating::Perfect, stats.PerfectCount}};
  }

  std::vector<GUI::QTEMarkers::BaseEventView*> Markers() {
    std::vector<GUI::QTEMarkers::BaseEventView*> views;
    if (!poolContainer) {
      poolContainer = engine::HeadlessDriver::Find("EventViewsPool");
    }
    if (engine::GameObject* pool = poolContainer.Get()) {
      for (int i = 0; i < pool->ChildCount(); ++i) {
        if (auto* view = pool->GetChild(i)->GetComponent<GUI::QTEMarkers::BaseEventView>()) {
          views.push_back(view);
        }
      }
    }
    return views;
  }

  // Where the marker's touch areas are, by family.
  const char* AreaPath() const {
    return qteType == QTEType::Waterfall ? "Pivot/EndPoint/Interactable" : "Moving/Interactable";
  }
  const char* OtherAreaPath() const {
    return qteType == QTEType::Waterfall ? "Pivot/EndPoint/OtherInteractable" : "Moving/OtherInteractable";
  }

  float Band() const { return hud->GetSlotWidth() * hud->CanvasScale().x * 1.5f; }

  // Waterfall: the icon's height `t` seconds after the marker was due.
  float SwingHeight(const EventModel& e, double t) const {
    const engine::Vector3 start = hud->GetStartingSlotPosition(e.FirstStartingSlotIndex());
    const engine::Vector3 target = hud->GetTargetSlotPosition(e.FirstTargetSlotIndex());
    const engine::Vector3 centre = (start + target) * 0.5f;
    const engine::Vector3 radius = start - centre;
    const engine::Vector3 line = radius.Normalized();
    engine::Vector3 up = engine::Vector3::Up() - line * engine::Vector3::Dot(engine::Vector3::Up(), line);
    up = up.Normalized() * radius.Magnitude();
    const double a =
        60.0 * std::numbers::pi / (e.LifeTime() + GUI::QTEMarkers::MARKER_FADE_IN_TIME) * t * std::numbers::pi / 180.0;
    return centre.y + radius.y * static_cast<float>(std::cos(a)) + up.y * static_cast<float>(std::sin(a));
  }

  // Waterfall: seconds after due when the swing is `ratio` from its slot, before or past it.
  double SwingTimeAt(const EventModel& e, float ratio, bool past) const {
    const double arrival = 3.0 * (e.LifeTime() + GUI::QTEMarkers::MARKER_FADE_IN_TIME) / std::numbers::pi;
    const float targetY = hud->GetTargetSlotPosition(e.FirstTargetSlotIndex()).y;
    auto r = [&](double t) { return 1.0f - std::fabs(SwingHeight(e, t) - targetY) / Band(); };
    double lo = past ? arrival : arrival - 1.0;
    double hi = past ? arrival + 1.0 : arrival;
    // The ratio climbs to 1 on the approach and falls after.
    for (int i = 0; i < 60; ++i) {
      const double mid = (lo + hi) * 0.5;
      const bool beforeIt = past ? r(mid) > ratio : r(mid) < ratio;
      (beforeIt ? lo : hi) = mid;
    }
    return (lo + hi) * 0.5;
  }

  // Reflect: the vertical speed of the flight.
  float FlightSpeed(const EventModel& e) const {
    const float top = hud->GetStartingSlotPosition(e.FirstStartingSlotIndex()).y;
    return (top - hud->GetTargetSlotPosition(0).y) / (e.LifeTime() - 0.35f);
  }

  void Track(GUI::QTEMarkers::BaseEventView* view) {
    for (const auto& dance : dances) {
      if (dance.model == view->Target()) {
        return;
      }
    }
    Dance dance;
    dance.model = view->Target();
    dance.view = view;
    const auto& plans = Plans().at(dance.model->EventType());
    std::size_t& ordinal = ordinals[dance.model->EventType()];
    dance.plan = plans[ordinal++ % plans.size()];
    if (dance.model->Lives() > 1) {
      dance.plan = {SlotTouch::SecondPass, 0.92f, false};
    } else if (dance.plan.touch == SlotTouch::SecondPass) {
      dance.plan = {SlotTouch::OnTime, 0.92f, false};
    }
    dance.pointer = 10 + 3 * static_cast<int>(dances.size());
    dance.dueAt = battle->GetEventsDispatcher()->DueTime(*dance.model);
    dances.push_back(dance);
    if (listened.insert(view).second) {
      view->Interact().Add([this, view](float ratio) {
        for (auto it = dances.rbegin(); it != dances.rend(); ++it) {
          if (it->view == view && it->model == view->Target()) {
            it->reported.push_back(ratio);
            return;
          }
        }
      });
    }
  }

  virtual const std::map<EventTypes, std::vector<SlotPlan>>& Plans() const = 0;

  // The moment of the deciding press of the current pass, or a negative value when it cannot be
  // planned yet.
  double PlanPress(Dance& dance) {
    const EventModel& e = *dance.model;
    if (qteType == QTEType::Waterfall) {
      return dance.dueAt + SwingTimeAt(e, dance.plan.ratio, dance.plan.late);
    }
    // Reflect: once the marker is on its way down (its first bounce at the top done), the press
    // comes when it has fallen to the planned height.
    auto* motion = dynamic_cast<GUI::QTEMarkers::Reflect::ReflectLocationComponent*>(dance.view->LocationComponent());
    const float top = hud->GetStartingSlotPosition(e.FirstStartingSlotIndex()).y;
    const float y = dance.view->IconPosition().y;
    if (motion == nullptr || !motion->Moving() || dance.view->Direction().y >= 0.0f || y > top - 1.0f) {
      return -1.0;
    }
    const float targetY = hud->GetTargetSlotPosition(0).y;
    const float pressY = targetY + (dance.plan.late ? -1.0f : 1.0f) * (1.0f - dance.plan.ratio) * Band();
    return engine::Time::TimeSinceStart() + (y - pressY) / FlightSpeed(e);
  }

  void Plan(Dance& dance) {
    if (dance.planned || dance.plan.touch == SlotTouch::None) {
      return;
    }
    const double at = PlanPress(dance);
    if (at < 0.0) {
      return;
    }
    dance.planned = true;
    using engine::PointerAction;
    const std::string area = AreaPath();
    auto& p = dance.presses;
    const float ratio = dance.plan.ratio;
    switch (dance.plan.touch) {
    case SlotTouch::Hold: {
      p.push_back({at, PointerAction::Down, dance.pointer, area});
      p.push_back({at + dance.model->GoalTime() + 0.1, PointerAction::Up, dance.pointer, area});
      dance.implied.push_back(ratio);
      break;
    }
    case SlotTouch::HoldReleasedEarly:
      p.push_back({at, PointerAction::Down, dance.pointer, area});
      p.push_back({at + 0.5 * dance.model->GoalTime(), PointerAction::Up, dance.pointer, area});
      dance.implied.push_back(-1.0f);
      break;
    case SlotTouch::TwoFingers:
      p.push_back({at - 0.12, PointerAction::Down, dance.pointer, area});
      p.push_back({at, PointerAction::Down, dance.pointer + 1, OtherAreaPath()});
      p.push_back({at + 0.06, PointerAction::Up, dance.pointer, area});
      p.push_back({at + 0.06, PointerAction::Up, dance.pointer + 1, OtherAreaPath()});
      dance.implied.push_back(ratio);
      break;
    case SlotTouch::Swipe:
      p.push_back({at, PointerAction::Down, dance.pointer, area});
      for (int k = 1; k <= 10; ++k) {
        p.push_back({at + FRAME * k, PointerAction::Move, dance.pointer, area, 0.1f * static_cast<float>(k)});
      }
      p.push_back({at + FRAME * 12, PointerAction::Up, dance.pointer, area, 1.0f});
      dance.implied.push_back(ratio);
      break;
    default:
      p.push_back({at, PointerAction::Down, dance.pointer, area});
      p.push_back({at + 0.04, PointerAction::Up, dance.pointer, area});
      dance.implied.push_back(ratio);
      break;
    }
  }

  void Send(Dance& dance, Press& press, double realOffset) {
    press.sent = true;
    engine::GameObject* part = dance.view->gameObject()->FindChild(press.part);
    if (part == nullptr || dance.view->Target() != dance.model) {
      ADD_FAILURE() << dance.model->EventId() << ": no " << press.part << " to touch";
      return;
    }
    engine::Vector2 point = engine::HeadlessDriver::ScreenPointOf(*part);
    if (press.action == engine::PointerAction::Down) {
      const engine::Vector2 screen = engine::Screen::Size();
      EXPECT_TRUE(point.x >= 0.0f && point.y >= 0.0f && point.x <= screen.x && point.y <= screen.y)
          << dance.model->EventId() << ": the marker is off the screen at (" << point.x << ", " << point.y << "), slot "
          << hud->GetTargetSlotPosition(dance.model->FirstTargetSlotIndex()).x << ", "
          << hud->GetTargetSlotPosition(dance.model->FirstTargetSlotIndex()).y << " icon "
          << dance.view->IconPosition().x << ", " << dance.view->IconPosition().y;
      engine::GameObject* top = engine::EventSystem::Raycast(point).gameObject.Get();
      EXPECT_EQ(top, part) << dance.model->EventId() << ": a finger at its " << press.part << " touches "
                           << (top != nullptr ? top->GetName() : std::string("nothing"));
      if (press.pointer == dance.pointer) {
        dance.pressPoint = point;
        const engine::Vector3 second = hud->GetTargetSlotPosition(dance.model->SecondTargetSlotIndex()) -
                                       hud->GetTargetSlotPosition(dance.model->FirstTargetSlotIndex());
        dance.dragEnd = point + engine::Vector2{second.x, second.y};
      }
    }
    if (press.along >= 0.0f) {
      point = dance.pressPoint + (dance.dragEnd - dance.pressPoint) * press.along;
    } else if (press.action != engine::PointerAction::Down && press.pointer == dance.pointer) {
      point = dance.pressPoint;
    }
    engine::EventSystem::QueuePointer(press.action, press.pointer, point, press.at + realOffset);
  }

  // One frame: presses due in it are queued with their own moments, the frame runs, newly shown
  // markers are tracked and planned, and events finished in it are checked against the rules.
  void DanceFrame() {
    const double to = engine::Time::TimeSinceStart() + FRAME;
    const double realOffset = engine::Time::UnscaledTime() - engine::Time::TimeSinceStart();
    for (Dance& dance : dances) {
      for (Press& press : dance.presses) {
        if (!press.sent && press.at <= to) {
          Send(dance, press, realOffset);
        }
      }
    }
    engine::Engine::Tick(FRAME);
    BattleStatsInfo* stats = battle->GetBattleStats()->GetStat("Player1").get();
    ASSERT_NE(stats, nullptr);
    for (auto* view : Markers()) {
      if (view->gameObject()->ActiveSelf() && view->Target() != nullptr && !view->IsHiding()) {
        Track(view);
      }
    }
    std::vector<float> finishedRatios;
    std::vector<Dance*> finishedNow;
    for (Dance& dance : dances) {
      if (dance.finished) {
        continue;
      }
      const bool hidden = dance.view->IsHiding() || dance.view->Target() != dance.model;
      const bool passDone =
          static_cast<int>(dance.reported.size()) > dance.pass && !hidden && dance.plan.touch == SlotTouch::SecondPass;
      if (hidden || passDone) {
        finishedNow.push_back(&dance);
      }
    }
    const auto counts = Counts(*stats);
    const float score = stats->TotalScore();
    float points = 0.0f;
    std::vector<EventRating> planned;
    for (Dance* dance : finishedNow) {
      const float implied = dance->pass < static_cast<int>(dance->implied.size()) ? dance->implied[dance->pass] : -1.0f;
      const auto record = RatingRecord(implied);
      const bool failed = record.Rating() == EventRating::Miss || record.Rating() == EventRating::Bad;
      points += ComboMultiplier(combo) * SkillMultiplier(dance->model->EventType()) * dance->model->Score() *
                record.Multiplier();
      combo = failed ? 0 : combo + 1;
      maxCombo = std::max(maxCombo, combo);
      planned.push_back(record.Rating());
      ++dance->pass;
      if (dance->view->IsHiding() || dance->view->Target() != dance->model) {
        dance->finished = true;
      } else {
        // On to the second pass: planned again once the marker comes down.
        dance->planned = false;
        dance->presses.clear();
        dance->plan.ratio = 0.82f;
      }
    }
    std::vector<EventRating> rated;
    for (const auto& [rating, count] : counts) {
      for (int i = lastCounts[rating]; i < count; ++i) {
        rated.push_back(rating);
      }
    }
    std::sort(planned.begin(), planned.end());
    EXPECT_EQ(rated, planned) << "the ratings of this frame";
    EXPECT_NEAR(score - lastScore, points, 0.01f);
    expectedScore += points;
    // The end of the dance resets the combo as soon as the last event has had its first answer, so
    // the second pass of a last two-life event starts from 0 (the points above stand).
    const bool afterTheEnd =
        !finishedNow.empty() && finishedNow.front()->pass > 1 && finishedNow.front() == &dances.back();
    if (afterTheEnd) {
      combo = battle->GetPlayers().front().Controller->Model().ComboLevel;
    } else if (!finishedNow.empty()) {
      EXPECT_EQ(battle->GetPlayers().front().Controller->Model().ComboLevel, combo)
          << "combo after event " << finishedNow.front()->model->EventId() << " pass " << finishedNow.front()->pass
          << " of " << finishedNow.size() << " reported " << finishedNow.front()->reported.size();
    }
    lastCounts = counts;
    lastScore = score;
    for (Dance& dance : dances) {
      if (!dance.finished) {
        Plan(dance);
      }
    }
  }

  // Dances the whole level, then checks every pass's reported ratio, the totals, the letter and
  // that every marker is back in its pool.
  void DanceTheLevel(std::size_t localEvents, std::size_t pooledViews) {
    for (float t = 0.0f; t < 150.0f && backend->calls.empty(); t += FRAME) {
      DanceFrame();
      if (HasFatalFailure()) {
        return;
      }
    }
    ASSERT_FALSE(backend->calls.empty()) << "the level was never completed";
    ASSERT_EQ(dances.size(), localEvents);
    std::set<SlotTouch> kinds;
    int passes = 0;
    for (const Dance& dance : dances) {
      EXPECT_TRUE(dance.finished) << dance.model->EventId();
      kinds.insert(dance.plan.touch);
      passes += dance.pass;
      ASSERT_FALSE(dance.reported.empty()) << dance.model->EventId();
      // The marker's own ratio is the planned one: presses are judged at their own moments.
      const float implied = dance.implied.empty() ? -1.0f : dance.implied.front();
      if (implied < 0.0f) {
        EXPECT_EQ(dance.reported.front(), -1.0f) << dance.model->EventId();
      } else {
        EXPECT_NEAR(dance.reported.front(), implied, 0.01f) << dance.model->EventId();
      }
    }
    for (const SlotTouch kind : ExpectedKinds()) {
      EXPECT_TRUE(kinds.contains(kind)) << "touch kind " << static_cast<int>(kind) << " was never danced";
    }
    const auto stats = battle->GetBattleStats()->GetStat("Player1");
    EXPECT_EQ(stats->TotalCount(), passes);
    EXPECT_NEAR(stats->TotalScore(), expectedScore, 0.05f);
    EXPECT_EQ(stats->MaxCombo, maxCombo);

    // The letter: the share of the best run (every pass perfect) lies above the letter's threshold.
    float maxScore = 0.0f;
    int hits = 0;
    for (const auto& event : battle->GetEventsDispatcher()->Events()) {
      if (event->EventType() == EventTypes::Break || event->EventType() == EventTypes::Showtime) {
        continue;
      }
      for (int pass = 0; pass < event->Lives(); ++pass) {
        maxScore += event->Score() * RatingRecord(1.0f).Multiplier() * ComboMultiplier(hits++);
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

    for (int i = 0; i < 150; ++i) {
      engine::Engine::Tick(FRAME);
    }
    const auto views = Markers();
    EXPECT_EQ(views.size(), pooledViews);
    for (auto* view : views) {
      EXPECT_FALSE(view->gameObject()->ActiveSelf());
      EXPECT_EQ(view->Target(), nullptr);
    }
  }

  virtual std::vector<SlotTouch> ExpectedKinds() const = 0;

  QTEType qteType = QTEType::Waterfall;
  std::shared_ptr<PlayerAccount> account;
  std::shared_ptr<Application::ApplicationManager> app;
  std::shared_ptr<GameLevel> level;
  std::shared_ptr<BattleManager> battle;
  GUI::BattleUIManager* hud = nullptr;
  std::shared_ptr<FlowTesting::FakeBattleBackend> backend = std::make_shared<FlowTesting::FakeBattleBackend>();
  std::shared_ptr<FlowTesting::FakeAccountRefresh> refresh = std::make_shared<FlowTesting::FakeAccountRefresh>();
  engine::Ref<engine::GameObject> poolContainer;
  std::vector<Dance> dances;
  std::set<GUI::QTEMarkers::BaseEventView*> listened;
  std::map<EventTypes, std::size_t> ordinals;
  std::map<EventRating, int> lastCounts;
  float lastScore = 0.0f;
  float expectedScore = 0.0f;
  int combo = 0;
  int maxCombo = 0;
};

} // namespace Marivel::Testing
