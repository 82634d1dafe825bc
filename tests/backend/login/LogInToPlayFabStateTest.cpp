/*
 * Tests the start-up login state from two sides: its static helpers are called directly with
 * literal input, and the state object is driven against stubs that count what it reports. The
 * loading view, the application manager and the backend client are reached through static
 * registries, so a test sets each of them before the call that needs it. The last test goes the
 * whole way: login fails without a client, a popup offers the ways on, and a retry against a local
 * server fills in the account.
 */
#include "backend/login/LogInToPlayFabState.h"

#include "backend/requests/PlayFabApi.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/platform/Application.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/popups/GenericPopupTemplates.h"
#include "foundation/popups/ConfirmationPopup.h"
#include "platform/playfab/client/PlayFabClient.h"
#include "platform/playfab/local/LocalServer.h"
#include "progression/account/PlayerAccount.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Common::Container::ContainerManager;
using Marivel::LogInToPlayFabState;

// Looks through the captured entries whatever their level, so a match says nothing about severity.
// An empty `part` would match the first entry.
bool HasLineWith(const engine::LogCapture& log, const std::string& part) {
  for (const auto& entry : log.Entries()) {
    if (entry.text.find(part) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// Stands in for the application's installer: the getters hand out null, and only the logged-in
// callback leaves a trace, in `loggedIn`.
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

// A loading view without a picture that keeps what it is told: the step counts passed to Show, in
// call order, and how many completed actions were reported.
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

TEST(LogInToPlayFabState, ComparesVersionsComponentByComponent) {
  struct Case {
    const char* installed;
    const char* required;
    bool upToDate;
  };
  const Case cases[] = {
      {"2.0", "1.5", true},                            // an earlier higher component decides
      {"1.5", "2.0", false},    {"1.10", "1.9", true}, // numbers, not text
      {"1.2.3", "1.2.3", true}, {"1.2.3", "1.2.4", false},
      {"1.3", "1.2.9", true},   {"1.2", "1.2.5", true}, // components beyond the shorter list are not compared
  };
  // Traced for "1.10" against "1.9": the first components tie, then 10 beats 9, where a text
  // comparison would put "1.10" lower. "1.2" against "1.2.5" ties on both shared components and so
  // counts as up to date.
  for (const auto& c : cases) {
    EXPECT_EQ(LogInToPlayFabState::IsVersionCorrect(c.installed, c.required), c.upToDate)
        << c.installed << " against " << c.required;
  }
}

TEST(LogInToPlayFabState, AsksForDropTablesTwentyFiveAtATime) {
  auto ids = [](int count) {
    std::vector<std::string> list;
    for (int i = 0; i < count; ++i) {
      list.push_back("Table" + std::to_string(i));
    }
    return list;
  };
  // No ids must give no calls at all, not one call with an empty list.
  EXPECT_TRUE(LogInToPlayFabState::SplitRandomResultTableIds({}).empty());
  // 25 ids are the most that fit one call. With 26 a single id spills into a second call, and
  // since the ids count from 0 that one is "Table25".
  EXPECT_EQ(LogInToPlayFabState::SplitRandomResultTableIds(ids(25)).size(), 1u);
  const auto calls = LogInToPlayFabState::SplitRandomResultTableIds(ids(26));
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].size(), 25u);
  ASSERT_EQ(calls[1].size(), 1u);
  EXPECT_EQ(calls[1][0], "Table25");
}

TEST(LogInToPlayFabState, HandsBackOnceWhenTheTwelfthStepReports) {
  auto view = std::make_shared<StepView>();
  // Registered under the interface type, while the test keeps its own pointer to read the counts.
  // It has to be in place before the first ReportLoaded.
  ContainerManager::AddOrReplace<Marivel::Application::ISceneLoadingView>(view);
  CountingInstaller installer;
  auto state = std::make_shared<LogInToPlayFabState>(installer);
  engine::LogCapture log;
  // Eleven reports leave the state one short of its twelve steps, so the installer must not have
  // been called yet.
  for (int step = 0; step < 11; ++step) {
    state->ReportLoaded();
  }
  EXPECT_EQ(installer.loggedIn, 0);
  state->ReportLoaded();
  EXPECT_EQ(installer.loggedIn, 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "12/12"));
  // A replayed call that reports again changes nothing more.
  state->ReportLoaded();
  EXPECT_EQ(installer.loggedIn, 1);
  // The view hears of each report, even the one after the hand-back: 11 + 1 + 1 = 13.
  EXPECT_EQ(view->reports, 13);
}

