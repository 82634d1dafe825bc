/*
 * Drives the battle HUD manager through its public calls and checks what reaches the views below
 * it. A test fills a SceneParts with the few parts it needs, hands it over with SetSceneParts, and
 * only then calls Init, CreatePools or InitQTESlots, which work on those parts. Fake views record
 * what they are told, and the functions in Linked() stand in for the battle side: the level, the
 * live markers, unpausing and tear-down. The last tests build the HUD from its real template
 * instead, to check that the template itself is wired.
 */
#include "hud/battle/BattleUIManager.h"

#include "battle/stats/BattleStatsInfo.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "hud/battle/HudTemplates.h"
#include "hud/feedback/EventFeedbackView.h"
#include "hud/markers/BaseEventView.h"
#include "hud/markers/MarkerTemplates.h"
#include "foundation/common/EnumNames.h"
#include "tests/hud/support/HudTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Common::Container::ContainerManager;
using Marivel::BattleStatsInfo;
using Marivel::EventTypes;
using Marivel::GameMode;
using Marivel::QTEType;
using Marivel::Application::ApplicationManager;
using Marivel::GUI::BattleUIManager;
using Marivel::GUI::IScoreRowView;
using Marivel::GUI::ISinglePlayerScoreView;
using Marivel::GUI::ISlotRowView;
using Marivel::GUI::QTEMarkers::BaseEventView;

// The least a BattleStatsInfo needs as its player. The id doubles as the name, the buff factor is
// a neutral 1, and levels and power are 0.
class Player : public Marivel::IBattlePlayer {
public:
  explicit Player(std::string playerId) : id(std::move(playerId)) {}
  const std::string& PlayerId() const override { return id; }
  const std::string& PlayerName() const override { return id; }
  float GetBuffValue(Marivel::BuffType) const override { return 1.0f; }
  int GetAttributeLevel(QTEType, Marivel::DanceType, EventTypes) const override { return 0; }
  int GetPower(QTEType, Marivel::DanceType) const override { return 0; }
  std::string id;
};

// A slot row that records its calls and answers with values that can be traced back: the x of a
// position is the index asked for, and the sign of y tells a starting slot (1) from a target slot
// (-1).
class FakeSlotRow : public engine::Component, public ISlotRowView {
public:
  void StartPulsating(float) override {}
  engine::Transform* GetTargetSlot(int) override { return nullptr; }
  void Show() override { shown = true; }
  void Hide() override { hidden = true; }
  void SetColor(engine::Color value) override { color = value; }
  engine::Vector3 GetStartingSlotPosition(int index) override { return {static_cast<float>(index), 1.0f, 0.0f}; }
  engine::Vector3 GetTargetSlotPosition(int index) override { return {static_cast<float>(index), -1.0f, 0.0f}; }
  float GetSlotHeight() const override { return height; }
  // The direction's sign picks the side: -1 gives -300 and 1 gives 300.
  float GetEdgePosition(int direction) const override { return 300.0f * static_cast<float>(direction); }

  // Two flags rather than one, so that a row that was neither shown nor hidden can be told from a
  // hidden one.
  bool shown = false;
  bool hidden = false;
  // Starts as transparent black, so even plain white proves that a colour was set.
  engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
  // The HUD reports this as its slot width; a test sets it to 0 for a row without a size.
  float height = 90.0f;
};

// A score row that remembers whose result it shows and which place it was given. The result is
// only pointed to, so it has to outlive the row's use of it.
class FakeScoreRow : public engine::Component, public IScoreRowView {
public:
  void Show(BattleStatsInfo* const& value) override {
    stat = value;
    ++shows;
  }
  BattleStatsInfo* Stat() const override { return stat; }
  // A row that has not been given a result answers with an empty id.
  std::string PlayerId() const override { return stat != nullptr ? stat->PlayerAccount->PlayerId() : std::string(); }
  void SetupVisuals(int value) override { place = value; }

  BattleStatsInfo* stat = nullptr;
  int shows = 0;
  // Places count from 0, so -1 means none was given yet.
  int place = -1;
};

