/*
 * Plays three seconds of a one-tap battle, tears it down and checks that nothing of it stays
 * registered. The dispose hooks of the fake HUD and camera look into the container while the
 * tear-down is running, so the test sees the order of the steps and not only their end state. A
 * second run then has to find nothing left to do, with no further disposal and no error logged.
 */
#include "battle/installer/BattleDeinstaller.h"

#include "battle/combo/ComboManager.h"
#include "battle/effects/ComboEffectsManager.h"
#include "battle/hp/DanceHPManager.h"
#include "battle/showtime/ShowtimeManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/music/AudioPlayer.h"
#include "foundation/music/AudioPlayerEvents.h"
#include "platform/rx/MainThreadScheduler.h"
#include "tests/battle/manager/BattleTestWorld.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

using Common::Container::ContainerManager;
using FlowTesting::MakeEvent;

TEST(BattleDeinstallerTest, TearsDownEveryBattleServiceInOrderAndOnlyOnce) {
  FlowTesting::BattleTestWorld w;
  w.SetUp();
  // Put in by hand so that the check for its absence after the tear-down has something to prove.
  ContainerManager::AddOrReplace<ComboEffectsManager>(std::make_shared<ComboEffectsManager>());
  w.Build({MakeEvent(1, EventTypes::Tap, 2.0f)});
  engine::Engine::Advance(3.0f, 0.05f);
  int heard = 0;
  Common::EventsSystem::EventHolder<AudioPlayerEvents>::Dispatcher().AddListener<>(AudioPlayerEvents::PlayButtonClicked,
                                                                                   [&] { ++heard; });

  // The HUD goes before the camera, the camera before the battle manager.
  std::vector<std::string> order;
  w.world.ui->onDispose = [&] {
    order.push_back("HUD");
    // By the time the HUD goes, the music must be out of the container, while the battle manager
    // must not be disposed yet.
    EXPECT_FALSE(ContainerManager::Contains<AudioPlayer>());
    EXPECT_FALSE(w.manager->IsDisposed());
  };
  w.world.camera->onDispose = [&] {
    order.push_back("Camera");
    EXPECT_FALSE(ContainerManager::Contains<DanceHPManager>());
    EXPECT_FALSE(w.manager->IsDisposed());
  };

  BattleDeinstaller::Run();
  EXPECT_EQ(order, (std::vector<std::string>{"HUD", "Camera"}));
  EXPECT_TRUE(w.manager->IsDisposed());
  EXPECT_FALSE(ContainerManager::Contains<AudioPlayer>());
  EXPECT_FALSE(ContainerManager::Contains<IBattleUIManager>());
  EXPECT_FALSE(ContainerManager::Contains<ComboManager>());
  EXPECT_FALSE(ContainerManager::Contains<ComboEffectsManager>());
  EXPECT_FALSE(ContainerManager::Contains<ShowtimeManager>());
  EXPECT_FALSE(ContainerManager::Contains<DanceHPManager>());
  EXPECT_FALSE(ContainerManager::Contains<ICameraManager>());
  EXPECT_FALSE(ContainerManager::Contains<BattleManager>());
  // The music's request channel is gone with it.
  Common::EventsSystem::EventHolder<AudioPlayerEvents>::Dispatcher().Broadcast(AudioPlayerEvents::PlayButtonClicked);
  EXPECT_EQ(heard, 0);

  // The capture starts here, so the zero below speaks for the second run only.
  engine::LogCapture capture;
  BattleDeinstaller::Run();
  EXPECT_EQ(w.world.ui->disposals, 1);
  EXPECT_EQ(w.world.camera->disposals, 1);
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
}

} // namespace
} // namespace Marivel
