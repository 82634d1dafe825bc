#include "foundation/application/ApplicationManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "foundation/serialization/SaverAndLoader.h"
#include "platform/rx/ApplicationEvents.h"
#include "tests/foundation/application/TestAccount.h"

#include <gtest/gtest.h>

namespace {

using Common::Serialization::SaverAndLoader;
using Marivel::Application::ApplicationManager;
using Marivel::Application::ApplicationSettings;

TEST(ApplicationManager, StartsWithNoStageChosenAndKeepsTheCameraAcrossScenes) {
  engine::SceneManager::RegisterScene("Next", [](engine::Scene&) {});
  engine::GameObject* cameraObject = engine::GameObject::Create("UICamera");
  cameraObject->transform()->SetPosition({7.0f, 2.0f, -10.0f});
  auto* camera = cameraObject->AddComponent<engine::Camera>();

  ApplicationManager manager(std::make_shared<apptest::TestAccount>(), ApplicationSettings{}, camera);
  EXPECT_EQ(manager.SelectedStageId, -1);
  EXPECT_EQ(cameraObject->transform()->Position().x, 0.0f);
  EXPECT_EQ(cameraObject->transform()->Position().y, 2.0f);

  engine::SceneManager::LoadScene("Next");
  EXPECT_EQ(manager.UICamera(), camera);
}

TEST(ApplicationManager, TellsTheLocalPlayerIgnoringCase) {
  ApplicationManager manager(std::make_shared<apptest::TestAccount>("AbC123"), ApplicationSettings{}, nullptr);
  EXPECT_TRUE(manager.IsMasterAccount("abc123"));
  EXPECT_FALSE(manager.IsMasterAccount("abc124"));
  EXPECT_FALSE(manager.IsMasterAccount(""));
}

TEST(ApplicationManager, EveryPauseResumeAndQuitSavesTheSettings) {
  ApplicationManager manager(std::make_shared<apptest::TestAccount>(), ApplicationSettings{}, nullptr);
  int backendSaves = 0;
  manager.SetBackendUserDataSaver([&] { ++backendSaves; });
  manager.GetApplicationSettings().IsMusicOn = false;

  platform::rx::ApplicationEvents::Pause(true);
  auto stored = SaverAndLoader::Load<ApplicationSettings>("AppSettings");
  ASSERT_TRUE(stored.has_value());
  EXPECT_FALSE(stored->IsMusicOn);

  manager.GetApplicationSettings().Volume = 0.25f;
  platform::rx::ApplicationEvents::Pause(false);
  platform::rx::ApplicationEvents::Quit();
  EXPECT_FLOAT_EQ(SaverAndLoader::Load<ApplicationSettings>("AppSettings")->Volume, 0.25f);
  EXPECT_EQ(backendSaves, 3);
  // No notification settings yet: a pause is not counted.
  EXPECT_EQ(manager.PauseTryCount, 0);
}

TEST(ApplicationManager, DebugBuildsUseTheDebugFlavour) {
  EXPECT_EQ(ApplicationManager::GetDownloadMode(), engine::Application::IsDebugBuild() ? Marivel::DownloadMode::Debug
                                                                                       : Marivel::DownloadMode::Release);
}

} // namespace