class FakeScore : public engine::Component, public ISinglePlayerScoreView {
public:
  void SetScore(int value) override { score = value; }
  // -1 tells an untouched view from one that was given a score of 0.
  int score = -1;
};

class BattleUIManagerTest : public Marivel::Testing::HudTest {
protected:
  void SetUp() override {
    // The shipped table database: marker templates per family, marker designs.
    engine::AssetRoot::Set(std::string(MARIVEL_SOURCE_DIR) + "/assets");
    SetUpHud();
    poolContainer = engine::GameObject::Create("Pool", hudObject);
  }

  // A bare marker of each Bubble type, under the names the family's table row gives.
  static void RegisterBubbleMarkers() {
    for (const char* name : {"Markers/Bubble/TapEventView", "Markers/Bubble/HoldEventView",
                             "Markers/Bubble/DoubleEventView", "Markers/Bubble/SwipeEventView"}) {
      // Just enough for the HUD to find a BaseEventView on the root: no icon, no graphics. Only
      // Bubble names are registered, and the spawn test relies on the other families being absent.
      engine::TemplateRegistry::Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<BaseEventView>();
      });
    }
  }

  // The HUD as the game builds it from its template, set up; null when the template is broken.
  static BattleUIManager* BuildTemplateHUD() {
    Marivel::GUI::HudTemplates::RegisterBattleHudTemplates();
    engine::GameObject* root = engine::TemplateRegistry::Instantiate(Marivel::GUI::HudTemplates::BATTLE_UI);
    auto* built = root != nullptr ? root->GetComponent<BattleUIManager>() : nullptr;
    if (built != nullptr) {
      // Init runs only on a HUD that was really built, so a broken template ends in the caller's
      // null check and not in a crash here.
      built->Init();
    }
    return built;
  }

  // Each row gets its own object below the HUD's, so two rows can be told apart in one test.
  FakeSlotRow* MakeRow(const std::string& name) {
    return engine::GameObject::Create(name, hudObject)->AddComponent<FakeSlotRow>();
  }

  engine::GameObject* poolContainer = nullptr;
};

TEST_F(BattleUIManagerTest, MarkerPoolsHandOutTheFamilyViewsAndTakeThemBack) {
  RegisterBubbleMarkers();
  BattleUIManager::SceneParts parts;
  // The container has to be handed over before CreatePools, which puts the new views under it.
  parts.eventViewsPoolContainer = poolContainer;
  hud->SetSceneParts(parts);
  hud->CreatePools(QTEType::Bubble);

  // Ten views per type are made in advance, switched off under the container.
  ASSERT_EQ(poolContainer->ChildCount(), 40);
  EXPECT_FALSE(poolContainer->GetChild(0)->ActiveSelf());

  // Taking a view switches it on but leaves it under the pool's container; putting it back below
  // only switches it off again.
  Marivel::IEventView* tap = hud->GetEventView(EventTypes::Tap);
  ASSERT_NE(tap, nullptr);
  engine::GameObject* tapObject = hud->EventViewObject(tap);
  ASSERT_NE(tapObject, nullptr);
  EXPECT_TRUE(tapObject->ActiveSelf());
  EXPECT_EQ(tapObject->Parent(), poolContainer);
  // The name shows which template the view was made from.
  EXPECT_EQ(tapObject->GetName(), "Markers/Bubble/TapEventView(Clone)");

  hud->PutItemBack(EventTypes::Tap, tap);
  EXPECT_FALSE(tapObject->ActiveSelf());

  // Break and Showtime have no pool; an empty pool grows instead of failing.
  EXPECT_EQ(hud->GetEventView(EventTypes::Break), nullptr);
  EXPECT_EQ(hud->GetEventView(EventTypes::Showtime), nullptr);
  // Eleven Hold views are taken and none is put back. Ten were made in advance, so the last one
  // has to be new, and the container grows from 40 to 41.
  for (int i = 0; i < 11; ++i) {
    ASSERT_NE(hud->GetEventView(EventTypes::Hold), nullptr);
  }
  EXPECT_EQ(poolContainer->ChildCount(), 41);
}

