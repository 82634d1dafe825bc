// The dance library drawn offscreen in English and Russian, reached as a player reaches it: the
// main menu's button, the list of moves, a move's page with the two dancers performing it, and
// back to the list and to the main menu. Pictures go to <build>/tour/<language>/library-*.png.

#include "dancers/library/DanceLibraryManager.h"
#include "dancers/library/DancingMoveInfoScreenView.h"
#include "dancers/library/DancingMovesListView.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Button.h"
#include "foundation/application/services/ScenesLoader.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/mainmenu/MainMenuManager.h"
#include "tests/app/support/TourFixture.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using engine::HeadlessDriver;
using Marivel::GUI::DanceLibrary::DanceLibraryManager;

// Walks from the main menu to the library and back, once per language, using scene lookups to tell
// which screen is present.
class DanceLibraryTour : public Marivel::Testing::TourFixture<testing::TestWithParam<engine::SystemLanguage>> {
protected:
  void SetUp() override {
    resets = StaticsReset::AtTearDown;
    // With a step of 1/60 s, the 60-frame pauses below cover one second of game time and the
    // 75-frame pause 1.25 s.
    ASSERT_NO_FATAL_FAILURE(
        Open("library", GetParam(), {.step = 1.0f / 60.0f, .pause = std::chrono::microseconds(300), .patience = 3000}));
    StartUpToLogIn();
  }

  // Searches afresh on each call and gives null when no such object is found, which lets the waits
  // below notice a scene arriving or leaving.
  static DanceLibraryManager* Library() { return engine::GameObject::FindObjectOfType<DanceLibraryManager>(); }
  static Marivel::MainMenu::MainMenuManager* MainMenu() {
    return engine::GameObject::FindObjectOfType<Marivel::MainMenu::MainMenuManager>();
  }
};

TEST_P(DanceLibraryTour, Screens) {
  ASSERT_TRUE(RunUntil([this] { return startedUp; }));
  Marivel::Tutorial::TutorialManager::SetTutorialEnabled(false);
  Marivel::Application::Services::ScenesLoader::LoadScene(Marivel::Application::ApplicationScenes::MainMenu, 0, true,
                                                          false);
  ASSERT_TRUE(RunUntil([] { return MainMenu() != nullptr; }, 600));
  // The manager's presence shows only that the scene exists; the extra frames give its screen time
  // to settle before the picture.
  Frames(60);

  Capture("main-menu");
  // The button's own press (the tile under the caption).
  engine::GameObject* button = engine::GameObject::Find("DanceLibraryButton");
  ASSERT_NE(button, nullptr);
  engine::GameObject* tile = button->FindChild("Tile");
  ASSERT_NE(tile, nullptr);
  // Raises the button's click event directly, whereas the library's own buttons below are clicked
  // through HeadlessDriver.
  tile->GetComponent<engine::Button>()->OnClick().Invoke();
  ASSERT_TRUE(RunUntil([] { return Library() != nullptr; }, 600)) << "the main menu's button did not open the library";
  Frames(60);
  auto* list = Library()->ListView();
  ASSERT_NE(list, nullptr);
  // The exact size also keeps the indexes 0 and 5 used below, the first and last items, within the
  // list.
  ASSERT_EQ(list->ItemViews().size(), 6u) << "one item per move of the table";
  Capture("list");

  // Each move's page; the dancers perform it.
  for (std::size_t i : {0u, 5u}) {
    ASSERT_TRUE(HeadlessDriver::Click(list->ItemViews()[i]->gameObject()));
    // Gives the page time to appear and the dancers time to get into the move before the picture.
    Frames(75);
    auto* info = engine::GameObject::FindObjectOfType<Marivel::GUI::DanceLibrary::DancingMoveInfoScreenView>();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->IsShown());
    Capture("move-" + std::to_string(i));
    ASSERT_TRUE(HeadlessDriver::Click(info->BackButton()->gameObject()));
    Frames(10);
    // The page must be closed again before the next pass clicks another item of the list.
    EXPECT_FALSE(info->IsShown());
  }

  ASSERT_TRUE(HeadlessDriver::Click(list->BackButton()->gameObject()));
  // Both conditions are needed: the main menu must be back and the library gone, so a
  // half-finished scene change does not pass.
  EXPECT_TRUE(RunUntil([] { return MainMenu() != nullptr && Library() == nullptr; }, 600))
      << "back did not return to the main menu";
  EXPECT_TRUE(camera->Clean()) << camera->Report();
}

// Each language becomes a separate test with the suffix En or Ru, so one can be run or fail
// without the other.
INSTANTIATE_TEST_SUITE_P(Languages, DanceLibraryTour,
                         testing::Values(engine::SystemLanguage::English, engine::SystemLanguage::Russian),
                         [](const auto& info) { return info.param == engine::SystemLanguage::English ? "En" : "Ru"; });

} // namespace
