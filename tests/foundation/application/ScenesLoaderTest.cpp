/*
 * Checks the rules by which scene requests are scheduled, replaced, dropped and recorded. The
 * fixture registers scene builders that append their names to a list, and puts an application
 * manager and a recording loading view into the container, where the loader finds them. A test
 * then issues requests, advances frames or time by hand, and compares the built scenes, the
 * curtain calls and the manager's current and previous scene.
 */
#include "foundation/application/services/ScenesLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/container/ContainerManager.h"
#include "tests/foundation/application/TestAccount.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Common::Container::ContainerManager;
using engine::HeadlessDriver;
using Marivel::Application::ApplicationManager;
using Marivel::Application::ApplicationScenes;
using Marivel::Application::ISceneLoadingView;
using Marivel::Application::Services::ScenesLoader;

// Keeps one entry for each Show call, so a test sees both how often the curtain came up and with
// which step count. Hide leaves the record alone, so IsShown stays true after it.
class RecordingLoadingView : public ISceneLoadingView {
public:
  void Init() override {}
  void Show(int steps) override { shown.push_back(steps); }
  void ReportActionCompleted() override { ++reports; }
  void Hide() override {}
  bool IsShown() const override { return !shown.empty(); }
  std::type_index ItemType() const override { return typeid(RecordingLoadingView); }
  void Dispose() override {}

  std::vector<int> shown;
  int reports = 0;
};

class ScenesLoaderTest : public testing::Test {
protected:
  void SetUp() override {
    // DanceValley is not registered, and the unknown-scene test depends on that.
    for (const char* name : {"MainMenu", "ChaptersMenu", "CharacterMenu", "GameInstaller", "MarketMenu"}) {
      const std::string scene = name;
      // The name is captured by value because the builder runs long after this loop iteration has
      // ended.
      engine::SceneManager::RegisterScene(scene, [this, scene](engine::Scene&) { built.push_back(scene); });
    }
    manager = std::make_shared<ApplicationManager>(std::make_shared<apptest::TestAccount>(),
                                                   Marivel::Application::ApplicationSettings{}, nullptr);
    ContainerManager::AddOrReplace<ApplicationManager>(manager);
    ContainerManager::AddOrReplace<ISceneLoadingView>(view);
  }

  void Load(ApplicationScenes scene, bool loadAsync = true, bool wait = false) {
    ScenesLoader::LoadScene(scene, 0, loadAsync, wait);
  }

  std::vector<std::string> built;
  std::shared_ptr<ApplicationManager> manager;
  std::shared_ptr<RecordingLoadingView> view = std::make_shared<RecordingLoadingView>();
};

TEST_F(ScenesLoaderTest, LoadsFromTheSchedulerShowsTheCurtainAndReportsTheLoadedScene) {
  engine::LogCapture log;
  Load(ApplicationScenes::MainMenu);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "LoadScene MainMenu"));
  // The request is logged at once but only scheduled; no scene is built until frames run.
  EXPECT_TRUE(built.empty());

  HeadlessDriver::Frames(5);
  EXPECT_EQ(built, std::vector<std::string>{"MainMenu"});
  EXPECT_EQ(view->shown, std::vector<int>{0});
  EXPECT_EQ(view->reports, 1);
  EXPECT_EQ(manager->CurrentScene, ApplicationScenes::MainMenu);
  EXPECT_FALSE(ScenesLoader::IsLoading());
}

TEST_F(ScenesLoaderTest, ANewerRequestCancelsOneStillPending) {
  Load(ApplicationScenes::MainMenu);
  Load(ApplicationScenes::ChaptersMenu);
  HeadlessDriver::Frames(5);
  EXPECT_EQ(built, std::vector<std::string>{"ChaptersMenu"});

  built.clear();
  Load(ApplicationScenes::MarketMenu, true, true);
  // With the wait flag a request stays pending for a while. The second one arrives at 0.3 s and
  // replaces the first; at 0.6 s nothing is built yet, and at 1.1 s only the newer scene is.
  HeadlessDriver::Step(0.3f);
  Load(ApplicationScenes::CharacterMenu, true, true);
  HeadlessDriver::Step(0.3f);
  EXPECT_TRUE(built.empty());
  HeadlessDriver::Step(0.5f);
  EXPECT_EQ(built, std::vector<std::string>{"CharacterMenu"});
}

