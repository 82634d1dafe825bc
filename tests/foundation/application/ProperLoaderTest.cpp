/*
 * Checks the guard component that sends a directly opened scene back to the first one. Both tests
 * load a scene whose builder adds the guard, run a few frames and read how often the first scene
 * was built. They differ in whether an application manager is in the container before the load.
 */
#include "foundation/application/ProperLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "tests/foundation/application/TestAccount.h"

#include <gtest/gtest.h>

namespace {

int firstSceneLoads = 0;

void RegisterScenes() {
  // The counter outlives a single test, so it starts again from zero here.
  firstSceneLoads = 0;
  engine::SceneManager::RegisterScene("ApplicationInstaller", [](engine::Scene&) { ++firstSceneLoads; });
  engine::SceneManager::RegisterScene("MainMenu", [](engine::Scene&) {
    engine::GameObject::Create("Guard")->AddComponent<Marivel::Helpers::ProperLoader>();
  });
}

TEST(ProperLoader, ASceneOpenedDirectlyGoesBackToTheFirstScene) {
  RegisterScenes();
  engine::LogCapture log;
  engine::SceneManager::LoadScene("MainMenu");
  engine::HeadlessDriver::Frames(3);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "The application manager has not been initialized"));
  EXPECT_EQ(firstSceneLoads, 1);
}

TEST(ProperLoader, DoesNothingOnceStartUpRan) {
  RegisterScenes();
  // The manager has to be registered before the scene opens; with it in place the guard leaves the
  // first scene alone.
  Common::Container::ContainerManager::AddOrReplace<Marivel::Application::ApplicationManager>(
      std::make_shared<Marivel::Application::ApplicationManager>(std::make_shared<apptest::TestAccount>(),
                                                                 Marivel::Application::ApplicationSettings{}, nullptr));
  engine::SceneManager::LoadScene("MainMenu");
  engine::HeadlessDriver::Frames(3);
  EXPECT_EQ(firstSceneLoads, 0);
}

} // namespace
