#include "game/road/RoadScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Text.h"
#include "game/menus/TopBarLayout.h"
#include "game/road/RoadComposition.h"
#include "foundation/container/ContainerManager.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/chapters/ChapterPopup.h"
#include "menus/chapters/LevelDetailsPopup.h"
#include "menus/chapters/PagingScroll.h"
#include "menus/topbar/TopBarView.h"
#include "progression/chapters/LevelsDatabase.h"
#include "tests/progression/AccountTestSupport.h"
#include "tests/hud/support/InstalledTutorials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Marivel::Game {
namespace {

// The chapters scene as the game builds it, with one chapter of three levels.
class ChaptersScene : public testing::Test {
protected:
  void SetUp() override {
    account = Testing::MakeLocalAccount(std::make_shared<Testing::FakeAccountBackend>());
    TopBarLayout::RegisterTemplates();
    RoadComposition::Register();
  }
  // The scene over story chapters of those levels.
  void Open(const std::vector<std::vector<int>>& chapterLevels) {
    std::vector<std::shared_ptr<GameLevel>> levels;
    ChaptersObject chapters;
    for (const auto& ids : chapterLevels) {
      chapters.StoryChapters.emplace_back();
      chapters.StoryChapters.back().Id = static_cast<int>(chapters.StoryChapters.size());
      chapters.StoryChapters.back().GameMode = GameMode::Story;
      chapters.StoryChapters.back().LevelsIds = ids;
      for (int id : ids) {
        levels.push_back(std::make_shared<GameLevel>());
        levels.back()->Id = id;
      }
    }
    LevelsDatabase::SetLevels(levels);
    LevelsDatabase::SetChapters(chapters);
    engine::SceneManager::LoadScene("ChaptersMenu");
    engine::HeadlessDriver::Step(1.0f);
    root = engine::HeadlessDriver::Find("ChaptersMenuCanvas");
    ASSERT_NE(root, nullptr);
    // The strip of the chapters menu itself (the selection window keeps a strip of its own).
    for (int i = 0; i < root->ChildCount(); ++i) {
      if (auto* bar = root->GetChild(i)->GetComponent<GUI::TopBarView>()) {
        strip = bar;
      }
    }
    ASSERT_NE(strip, nullptr);
  }

  // How many labels on screen read the text.
  int Shown(const std::string& text) const {
    std::vector<engine::Text*> labels;
    root->GetComponentsInChildren<engine::Text>(labels, engine::IncludeInactive::No);
    return static_cast<int>(
        std::count_if(labels.begin(), labels.end(), [&text](engine::Text* label) { return label->GetText() == text; }));
  }
  static bool OnTop(engine::GameObject& object, engine::GameObject& at) {
    engine::GameObject* top = engine::EventSystem::Raycast(engine::HeadlessDriver::ScreenPointOf(at)).gameObject.Get();
    return top != nullptr && (top == &object || top->IsChildOf(&object));
  }

  std::shared_ptr<PlayerAccount> account;
  engine::GameObject* root = nullptr;
  GUI::TopBarView* strip = nullptr;
};

// The level list and the level details title the screen through the chapter's strip, once, and
// their back buttons take a press.
TEST_F(ChaptersScene, TheListAndTheDetailsAreTitledOnceByTheStrip) {
  Open({{0, 1, 2}});
  ASSERT_FALSE(HasFatalFailure());
  auto* carousel = engine::GameObject::FindObjectOfType<MainMenu::PagingScroll>();
  ASSERT_TRUE(carousel != nullptr && !carousel->ChaptersViews().empty());
  const std::string story = strip->SceneNameText()->GetText();
  ASSERT_FALSE(story.empty());
  EXPECT_EQ(Shown(story), 1);

  engine::HeadlessDriver::Click(carousel->ChaptersViews()[0]->CardButton()->gameObject());
  engine::HeadlessDriver::Step(1.0f);
  auto* list = engine::GameObject::FindObjectOfType<Scripts::ChaptersMenu::ChapterPopup>();
  ASSERT_TRUE(list != nullptr && list->gameObject()->ActiveInHierarchy());
  EXPECT_EQ(strip->SceneNameText()->GetText(), story);
  EXPECT_EQ(Shown(story), 1);
  EXPECT_TRUE(OnTop(*list->BackButton()->gameObject(), *list->BackButton()->gameObject()));

  engine::HeadlessDriver::Click(list->LevelViews()[0]->Button()->gameObject());
  engine::HeadlessDriver::Step(1.0f);
  auto* details = engine::GameObject::FindObjectOfType<MainMenu::LevelDetailsPopup>();
  ASSERT_TRUE(details != nullptr && details->gameObject()->ActiveInHierarchy());
  EXPECT_EQ(details->TitleText(), strip->SceneNameText());
  EXPECT_EQ(strip->SceneNameText()->GetText(), "Level 1");
  EXPECT_EQ(Shown("Level 1"), 1);
  EXPECT_EQ(Shown(story), 0);
  // The details' dim leaves the strip lit, and their own buttons stay pressable.
  EXPECT_TRUE(OnTop(*strip->gameObject(), *strip->SceneNameText()->gameObject()));
  EXPECT_TRUE(OnTop(*details->BackButton()->gameObject(), *details->BackButton()->gameObject()));

  // Back on the list, the strip reads the list's title again.
  details->BackButton()->OnClick().Invoke();
  engine::HeadlessDriver::Step(1.0f);
  EXPECT_TRUE(list->gameObject()->ActiveInHierarchy());
  EXPECT_EQ(strip->SceneNameText()->GetText(), story);
}

// A returning player's later steps over the carousel (a new chapter is open, the chapter being
// played) leave every open card to the player instead of holding the screen on the first one.
TEST_F(ChaptersScene, TheCarouselsLaterStepsLeaveTheOpenChaptersToThePlayer) {
  account->SetCompletedChapters({1});
  account->SetCompletedTutorialsIds({12, 13});
  const auto tutorials = Testing::InstallTutorials().manager;
  for (int step : {54, 128, 121}) {
    Open({{0, 1}, {2, 3}});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(tutorials->CurrentTutorialId(), step);
    auto* carousel = engine::GameObject::FindObjectOfType<MainMenu::PagingScroll>();
    ASSERT_TRUE(carousel != nullptr && carousel->ChaptersViews().size() == 2u);
    EXPECT_TRUE(engine::HeadlessDriver::Click(carousel->ChaptersViews()[1]->CardButton()->gameObject()))
        << "step " << step << " covers the second chapter";
    EXPECT_TRUE(tutorials->IsCompleted(step));
    // The chapter's list offers its own step next; the player follows it before coming back.
    tutorials->CompleteTutorial(tutorials->CurrentTutorialId());
  }
}

} // namespace
} // namespace Marivel::Game