TEST_F(BattleUIManagerTest, SpawnedEventViewsAreUnpooledAndOnlyForTheFourMarkerTypes) {
  RegisterBubbleMarkers();
  engine::GameObject* parent = engine::GameObject::Create("TutorialMarkers");
  // This works without CreatePools: the view is made on the spot, straight under the parent that
  // is passed in.
  Marivel::IEventView* view = hud->SpawnEventView(EventTypes::Double, QTEType::Bubble, parent->transform());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(hud->EventViewObject(view)->Parent(), parent);

  EXPECT_EQ(hud->SpawnEventView(EventTypes::Break, QTEType::Bubble, parent->transform()), nullptr);
  // The Beat family has no table row; Waterfall's templates are not registered here.
  EXPECT_EQ(hud->SpawnEventView(EventTypes::Tap, QTEType::Beat, parent->transform()), nullptr);
  EXPECT_EQ(hud->SpawnEventView(EventTypes::Tap, QTEType::Waterfall, parent->transform()), nullptr);
  // Only the Double view is there, so the refused calls left no half-built objects behind.
  EXPECT_EQ(parent->ChildCount(), 1);
}

TEST_F(BattleUIManagerTest, SlotRowFollowsTheLevelFamily) {
  // What one family should do to the two rows. All four flags false means that neither row is
  // touched, and the slot width and start position then answer 0.
  struct Case {
    QTEType family;
    bool lineShown;
    bool lineHidden;
    bool reflectShown;
    bool reflectHidden;
    float slotWidth;
    float startX;
  };
  // With a row in use, 90 is the fake's height and 2 is the slot index asked for below, so both
  // numbers prove that the answer came from a row.
  for (const Case& c : {Case{QTEType::Bubble, false, false, false, false, 0.0f, 0.0f},
                        Case{QTEType::Beat, false, false, false, false, 0.0f, 0.0f},
                        Case{QTEType::Waterfall, true, false, false, true, 90.0f, 2.0f},
                        Case{QTEType::Reflect, false, true, true, false, 90.0f, 2.0f}}) {
    SCOPED_TRACE(Common::EnumName(c.family));
    // New rows for each family, since the recorded flags are not reset between rounds.
    FakeSlotRow* line = MakeRow("Line");
    FakeSlotRow* reflect = MakeRow("Reflect");
    BattleUIManager::SceneParts parts;
    parts.lineQTESlotsView = line;
    parts.reflectQTESlotsView = reflect;
    hud->SetSceneParts(parts);
    auto level = std::make_shared<Marivel::GameLevel>();
    level->QTEType = c.family;
    // The lambda holds its own share of the level, so the level stays alive for as long as the
    // link is set.
    Marivel::Testing::Linked().stageInfo = [level] { return level; };

    hud->InitQTESlots();
    EXPECT_EQ(line->shown, c.lineShown);
    EXPECT_EQ(line->hidden, c.lineHidden);
    EXPECT_EQ(reflect->shown, c.reflectShown);
    EXPECT_EQ(reflect->hidden, c.reflectHidden);
    EXPECT_FLOAT_EQ(hud->GetSlotWidth(), c.slotWidth);
    EXPECT_FLOAT_EQ(hud->GetStartingSlotPosition(2).x, c.startX);
    // Only Waterfall and Reflect leave the HUD with a current row.
    EXPECT_EQ(hud->GetQTESlots() != nullptr, c.lineShown || c.reflectShown);
    // The field edge always comes from the Reflect row.
    EXPECT_FLOAT_EQ(hud->GetMarkerFieldEdge(-1), -300.0f);
  }
}

