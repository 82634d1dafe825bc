/*
 * Builds the game-installer scene by hand, wakes it and checks what it leaves in the container
 * before the dance scene loads. Registration happens while the object is being activated; the
 * scene change needs one more engine tick, and the callback registered for the dance scene notes
 * which services it can already see. The HUD and camera are the test world's fakes: the first is
 * handed to the installer directly, the second comes from a camera factory that keeps a copy of
 * the timelines and virtual cameras it was given.
 */
#include "battle/installer/GameInstaller.h"

#include "battle/effects/ComboEffectsManager.h"
#include "battle/effects/EffectHolder.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "platform/vcam/VirtualCamera.h"
#include "tests/battle/manager/BattleTestWorld.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

using Common::Container::ContainerManager;

class GameInstallerTest : public ::testing::Test {
protected:
  void SetUp() override {
    w.SetUp();
    // The game scene registers these itself.
    ContainerManager::Remove<IBattleUIManager>();
    ContainerManager::Remove<ICameraManager>();
    // Picks the scene to load; the name registered below has to match it, or the callback would
    // not run.
    w.app->DanceScene = Application::ApplicationScenes::HipHop;
    auto cameras = std::make_shared<FlowTesting::FakeCameraFactory>();
    cameras->create = [this](const CameraManagerInfo& info) -> std::shared_ptr<ICameraManager> {
      // Copied, because the argument is only a reference for the call and the test reads its lists
      // later.
      cameraInfo = info;
      return w.world.camera;
    };
    BattlePorts::Get().Cameras = cameras;
    engine::SceneManager::RegisterScene("HipHop", [this](engine::Scene&) {
      // Looked up while the dance scene loads, which proves the order: a check after the tick
      // would not tell whether the parts came before or after the scene.
      danceSceneSawCombo = ContainerManager::Contains<ComboEffectsManager>();
      danceSceneSawHud = ContainerManager::Contains<IBattleUIManager>();
    });
    Common::EventsSystem::EventHolder<SoundsPlayerEvents>::Dispatcher().AddListener<>(SoundsPlayerEvents::MusicStop,
                                                                                      [this] { ++musicStops; });
  }

  // The game-installer scene: HUD root, camera rig with timelines and virtual cameras, two combo
  // effect holders and a black plane.
  GameInstaller* BuildScene() {
    hud = engine::GameObject::Create("BattleUI");
    rig = engine::GameObject::Create("CameraRig");
    engine::GameObject* installerObject = engine::GameObject::Create("GameInstaller");
    // Kept inactive until every reference is set, since activating it runs the whole registration
    // at once.
    installerObject->SetActive(false);
    auto* installer = installerObject->AddComponent<GameInstaller>();
    installer->SetBattleUIManager(w.world.ui.get(), hud.Get());
    installer->SetCameraRig(rig.Get());
    installer->SetIdleCamera(engine::GameObject::Create("IdleCamera", rig.Get()));
    auto director = [&](const char* name, engine::GameObject* parent) {
      return engine::GameObject::Create(name, parent)->AddComponent<engine::PlayableDirector>();
    };
    installer->SetStartTimeline(director("Start", rig.Get()));
    installer->SetFinishTimeline(director("Finish", rig.Get()));
    installer->AddRegularTimeline(director("Regular1", rig.Get()));
    installer->AddRegularTimeline(director("Regular2", rig.Get()));
    engine::GameObject* showtime = engine::GameObject::Create("Showtime", rig.Get());
    director("Showtime1", showtime);
    director("Showtime2", showtime)->gameObject()->SetActive(false); // only active ones play
    installer->SetShowtimeTimelinesParent(showtime->transform());
    engine::GameObject* vcams = engine::GameObject::Create("Vcams", rig.Get());
    engine::GameObject::Create("Vcam1", vcams)->AddComponent<platform::vcam::VirtualCamera>();
    engine::GameObject* inactive = engine::GameObject::Create("Vcam2", vcams);
    inactive->AddComponent<platform::vcam::VirtualCamera>();
    // Unlike the inactive timeline above, this camera is still expected in the list: two Vcams
    // against one showtime timeline.
    inactive->SetActive(false);
    installer->SetVcamsParent(vcams->transform());
    engine::GameObject* holders = engine::GameObject::Create("Effects", installerObject);
    for (int i = 0; i < 2; ++i) {
      auto* holder = engine::GameObject::Create("Holder" + std::to_string(i), holders)->AddComponent<EffectHolder>();
      holder->SetInitOnAwake(InitOnAwake::No);
      holder->SetLevelIndex(i);
    }
    installer->SetEffectHoldersParent(holders->transform());
    plane = engine::GameObject::Create("BlackPlane", installerObject)->AddComponent<BlackPlane>();
    installer->SetBlackPlane(plane);
    installerObject->SetActive(true);
    return installer;
  }

