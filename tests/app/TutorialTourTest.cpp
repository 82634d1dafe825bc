// The tutorials on SDL's offscreen driver, in English and in Russian: the step overlay docked at
// each corner, edge and the centre (with its blocker and pointer where the step has them), the
// event tutorial's window of each marker family in the middle of its demonstration, the hint line
// and task counter of each family once the window is closed, and the marker
// appearance dialog with its preview. Each picture
// goes to <build>/tour/<language>/tutorial-<screen>.png; the tour fails for every picture drawn
// without its art and every label that does not fit its rectangle.

#include "battle/installer/BattleDeinstaller.h"
#include "battle/manager/BattleManager.h"
#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Image.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/common/EnumNames.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/tables/TDB.h"
#include "foundation/widgets/Switcher.h"
#include "hud/settings/LiveSettingsDialog.h"
#include "hud/tutorial/EventTutorialWindowView.h"
#include "hud/tutorial/TutorialManager.h"
#include "hud/tutorial/TutorialOverlayTemplate.h"
#include "hud/tutorial/TutorialView.h"
#include "progression/account/PlayerAccount.h"
#include "tests/app/support/TourCanvas.h"
#include "tests/app/support/TourFixture.h"
#include "tests/game/support/TutorialLevelWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Marivel {
namespace {

using Common::Container::ContainerManager;
using Localization::LocalizationManager;
using Record = Tutorial::TutorialManager::TutorialRecord;

constexpr float Step = 1.0f / 30.0f;

// One shipped step for each docking, the screen objects they point at on the stand-in screen.
struct DockedStep {
  int id;
  const char* name;
};
constexpr DockedStep DockedSteps[] = {
    {4, "center"}, {5, "top"},         {11, "top-right"}, {39, "right"},    {9, "bottom-right"},
    {6, "bottom"}, {7, "bottom-left"}, {40, "left"},      {14, "top-left"},
};

class TutorialTour : public Testing::TourFixture<testing::TestWithParam<engine::SystemLanguage>> {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Open("tutorial", GetParam(), {.step = Step, .pause = {}}));
    Testing::UseShippedTexts(GetParam());
  }

  void TearDown() override {
    if (ContainerManager::Contains<BattleManager>()) {
      BattleManager::Unpause();
      BattleDeinstaller::Run();
    }
    TourFixture::TearDown();
  }

  // A menu stand-in with the objects the shown steps point at.
  void BuildScreen() {
    engine::GameObject* menu = Testing::TourCanvas("MenuCanvas", 10);
    auto* backdrop = PopupLayout::Stretched(*menu, "Backdrop")->gameObject()->AddComponent<engine::Image>();
    backdrop->SetSprite("Menus/MainMenu/City");
    struct Button {
      const char* name;
      engine::Vector2 position;
      const char* key;
    };
    const Button buttons[] = {
        {"StoryButton", {520.0f, 120.0f}, "MAINMENU_STORY_BUTTON"},
        {"ToggleCharacterButton", {0.0f, -120.0f}, "MAINMENU_QUESTS_BUTTON"},
        {"AcceptButton", {620.0f, -420.0f}, "MAINMENU_STORY_BUTTON"},
        {"DancerCharacterView0", {-620.0f, 240.0f}, "MAINMENU_QUESTS_BUTTON"},
        {"CharacterPracticeButton", {620.0f, -160.0f}, "MAINMENU_STORY_BUTTON"},
    };
    for (const Button& button : buttons) {
      engine::Text* caption = nullptr;
      PopupLayout::ButtonWithCaption(*menu, button.name, button.position, {340.0f, 110.0f}, &caption);
      caption->SetText(LocalizationManager::GetLocalizedString(button.key));
    }
  }

  void Overlay() {
    auto account = std::make_shared<PlayerAccount>("Mira");
    ContainerManager::AddOrReplace<Application::ApplicationManager>(
        std::make_shared<Application::ApplicationManager>(account, Application::ApplicationSettings{}, nullptr));
    BuildScreen();
    engine::GameObject* overlay = GUI::Tutorial::TutorialOverlayTemplate::Build(nullptr);
    auto* view = overlay->GetComponent<GUI::Tutorial::TutorialView>();
    auto manager = std::make_shared<Tutorial::TutorialManager>(view);
    ContainerManager::AddOrReplace<Tutorial::TutorialManager>(manager);
    const auto& table = Quorin::TableDatabase::Core::TDB::RuntimeInstance();
    for (const DockedStep& step : DockedSteps) {
      const auto record = table.GetRecord<Record>(step.id);
      ASSERT_NE(record, nullptr) << step.id;
      for (int required : record->RequiredTutorialsIds()) {
        manager->CompleteTutorial(required, true);
      }
      ASSERT_TRUE(manager->ShowTutorial(step.id)) << step.id;
      ASSERT_TRUE(RunUntil([&] { return !view->IsTyping(); }, 300)) << step.id;
      Frames(18);
      Capture(std::string("step-") + step.name);
      manager->CompleteTutorial(step.id, false);
      manager->DiscardPending();
    }
    ContainerManager::Remove<Tutorial::TutorialManager>();
    engine::Object::Destroy(overlay);
    Frames(2);
  }

  // Each family's tutorial level until its first window has shown the gesture once, then caught
  // on the next press with the finger on the marker.
  void EventTutorials() {
    for (const Testing::TutorialFamily& family : Testing::TutorialFamilies) {
      Soak::HeadlessBattle game;
      Testing::PrepareTutorialBattle(game, family);
      ASSERT_TRUE(game.Start());
      GUI::EventTutorialWindowView* window = nullptr;
      ASSERT_TRUE(RunUntil(
          [&] {
            const auto dialogs = ContainerManager::Find<DialogManager>();
            window = dialogs != nullptr ? dialogs->GetDialog<GUI::EventTutorialWindowView>() : nullptr;
            return window != nullptr && window->IsOkButtonShown();
          },
          1200))
          << Common::EnumName(family.type);
      const auto model = GUI::EventTutorialWindowView::CreateModel(window->Data().EventType);
      const float press = GUI::EventTutorialWindowView::PressTime(*model, family.type);
      Frames(static_cast<int>(press / Step));
      Capture("event-" + Common::EnumName(family.type));
      window->OnOkButtonClicked();
      // Back in the battle: the hint line with the marker kind's icon and the task counter stay up
      // while the kind is danced.
      Frames(45);
      Capture("hint-" + Common::EnumName(family.type));
      BattleManager::Unpause();
      BattleDeinstaller::Run();
      Frames(2);
    }
  }

  // The marker appearance dialog as a level's details open it, on Waterfall and then on Reflect.
  void Appearance() {
    const auto dialogs = ContainerManager::Find<DialogManager>();
    ASSERT_NE(dialogs, nullptr);
    auto* dialog = dialogs->OpenLiveSettingsDialog<GUI::LiveSettingsDialog>();
    ASSERT_NE(dialog, nullptr);
    // Just after the first sample has landed with its tap effect, the next one on its way.
    Frames(27);
    Capture("appearance");
    engine::GameObject* reflect = engine::HeadlessDriver::Find("EffectSwitcher1");
    ASSERT_NE(reflect, nullptr);
    reflect->GetComponent<GUI::Switcher>()->Next();
    Frames(32);
    Capture("appearance-reflect");
    dialog->Close();
    Frames(2);
  }
};

TEST_P(TutorialTour, Screens) {
  Overlay();
  ASSERT_FALSE(HasFatalFailure());
  EventTutorials();
  ASSERT_FALSE(HasFatalFailure());
  Appearance();
  camera->WriteMissingArt("tutorials");
  EXPECT_TRUE(camera->Clean()) << camera->Report();
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialTour,
                         testing::Values(engine::SystemLanguage::English, engine::SystemLanguage::Russian),
                         [](const auto& info) { return info.param == engine::SystemLanguage::English ? "En" : "Ru"; });

} // namespace
} // namespace Marivel