TEST_F(BattleUIManagerTest, SlotRowWithoutSizeAnswersZeroInsteadOfAnUnusableSize) {
  FakeSlotRow* line = MakeRow("Line");
  // Set before the HUD sees the row, which then is in use but cannot give a size.
  line->height = 0.0f;
  BattleUIManager::SceneParts parts;
  parts.lineQTESlotsView = line;
  hud->SetSceneParts(parts);
  app->CurrentGameMode = GameMode::Story;
  auto level = std::make_shared<Marivel::GameLevel>();
  level->QTEType = QTEType::Waterfall;
  Marivel::Testing::Linked().stageInfo = [level] { return level; };
  hud->InitQTESlots();

  // Capturing starts after InitQTESlots, so the warning found below was logged by GetSlotWidth.
  engine::LogCapture log;
  EXPECT_FLOAT_EQ(hud->GetSlotWidth(), 0.0f);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "BattleUIManager: the slot row has no slot size yet; answering 0"));
}

TEST_F(BattleUIManagerTest, SlotColourAndLiveMarkersFollowTheComboLevel) {
  app->GetApplicationSettings().LiveSettings.Init();
  FakeSlotRow* line = MakeRow("Line");
  BattleUIManager::SceneParts parts;
  parts.lineQTESlotsView = line;
  hud->SetSceneParts(parts);
  // Answers Waterfall for whatever level id is asked.
  app->SetLevelQTETypeLookup([](int) { return QTEType::Waterfall; });
  hud->Init();
  auto level = std::make_shared<Marivel::GameLevel>();
  level->QTEType = QTEType::Waterfall;
  Marivel::Testing::Linked().stageInfo = [level] { return level; };
  RegisterBubbleMarkers();
  auto* marker = engine::GameObject::Create("Marker")->AddComponent<BaseEventView>();
  int asked = 0;
  // Counts how often the HUD asks for the live markers. The null in the list stands for an entry
  // without a view, which the HUD has to step over.
  Marivel::Testing::Linked().liveEventViews = [marker, &asked] {
    ++asked;
    return std::vector<Marivel::IEventView*>{marker, nullptr};
  };

  hud->InitQTESlots();
  // White is the colour before any combo. The row started transparent, so InitQTESlots must have
  // set it.
  EXPECT_EQ(line->color, (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
  // The last design row whose combo level is not above the level: 10 for 15, 40 for 40.
  hud->UpdateQTESlots(15);
  EXPECT_EQ(line->color, (engine::Color{0.55f, 0.85f, 1.0f, 1.0f}));
  hud->UpdateQTESlots(40);
  EXPECT_EQ(line->color, (engine::Color{1.0f, 0.8f, 0.3f, 1.0f}));
  // The link was set after Init, which leaves three calls that can ask: InitQTESlots and the two
  // updates.
  EXPECT_EQ(asked, 3);
}

// A multiplayer HUD with three score rows for the players A, B and C, all still without a score.
// The rows come from a spawner, as in the game, but its template builds fakes that can be read
// back.
class ScoreRowsTest : public BattleUIManagerTest {
protected:
  void SetUp() override {
    BattleUIManagerTest::SetUp();
    // Registered before the spawner is given the name.
    engine::TemplateRegistry::Register("TestScoreRow", [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>();
      root.AddComponent<FakeScoreRow>();
    });
    engine::GameObject* rows = engine::GameObject::Create("Rows", hudObject);
    rows->AddComponent<engine::RectTransform>();
    spawner = rows->AddComponent<Common::GUI::ViewSpawner>();
    spawner->SetTemplate("TestScoreRow");
    spawner->SetTargetTransform(rows->transform());
    for (const char* id : {"A", "B", "C"}) {
      // The rows keep plain pointers to these results. Owning each one separately keeps those
      // addresses fixed while the vector grows.
      stats.push_back(std::make_unique<BattleStatsInfo>(std::make_shared<Player>(id)));
    }
    // The mode is chosen before Init, because Init sets the HUD up differently for single player
    // and multiplayer.
    app->CurrentGameMode = GameMode::Multiplayer;
    BattleUIManager::SceneParts parts;
    parts.scoreViewsSpawner = spawner;
    hud->SetSceneParts(parts);
    hud->Init();
    hud->ShowScoreViews({stats[0].get(), stats[1].get(), stats[2].get()});
  }

  // Reads the order from the HUD's own list of rows, naming each row by the player it shows.
  std::vector<std::string> Order() const {
    std::vector<std::string> ids;
    for (IScoreRowView* row : hud->ScoreViews()) {
      ids.push_back(row->PlayerId());
    }
    return ids;
  }

  Common::GUI::ViewSpawner* spawner = nullptr;
  std::vector<std::unique_ptr<BattleStatsInfo>> stats;
};

TEST_F(ScoreRowsTest, RowsAreRankedByScoreKeepingTiesInTheirOrder) {
  ASSERT_EQ(Order(), (std::vector<std::string>{"A", "B", "C"}));
  // C moves to the front with 300 points. A and B are still level at 0 and keep their order behind
  // it.
  stats[2]->SetTotalScore(300.0f);
  hud->ShowScoreView(*stats[2]);
  EXPECT_EQ(Order(), (std::vector<std::string>{"C", "A", "B"}));

  // B ties with C: C stays ahead, having been ahead before.
  stats[1]->SetTotalScore(300.0f);
  hud->ShowScoreView(*stats[1]);
  // B passes A, which has 0, but stops behind C, which has the same 300.
  EXPECT_EQ(Order(), (std::vector<std::string>{"C", "B", "A"}));
  const auto rows = hud->ScoreViews();
  for (int i = 0; i < 3; ++i) {
    // The cast is valid because every row was made from the TestScoreRow template. List index,
    // place given to the row and position among the siblings all have to agree.
    EXPECT_EQ(static_cast<FakeScoreRow*>(rows[static_cast<std::size_t>(i)])->place, i);
    // The interface is not used as a component directly; dynamic_cast gets from one base of the
    // row to the other.
    EXPECT_EQ(dynamic_cast<engine::Component*>(rows[static_cast<std::size_t>(i)])->gameObject()->GetSiblingIndex(), i);
  }
}

TEST_F(ScoreRowsTest, ResultOfAPlayerWithoutARowIsLoggedAndChangesNoRow) {
  BattleStatsInfo stranger(std::make_shared<Player>("Stranger"));
  // High enough to lead the table, so a wrongly accepted result would show in the order.
  stranger.SetTotalScore(999.0f);
  engine::LogCapture log;
  hud->ShowScoreView(stranger);

  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "BattleUIManager: no score row for player Stranger; the result is not shown"));
  EXPECT_EQ(Order(), (std::vector<std::string>{"A", "B", "C"}));
  for (IScoreRowView* row : hud->ScoreViews()) {
    // No row may have been pointed at the stranger's result, which lives only inside this test.
    EXPECT_NE(row->Stat(), &stranger);
  }
}