// A failed login is no hang: it is logged and offered, with its reason, on a popup above the
// loading curtain whose retry logs in again and whose other button quits.
TEST(LogInToPlayFabState, AFailedLoginOffersARetry) {
  Marivel::GenericPopupTemplates::Register();
  // Builds a dialog manager by hand: a canvas at the root and a parent rect below it, both handed
  // over before Initialize.
  engine::GameObject* root = engine::GameObject::Create("DialogCanvas");
  root->AddComponent<engine::RectTransform>();
  auto* canvas = root->AddComponent<engine::Canvas>();
  engine::GameObject* parent = engine::GameObject::Create("DialogManager", root);
  auto* rect = parent->AddComponent<engine::RectTransform>();
  auto* dialogs = parent->AddComponent<Marivel::DialogManager>();
  dialogs->SetCanvas(canvas);
  dialogs->SetDialogParent(rect);
  dialogs->Initialize();

  // The test and the manager share this account, so what the login writes into it can be read here
  // afterwards.
  auto account = std::make_shared<Marivel::PlayerAccount>("Dancer");
  ContainerManager::AddOrReplace<Marivel::Application::ApplicationManager>(
      std::make_shared<Marivel::Application::ApplicationManager>(account, Marivel::Application::ApplicationSettings{},
                                                                 nullptr));
  CountingInstaller installer;
  auto state = std::make_shared<LogInToPlayFabState>(installer);
  engine::LogCapture log;
  state->OnEnterState(); // no backend client yet: the login fails at once
  EXPECT_TRUE(HasLineWith(log, "start-up could not load login"));
  auto* popup = dialogs->GetDialog<Marivel::ConfirmationPopup>();
  ASSERT_NE(popup, nullptr);
  std::string shown;
  // Joins the text of all labels below the popup, so the check holds whichever label carries the
  // reason.
  for (const auto* text : popup->gameObject()->GetComponentsInChildren<engine::Text>()) {
    shown += text->GetText() + "\n";
  }
  EXPECT_NE(shown.find("could not load login"), std::string::npos) << shown;
  // The curtain and the title picture lie at 90 and 100.
  EXPECT_GT(popup->Canvas()->SortingOrder(), 100);
  // The quit counter is static and may already be above zero, so the check compares it with the
  // count taken just before the click.
  const int quits = engine::Application::QuitRequestCount();
  popup->NoButton()->OnClick().Invoke();
  EXPECT_EQ(engine::Application::QuitRequestCount(), quits + 1) << "the way out quits";
  engine::HeadlessDriver::Frames(1);
  state->OnEnterState();
  popup = dialogs->GetDialog<Marivel::ConfirmationPopup>();
  ASSERT_NE(popup, nullptr) << "a second failure is offered again";

  platform::playfab::LocalServerSettings settings;
  settings.ContentDirectory = std::string(MARIVEL_SOURCE_DIR) + "/content/backend";
  // From here on there is a client, which the two attempts above lacked, so the retry below is the
  // first login that can succeed.
  Marivel::PlayFabApi::SetClient(
      std::make_shared<platform::playfab::PlayFabClient>(std::make_shared<platform::playfab::LocalServer>(settings)));
  popup->YesButton()->OnClick().Invoke();
  // The login answers over later frames. The loop ends as soon as the id appears and gives up
  // after 20 frames, so a login that gets no answer fails the test instead of hanging it.
  for (int i = 0; i < 20 && account->PlayFabId().empty(); ++i) {
    engine::HeadlessDriver::Frames(1);
  }
  EXPECT_FALSE(account->PlayFabId().empty()) << "the retry logged in";
  EXPECT_TRUE(HasLineWith(log, "Login success"));
}

} // namespace
