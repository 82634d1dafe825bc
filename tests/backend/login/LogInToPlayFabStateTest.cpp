#include "backend/login/LogInToPlayFabState.h"

#include "engine/core/Debug.h"
#include "engine/testing/HeadlessDriver.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/container/ContainerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Common::Container::ContainerManager;
using Marivel::LogInToPlayFabState;

class CountingInstaller : public Marivel::Application::Install::IApplicationInstaller {
public:
  std::shared_ptr<Marivel::Application::IPlayerAccount> PlayerAccount() const override { return nullptr; }
  engine::Camera* UICamera() const override { return nullptr; }
  engine::GameObject* TutorialView() const override { return nullptr; }
  Marivel::Application::ISceneLoadingView* LoadingScreen() const override { return nullptr; }
  Marivel::TitleImage* TitleImage() const override { return nullptr; }
  void OnTitleImageShowed() override {}
  void OnLoggedInToPlayFab() override { ++loggedIn; }
  void OnApplicationManagerCreated() override {}
  void OnPlayerAccountCreated(std::shared_ptr<Marivel::Application::IPlayerAccount>) override {}
  int loggedIn = 0;
};

class StepView : public Marivel::Application::ISceneLoadingView {
public:
  void Init() override {}
  void Show(int steps) override { shown.push_back(steps); }
  void ReportActionCompleted() override { ++reports; }
  void Hide() override {}
  bool IsShown() const override { return true; }
  std::type_index ItemType() const override { return typeid(StepView); }
  void Dispose() override {}
  std::vector<int> shown;
  int reports = 0;
};

TEST(LogInToPlayFabState, ShowsTwelveStepsAndHandsBackWhenAllHaveReported) {
  auto view = std::make_shared<StepView>();
  ContainerManager::AddOrReplace<Marivel::Application::ISceneLoadingView>(view);
  CountingInstaller installer;
  auto state = std::make_shared<LogInToPlayFabState>(installer);
  engine::LogCapture log;

  state->OnEnterState();
  EXPECT_EQ(view->shown, std::vector<int>{12});
  EXPECT_EQ(installer.loggedIn, 0);
  engine::HeadlessDriver::Frames(2);
  EXPECT_EQ(view->reports, 12);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "1/12"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "12/12"));
  EXPECT_EQ(installer.loggedIn, 1);
}

TEST(LogInToPlayFabState, ExtraReportsDoNotHandBackTwice) {
  CountingInstaller installer;
  auto state = std::make_shared<LogInToPlayFabState>(installer);
  for (int i = 0; i < 15; ++i) {
    state->OnDataGroupLoaded();
  }
  EXPECT_EQ(state->LoadedCount(), 15);
  EXPECT_EQ(installer.loggedIn, 1);
}

TEST(LogInToPlayFabState, ALeftStateReportsNothing) {
  CountingInstaller installer;
  auto state = std::make_shared<LogInToPlayFabState>(installer);
  state->OnEnterState();
  state.reset();
  engine::HeadlessDriver::Frames(2);
  EXPECT_EQ(installer.loggedIn, 0);
}

} // namespace