TEST_F(BattleUIManagerTest, SinglePlayerScoreIsTheTruncatedTotal) {
  auto* score = engine::GameObject::Create("Score")->AddComponent<FakeScore>();
  BattleUIManager::SceneParts parts;
  parts.singlePlayerScoreView = score;
  hud->SetSceneParts(parts);
  hud->Init();
  BattleStatsInfo stat(std::make_shared<Player>("Local"));
  // Tells truncating from rounding, which would give 1235.
  stat.SetTotalScore(1234.9f);
  hud->ShowScoreView(stat);
  EXPECT_EQ(score->score, 1234);
}

TEST_F(BattleUIManagerTest, MissingDanceHPViewIsLoggedAsAnError) {
  BattleStatsInfo stat(std::make_shared<Player>("Local"));
  engine::LogCapture log;
  // The HUD was given no parts here, so there is no view to show or hide. Both calls have to come
  // back normally, and the error has to be in the log.
  hud->ShowDanceHPView(stat);
  hud->HideDanceHPView();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Dance HP View is null!"));
}

TEST_F(BattleUIManagerTest, InitPlacesTheComboCounterAndWiresTheLeaveButtons) {
  // An empty scene under the menu's name, registered before a button that leaves the battle is
  // clicked.
  engine::SceneManager::RegisterScene(
      "MainMenu", [](engine::Scene&) {}, 1);
  for (GameMode mode : {GameMode::Story, GameMode::Multiplayer}) {
    SCOPED_TRACE(Common::EnumName(mode));
    app->CurrentGameMode = mode;
    engine::GameObject* canvas = engine::GameObject::Create("Canvas", hudObject);
    canvas->AddComponent<engine::RectTransform>();
    auto makeRect = [canvas](const std::string& name, engine::Vector2 position) {
      auto* rect = engine::GameObject::Create(name, canvas)->AddComponent<engine::RectTransform>();
      rect->SetAnchoredPosition(position);
      return rect;
    };
    BattleUIManager::SceneParts parts;
    // Opposite x positions tell from the counter's final place which of the two placements was
    // used.
    parts.singlePlayerComboPlacement = makeRect("Single", {100.0f, 0.0f});
    parts.multiplayerComboPlacement = makeRect("Multi", {-100.0f, 0.0f});
    // Created without a parent, so finding it under the canvas afterwards proves that Init moved
    // it there.
    parts.eventComboRect = engine::GameObject::Create("Combo")->AddComponent<engine::RectTransform>();
    parts.pauseButton = engine::GameObject::Create("Pause", canvas)->AddComponent<engine::Button>();
    parts.mainMenuButtons = {nullptr, engine::GameObject::Create("MainMenu", canvas)->AddComponent<engine::Button>()};
    hud->SetSceneParts(parts);
    // Counted anew in each round, so the expected value is 1 for both modes.
    int tearDowns = 0;
    Marivel::Testing::Linked().deinstallBattle = [&tearDowns] { ++tearDowns; };
    hud->Init();

    // Multiplayer takes the placement at -100 and switches the pause button off; Story takes the
    // one at 100 and keeps the button.
    const bool multiplayer = mode == GameMode::Multiplayer;
    EXPECT_EQ(parts.eventComboRect->gameObject()->Parent(), canvas);
    EXPECT_FLOAT_EQ(parts.eventComboRect->AnchoredPosition().x, multiplayer ? -100.0f : 100.0f);
    EXPECT_EQ(parts.pauseButton->gameObject()->ActiveSelf(), !multiplayer);
    // An empty entry does not keep the other buttons from working.
    parts.mainMenuButtons[1]->OnClick().Invoke();
    EXPECT_EQ(tearDowns, 1);
    // Fresh subscriptions for the next round.
    hud = hudObject->AddComponent<BattleUIManager>();
  }
}

