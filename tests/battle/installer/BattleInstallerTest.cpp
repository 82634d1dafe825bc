/*
 * Builds a dance scene in code, wakes its installer and steps the engine until the battle manager
 * appears or the attempt is given up. The fixture first removes the services the installer makes
 * itself, then supplies one level and a dancer factory whose controllers record what is done to
 * their views. Since the QTE file arrives from a worker thread, progress is polled through
 * RunUntil and not expected after a fixed number of frames. The cases cover the order of the
 * steps, the multiplayer roster, the tint of each view and battles that fail to start.
 */
#include "battle/installer/BattleInstaller.h"

#include "battle/combo/ComboManager.h"
#include "battle/hp/DanceHPManager.h"
#include "battle/installer/BattleManagerFactory.h"
#include "battle/manager/SinglePlayerBattleManager.h"
#include "battle/showtime/ShowtimeManager.h"
#include "engine/core/SceneManager.h"
#include "foundation/music/AudioPlayer.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/dancers/Character.h"
#include "tests/battle/manager/BattleTestWorld.h"
#include "tests/progression/CatalogTestData.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Marivel {
namespace {

using Common::Container::ContainerManager;
using FlowTesting::BattleTestWorld;

// A dancer view on the stage: its own scene object, counting what the set-up asks of it.
class StageView : public ICharacterView {
public:
  // The object is created with the view, at its default place, so a later change of position shows
  // that the installer moved it.
  explicit StageView(const std::string& name) : object(engine::GameObject::Create(name)) {}
  void Init() override { ++inits; }
  void BuildAvatar() override { ++builds; }
  void SetSkinColorTint(engine::Color color) override { tint = color; }
  engine::GameObject* ViewObject() override { return object.Get(); }
  engine::Ref<engine::GameObject> object;
  int inits = 0;
  int builds = 0;
  engine::Color tint = engine::Color::Black();
};

class ViewController : public Testing::ScriptedController {
public:
  ViewController(const std::string& id) : ScriptedController(id), view(id + "View"), second(id + "SecondView") {}
  // Returns pointers to members, so they are valid only while the controller lives; the fixture's
  // controllers list keeps it alive for the checks.
  std::vector<ICharacterView*> Views() override {
    return twoViews ? std::vector<ICharacterView*>{&view, &second} : std::vector<ICharacterView*>{&view};
  }
  StageView view;
  StageView second;
  bool twoViews = false;
};

class BattleInstallerTest : public ::testing::Test {
protected:
  void SetUp() override {
    w.SetUp();
    // The installer makes these services itself.
    ContainerManager::Remove<ComboManager>();
    ContainerManager::Remove<ShowtimeManager>();
    ContainerManager::Remove<DanceHPManager>();
    ContainerManager::Remove<AudioPlayer>();
    // Without level-download settings the QTE files are read from the content folder.
    w.level->QTEPath = "QTE/Levels/HipHop_Bubble_Easy_0";
    // The level is looked up by StageId, so this line and the next belong together: an id outside
    // the list is the unknown-level case below.
    LevelsDatabase::SetLevels({w.level});
    w.app->StageId = w.level->Id;
    auto dancers = std::make_shared<FlowTesting::FakeDancerFactory>();
    // Runs when the installer makes the dancers, some frames after BuildScene, and reads twoViews
    // then; a test sets the flag before it starts ticking.
    dancers->create = [this](const std::shared_ptr<BasePlayer>& player, engine::GameObject*, QTEType qteType) {
      families.push_back(qteType);
      auto controller = std::make_shared<ViewController>(player->PlayerId());
      controller->twoViews = twoViews;
      controllers.push_back(controller);
      return controller;
    };
    BattlePorts::Get().Dancers = dancers;
  }
  // The dance scene as its builder makes it: music source, black room, anchors, stage, parent.
  BattleInstaller* BuildScene(int anchors = 2) {
    engine::GameObject* root = engine::GameObject::Create("DanceScene");
    // The root sleeps while it is filled, because the installer uses its anchors and references on
    // waking; added to an active root it would wake with none of them set.
    root->SetActive(false);
    auto* installer = root->AddComponent<BattleInstaller>();
    installer->SetAudioSource(engine::GameObject::Create("Music", root)->AddComponent<engine::AudioSource>());
    installer->SetBlackRoomEffect(engine::GameObject::Create("BlackRoom", root));
    for (int i = 0; i < anchors; ++i) {
      engine::GameObject* anchor = engine::GameObject::Create("Anchor" + std::to_string(i), root);
      // Anchors stand 3 apart on x with z 1: number 0 at (0, 0, 1), number 1 at (3, 0, 1), number
      // 2 at (6, 0, 1).
      anchor->transform()->SetPosition({static_cast<float>(i) * 3.0f, 0.0f, 1.0f});
      installer->AddSpawnpoint(anchor->transform());
    }
    installer->SetEnvironment(engine::GameObject::Create("Stage", root));
    installer->SetCharactersParent(engine::GameObject::Create("Dancers", root));
    root->SetActive(true); // wakes the installer
    return installer;
  }
  // The QTE file arrives from a worker thread: frames of 10 ms that also take real time.
  bool RunUntil(const std::function<bool()>& done, float seconds = 5.0f) {
    // With the default 5 seconds this is about 500 ticks, and the sleeps alone give the worker
    // about one second of real time. The condition is tested before each tick and once after the
    // loop, so the effect of the last tick still counts.
    for (float t = 0.0f; t < seconds; t += 0.01f) {
      if (done()) {
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      engine::Engine::Tick(0.01f);
    }
    return done();
  }

  BattleTestWorld w;
  bool twoViews = false;
  std::vector<QTEType> families;
  std::vector<std::shared_ptr<ViewController>> controllers;
};

TEST_F(BattleInstallerTest, TheFiveStepsBuildTheBattleInOrder) {
  BattleInstaller* installer = BuildScene();
  EXPECT_EQ(w.app->MultiplayerFirstPosition->Position().x, 0.0f);
  EXPECT_EQ(w.app->MultiplayerSecondPosition->Position().x, 3.0f);
  // The music player exists at once; the QTE file is on its way.
  EXPECT_TRUE(ContainerManager::Contains<AudioPlayer>());
  EXPECT_EQ(installer->CurrentState(), BattleInstallerStates::QTEInstallState);

  // Stops at the first frame that shows this state, so the checks below see the dancers made but
  // their avatars not yet built.
  ASSERT_TRUE(RunUntil([&] { return installer->CurrentState() == BattleInstallerStates::CreateCharacterState; }));
  ASSERT_NE(installer->GetEventsDispatcher(), nullptr);
  EXPECT_EQ(installer->GetEventsDispatcher()->Events().size(), 37u);
  ASSERT_EQ(controllers.size(), 1u);
  EXPECT_EQ(families, std::vector<QTEType>{QTEType::Bubble});
  EXPECT_EQ(controllers[0]->view.inits, 1);
  // The 1 is the z that BuildScene gave the anchors, so the view was placed at its anchor.
  EXPECT_EQ(controllers[0]->view.object->transform()->Position().z, 1.0f);
  EXPECT_EQ(controllers[0]->view.builds, 0);
  EXPECT_FALSE(ContainerManager::Contains<BattleManager>());

  // A second of game time later the avatars are built and the managers made.
  ASSERT_TRUE(RunUntil([&] { return ContainerManager::Contains<BattleManager>(); }, 1.5f));
  EXPECT_EQ(controllers[0]->view.builds, 1);
  EXPECT_EQ(controllers[0]->view.tint, engine::Color::White());
  EXPECT_EQ(installer->CurrentState(), BattleInstallerStates::CreateManagersState);
  EXPECT_TRUE(ContainerManager::Contains<ComboManager>());
  EXPECT_TRUE(ContainerManager::Contains<ShowtimeManager>());
  EXPECT_TRUE(ContainerManager::Contains<DanceHPManager>());
  const auto manager = ContainerManager::Get<BattleManager>();
  EXPECT_NE(dynamic_cast<SinglePlayerBattleManager*>(manager.get()), nullptr);
  EXPECT_EQ(manager->GetEventsDispatcher(), installer->GetEventsDispatcher());
  manager->Dispose();
}

TEST_F(BattleInstallerTest, AMultiplayerRosterKeepsTheLocalPlayerFirst) {
  auto botA = std::make_shared<BasePlayer>("BotA");
  botA->SetPlayerId("BotA");
  auto botB = std::make_shared<BasePlayer>("BotB");
  botB->SetPlayerId("BotB");
  w.app->MultiplayerPlayers = {botA, botB};
  w.app->CurrentGameMode = GameMode::Multiplayer;
  std::vector<std::string> order;
  BattleManagerFactory::SetMultiplayerFactory(
      [&](std::shared_ptr<EventsDispatcher> dispatcher, std::shared_ptr<const GameLevel> level,
          BattleManager::Players players, engine::GameObject* stage, engine::GameObject* parent) {
        // Reads the roster before it is moved into the manager below. Each entry joins the
        // player's own id with the id its controller's model carries, so a mismatched pair would
        // show as BotA/BotB.
        for (const auto& entry : players) {
          order.push_back(entry.Player->PlayerId() + "/" + entry.Controller->Model().PlayerId);
        }
        return std::make_shared<SinglePlayerBattleManager>(std::move(dispatcher), std::move(level), std::move(players),
                                                           stage, parent);
      });
  BuildScene(3);
  ASSERT_TRUE(RunUntil([&] { return ContainerManager::Contains<BattleManager>(); }));
  EXPECT_EQ(order, (std::vector<std::string>{"Player1/Player1", "BotA/BotA", "BotB/BotB"}));
  ASSERT_EQ(controllers.size(), 3u);
  // Third dancer, third anchor: 2 * 3 = 6.
  EXPECT_EQ(controllers[2]->view.object->transform()->Position().x, 6.0f);
  ContainerManager::Get<BattleManager>()->Dispose();
}

TEST_F(BattleInstallerTest, EachDancerViewGetsTheTintOfItsOwnRecord) {
  // The catalog lists the female first; the player picked the male first. The views are made
  // one per record in catalog order.
  ItemsCatalog::SetItems(std::vector<CatalogItem>{
      Testing::Entry("110", "Character",
                     R"({"Type":"Character","Sex":"Female","SkinColorTint":{"r":1,"g":0,"b":0,"a":1}})"),
      Testing::Entry("111", "Character",
                     R"({"Type":"Character","Sex":"Male","SkinColorTint":{"r":0,"g":0,"b":1,"a":1}})")});
  // Catalog order gives 110 (red) to the first view and 111 (blue) to the second. Matching views
  // to the picks m, f by position would swap the two colours.
  w.account->Characters = {std::make_shared<Character>("111", "m"), std::make_shared<Character>("110", "f")};
  w.account->CurrentCharacters = {"m", "f"};
  twoViews = true;
  BuildScene();
  ASSERT_TRUE(RunUntil([&] { return ContainerManager::Contains<BattleManager>(); }));
  ASSERT_EQ(controllers.size(), 1u);
  EXPECT_EQ(controllers[0]->view.tint, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(controllers[0]->second.tint, engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
  ContainerManager::Get<BattleManager>()->Dispose();
}

TEST_F(BattleInstallerTest, ABattleThatCannotRunIsLeftCleanly) {
  struct Case {
    const char* name;
    GameMode mode;
    std::string qtePath;
    int stageId;
  };
  const std::vector<Case> cases = {
      {"no manager for the mode", GameMode::None, "QTE/Levels/HipHop_Bubble_Easy_0", 5},
      {"multiplayer without its factory", GameMode::Multiplayer, "QTE/Levels/HipHop_Bubble_Easy_0", 5},
      {"a QTE file that does not load", GameMode::Story, "Levels/NoSuchFile", 5},
      {"an unknown level", GameMode::Story, "QTE/Levels/HipHop_Bubble_Easy_0", 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture capture;
    // The world is shared by the rows, so the count starts again at 0 and the wait below is for
    // this row's quit alone.
    w.world.ui->quits = 0;
    // Each row's installer makes its own player, so the one from the row before has to go. In the
    // first row SetUp has already removed it and this finds nothing.
    ContainerManager::Remove<AudioPlayer>();
    w.app->CurrentGameMode = c.mode;
    w.app->StageId = c.stageId;
    // SetUp handed this same level to the database, and it is edited in place instead of being
    // registered again.
    w.level->QTEPath = c.qtePath;
    BuildScene();
    // The player is taken back out through the HUD's quit; no battle manager is left behind.
    ASSERT_TRUE(RunUntil([&] { return w.world.ui->quits == 1; }));
    EXPECT_FALSE(ContainerManager::Contains<BattleManager>());
    EXPECT_GT(capture.Count(engine::LogLevel::Error), 0);
  }
}

} // namespace
} // namespace Marivel