  FlowTesting::BattleTestWorld w;
  CameraManagerInfo cameraInfo;
  // Refs and not raw pointers, because the test asks whether the objects are alive after the scene
  // change.
  engine::Ref<engine::GameObject> hud;
  engine::Ref<engine::GameObject> rig;
  BlackPlane* plane = nullptr;
  bool danceSceneSawCombo = false;
  bool danceSceneSawHud = false;
  int musicStops = 0;
};

TEST_F(GameInstallerTest, RegistersTheSharedPartsThenLoadsTheDanceScene) {
  GameInstaller* installer = BuildScene();
  // No tick has run yet, so everything checked up to the next Tick was done inside
  // SetActive(true).
  EXPECT_EQ(installer->CurrentState(), GameInstallerStates::CreateUIState);
  ASSERT_TRUE(ContainerManager::Contains<ComboEffectsManager>());
  EXPECT_EQ(ContainerManager::Get<ComboEffectsManager>()->EffectHoldersCount(), 2);
  EXPECT_EQ(ContainerManager::Get<IBattleUIManager>().get(), w.world.ui.get());
  EXPECT_EQ(w.world.ui->inits, 1);
  EXPECT_EQ(ContainerManager::Get<ICameraManager>(), w.world.camera);
  EXPECT_EQ(cameraInfo.RegularTimelines.size(), 2u);
  EXPECT_EQ(cameraInfo.ShowtimeTimelines.size(), 1u);
  EXPECT_EQ(cameraInfo.Vcams.size(), 2u);
  EXPECT_EQ(cameraInfo.CameraRig, rig.Get());
  ASSERT_NE(cameraInfo.StartTimeline, nullptr);
  EXPECT_EQ(cameraInfo.StartTimeline->gameObject()->GetName(), "Start");
  EXPECT_EQ(ContainerManager::Get<BlackPlane>().get(), plane);
  EXPECT_EQ(musicStops, 1);

  engine::Engine::Tick(0.05f);
  // The dance scene replaced this one, with the shared parts registered and kept.
  EXPECT_TRUE(danceSceneSawCombo);
  EXPECT_TRUE(danceSceneSawHud);
  EXPECT_TRUE(hud.IsAlive());
  EXPECT_TRUE(rig.IsAlive());
  // The installer's own object is not kept: it goes with the old scene, while HUD and rig outlive
  // it.
  EXPECT_EQ(engine::GameObject::Find("GameInstaller"), nullptr);
}

TEST_F(GameInstallerTest, ASecondBattleReplacesTheBlackPlane) {
  BuildScene();
  BlackPlane* first = plane;
  // Only this service is removed, so the first plane is still registered when the second installer
  // wakes, which is the case to test.
  ContainerManager::Remove<ComboEffectsManager>(); // the first battle's tear-down
  BuildScene();
  EXPECT_NE(plane, first);
  EXPECT_EQ(ContainerManager::Get<BlackPlane>().get(), plane);
}

} // namespace
} // namespace Marivel