TEST_F(ScenesLoaderTest, SceneOrderIsRecordedOnlyForLoadsThatHappen) {
  Load(ApplicationScenes::MainMenu);
  HeadlessDriver::Frames(5);
  Load(ApplicationScenes::CharacterMenu);
  HeadlessDriver::Frames(5);
  EXPECT_EQ(manager->PreviousScene, ApplicationScenes::MainMenu);

  // A cancelled request leaves back-navigation as it was.
  Load(ApplicationScenes::MarketMenu);
  // The current scene is requested again here. PreviousScene must stay MainMenu: neither the
  // cancelled MarketMenu nor CharacterMenu itself may take its place.
  Load(ApplicationScenes::CharacterMenu);
  HeadlessDriver::Frames(5);
  EXPECT_EQ(manager->CurrentScene, ApplicationScenes::CharacterMenu);
  EXPECT_EQ(manager->PreviousScene, ApplicationScenes::MainMenu);

  // Installers are not recorded.
  Load(ApplicationScenes::GameInstaller);
  HeadlessDriver::Frames(5);
  EXPECT_EQ(manager->CurrentScene, ApplicationScenes::CharacterMenu);

  // The recorded scenes are still CharacterMenu and MainMenu, as the installer in between left no
  // trace, so going back builds MainMenu.
  ScenesLoader::LoadPreviousScene(0, true);
  HeadlessDriver::Frames(5);
  EXPECT_EQ(built.back(), "MainMenu");
}

TEST_F(ScenesLoaderTest, AnAsynchronousRequestWhileOneLoadsIsDroppedAndNotRecorded) {
  Load(ApplicationScenes::MainMenu);
  // One frame moves the request from pending to loading. From then on a new asynchronous request
  // is dropped, whereas a pending one would have been replaced by it.
  HeadlessDriver::Frames(1);
  ASSERT_TRUE(ScenesLoader::IsLoading());
  Load(ApplicationScenes::MarketMenu);
  HeadlessDriver::Frames(5);
  EXPECT_EQ(built, std::vector<std::string>{"MainMenu"});
  EXPECT_EQ(manager->CurrentScene, ApplicationScenes::MainMenu);
  // A new manager starts with ApplicationInstaller as its current scene, so the first recorded
  // load moves that value to PreviousScene.
  EXPECT_EQ(manager->PreviousScene, ApplicationScenes::ApplicationInstaller);
}

TEST_F(ScenesLoaderTest, AnUnknownSceneDoesNotLockLaterLoads) {
  Load(ApplicationScenes::DanceValley);
  HeadlessDriver::Frames(2);
  // The failed load must clear the loading state, or the MainMenu request below would be dropped
  // as well. The recorded scene does not change either.
  EXPECT_FALSE(ScenesLoader::IsLoading());
  EXPECT_EQ(manager->CurrentScene, ApplicationScenes::ApplicationInstaller);
  Load(ApplicationScenes::MainMenu);
  HeadlessDriver::Frames(5);
  EXPECT_EQ(built, std::vector<std::string>{"MainMenu"});
}

TEST_F(ScenesLoaderTest, SynchronousLoadsSkipTheCurtain) {
  Load(ApplicationScenes::MainMenu, false);
  HeadlessDriver::Frames(2);
  EXPECT_EQ(built, std::vector<std::string>{"MainMenu"});
  EXPECT_TRUE(view->shown.empty());
  // Without a curtain there is no progress to report, so both records stay empty.
  EXPECT_EQ(view->reports, 0);
}

} // namespace