TEST_F(BattleUIManagerTest, QuitRaisesItsEventTearsTheBattleDownAndLeavesTheMode) {
  // All three callbacks write to one list, so the check covers their order as well as their
  // number: listeners hear of the quit first, then the battle is unpaused, and only then is it
  // torn down.
  std::vector<std::string> calls;
  Marivel::Testing::Linked().unpause = [&calls] { calls.push_back("unpause"); };
  Marivel::Testing::Linked().deinstallBattle = [&calls] { calls.push_back("tear-down"); };
  hud->OnQuitButtonClickedEvent.Add([&calls] { calls.push_back("event"); });
  app->CurrentGameMode = GameMode::Story;
  engine::SceneManager::RegisterScene(
      "ChaptersMenu", [](engine::Scene&) {}, 9);

  hud->OnQuitButtonClicked();
  EXPECT_EQ(calls, (std::vector<std::string>{"event", "unpause", "tear-down"}));
  // The mode was Story before the click, so None shows that quitting reset it.
  EXPECT_EQ(app->CurrentGameMode, GameMode::None);
}

TEST_F(BattleUIManagerTest, DestroyedHUDLeavesTheRegistryAndDisposesTheBattle) {
  hud->Register();
  // Compares addresses: the registry hands out this very HUD.
  ASSERT_EQ(ContainerManager::Get<Marivel::IBattleUIManager>().get(), static_cast<Marivel::IBattleUIManager*>(hud));
  int disposed = 0;
  Marivel::Testing::Linked().disposeBattleManager = [&disposed] { ++disposed; };

  hud->Dispose();
  // The results are read after one engine step, which gives the disposal time to take effect.
  engine::Engine::Advance(0.05f);
  EXPECT_FALSE(ContainerManager::Contains<Marivel::IBattleUIManager>());
  EXPECT_EQ(disposed, 1);
}

// Runs on the shipped template without SetSceneParts, so each part found here was wired by the
// template itself.
TEST_F(BattleUIManagerTest, BattleUITemplateBuildsAWiredHUD) {
  BattleUIManager* built = BuildTemplateHUD();
  ASSERT_NE(built, nullptr);

  EXPECT_NE(built->GameInfoView(), nullptr);
  EXPECT_NE(built->QteCanvas(), nullptr);
  EXPECT_NE(built->RegularCanvas(), nullptr);
  EXPECT_NE(built->GameEndCanvas(), nullptr);
  EXPECT_NE(built->EventTutorialEventViewsContainer(), nullptr);
  // The tutorial's camera is part of the HUD from the start but switched off.
  EXPECT_FALSE(built->EventTutorialUICamera()->ActiveSelf());
  EXPECT_FLOAT_EQ(built->ScreenSize().x, 1920.0f);
  EXPECT_NE(built->ScoreScreenView(), nullptr);
  EXPECT_NE(built->QTETaskView(), nullptr);
  EXPECT_NE(built->QTETutorialPointer(), nullptr);
  // Parts that come with later screens answer null.
  EXPECT_EQ(built->GetQTESlots(), nullptr);
  BattleStatsInfo stat(std::make_shared<Player>("Local"));
  stat.MaxDanceHP = 10;
  stat.CurrentDanceHP = 4;
  engine::LogCapture log;
  built->ShowDanceHPView(stat);
  // A HUD without the view logs this error, so its absence shows that the template brings a dance
  // HP view.
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Dance HP View is null!"));
}

// Every marker's rating word shows at the HUD's reaction anchor, not at the marker; once the HUD is
// gone the words stay at their markers again.
TEST_F(BattleUIManagerTest, RatingWordsShowAtTheHUDsReactionAnchor) {
  // Both template sets are needed: the markers for the word, the HUD for the anchor it should go
  // to.
  Marivel::MarkerTemplates::RegisterMarkerTemplates();
  BattleUIManager* built = BuildTemplateHUD();
  ASSERT_NE(built, nullptr);
  ASSERT_NE(built->ReactionTextTransform(), nullptr);

  // Shows a rating on a new marker and returns where the word ended up. A new marker for each call
  // keeps the first result from carrying over into the second.
  auto showWord = [] {
    engine::GameObject* marker = engine::TemplateRegistry::Instantiate(Marivel::MarkerTemplates::BUBBLE_TAP);
    auto* feedback = marker->FindChild("FeedbackView")->GetComponent<Marivel::GUI::EventFeedbackView>();
    feedback->Init(Marivel::EffectType::Tap, QTEType::Bubble);
    // The position passed here is the marker's own place, the one the word falls back to without a
    // HUD.
    feedback->Show(Marivel::GUI::EventFeedbackViewData(Marivel::EventRating::Bad, 10.0f, {700.0f, -300.0f, 0.0f}, {}));
    return feedback->FeedbackText()->transform()->Position();
  };
  // Read while the HUD is alive, since the anchor goes away with it.
  const engine::Vector3 anchor = built->ReactionTextTransform()->Position();
  const engine::Vector3 word = showWord();
  EXPECT_FLOAT_EQ(word.x, anchor.x);
  EXPECT_FLOAT_EQ(word.y, anchor.y);

  built->Dispose();
  engine::Engine::Advance(0.05f);
  // The same call with the same data; only the HUD is missing now, so the difference in position
  // is due to it.
  const engine::Vector3 alone = showWord();
  EXPECT_FLOAT_EQ(alone.x, 700.0f) << "without a HUD the word stays at its marker";
}

} // namespace
