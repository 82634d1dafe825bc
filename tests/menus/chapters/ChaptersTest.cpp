/*
 * Exercises the path from the chapter carousel to the chosen level: which chapters and levels are
 * open, how paging and card sizes react, which level is really started, and how tutorial steps sit
 * on top. Chapters and levels come from static databases that a test fills before it shows a menu;
 * the account supplies what has been completed. The carousel and the level list report choices
 * through events, which the tests collect in vectors. Time moves only when the headless driver is
 * stepped, so values read right after a call are those before any animation.
 */
#include "menus/chapters/ChapterPopup.h"
#include "menus/chapters/ChapterView.h"
#include "menus/chapters/ChaptersMenu.h"
#include "menus/chapters/LevelView.h"
#include "menus/chapters/PagingScroll.h"

#include "battle/tutorial/TutorialGameLevel.h"
#include "battle/tutorial/TutorialLevelsDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "hud/tutorial/TutorialManager.h"
#include "engine/ui/Canvas.h"
#include "progression/chapters/LevelsDatabase.h"
#include "tests/progression/AccountTestSupport.h"
#include "tests/hud/support/InstalledTutorials.h"

#include <gtest/gtest.h>

namespace Marivel::MainMenu {
namespace {

Chapter StoryChapter(int id, std::vector<int> levels) {
  Chapter chapter;
  chapter.Id = id;
  chapter.Name = "CHAPTER_" + std::to_string(id) + "_NAME";
  chapter.GameMode = GameMode::Story;
  chapter.LevelsIds = std::move(levels);
  return chapter;
}

// B is the letter to pass throughout, so a saved A or S opens the following level and a C does
// not.
std::shared_ptr<GameLevel> Level(int id, QTEType type) {
  auto level = std::make_shared<GameLevel>();
  level->Id = id;
  level->QTEType = type;
  level->LetterToPass = RatingLetters::B;
  return level;
}

class ChaptersTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The account comes first, because App() on the next line needs the application manager to be
    // in the container already.
    account = Testing::MakeLocalAccount(std::make_shared<Testing::FakeAccountBackend>());
    App()->CurrentGameMode = GameMode::Story;
    // The card and tile templates have to be registered before a spawner or list asks for them by
    // name.
    ChapterView::RegisterTemplate();
    LevelView::RegisterTemplates();
  }
  static std::shared_ptr<Application::ApplicationManager> App() {
    return Common::Container::ContainerManager::Get<Application::ApplicationManager>();
  }
  // The carousel of the chapters menu with its cards, woken with its parts set.
  PagingScroll* Carousel(const std::vector<Chapter>& chapters) {
    engine::GameObject* root = engine::GameObject::Create("Carousel");
    // Kept inactive until SetParts has run, so the carousel does not wake without its pages and
    // its spawner.
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({1920.0f, 760.0f});
    engine::GameObject* pages = engine::GameObject::Create("Pages", root);
    auto* pagesRect = pages->AddComponent<engine::RectTransform>();
    pagesRect->SetSizeDelta({1920.0f, 760.0f});
    auto* spawner = pages->AddComponent<Common::GUI::ViewSpawner>();
    spawner->SetTargetTransform(pagesRect);
    spawner->SetTemplate(ChapterView::TEMPLATE);
    auto* carousel = root->AddComponent<PagingScroll>();
    carousel->SetParts(pagesRect, spawner);
    root->SetActive(true);
    carousel->Show(chapters);
    return carousel;
  }
  // One complete swipe: press, a single move over the whole distance and release. No time passes
  // in it, so a glide that the release starts is still at its beginning when Drag returns.
  static void Drag(PagingScroll& carousel, float fromX, float toX) {
    engine::PointerEventData data;
    data.pressPosition = {fromX, 500.0f};
    carousel.OnBeginDrag(data);
    data.position = {toX, 500.0f};
    data.delta = {toX - fromX, 0.0f};
    carousel.OnDrag(data);
    carousel.OnEndDrag(data);
  }

  std::shared_ptr<PlayerAccount> account;
};

TEST_F(ChaptersTest, AChapterOpensWhenTheOneBeforeItIsCompleted) {
  ChaptersObject chapters;
  chapters.StoryChapters = {StoryChapter(1, {0, 1}), StoryChapter(2, {2}), StoryChapter(3, {}), StoryChapter(4, {4})};
  LevelsDatabase::SetChapters(chapters);
  PagingScroll* carousel = Carousel(LevelsDatabase::StoryChapters());
  const auto& cards = carousel->ChaptersViews();
  ASSERT_EQ(cards.size(), 4u);
  // The first chapter has none before it and is open even for an account that has completed
  // nothing.
  EXPECT_TRUE(cards[0]->IsUnlocked());
  EXPECT_FALSE(cards[1]->IsUnlocked());
  EXPECT_TRUE(cards[1]->LockObject()->ActiveSelf());
  EXPECT_FALSE(cards[1]->CardButton()->Interactable());
  // Chapter 3 has no levels: the one after it is open, and the fault in the data is logged.
  EXPECT_TRUE(cards[3]->IsUnlocked());
  // The cards are not shown again: they must react to the account's change by themselves. Chapter
  // 3 stays closed because chapter 2 is still not completed.
  account->SetCompletedChapters({1});
  EXPECT_TRUE(cards[1]->IsUnlocked());
  EXPECT_FALSE(cards[2]->IsUnlocked());
}

TEST_F(ChaptersTest, TheCentredCardIsLargestAndDrawnOnTop) {
  std::vector<Chapter> five;
  for (int id = 1; id <= 5; ++id) {
    five.push_back(StoryChapter(id, {id}));
  }
  PagingScroll* carousel = Carousel(five);
  ChaptersMenu* menu = engine::GameObject::Create("Menu")->AddComponent<ChaptersMenu>();
  ChaptersMenu::Parts parts;
  parts.pagingScroll = carousel;
  menu->SetParts(parts);
  // Reports the page directly to the menu, without a swipe, so the test covers only what the menu
  // does with the cards.
  menu->OnPageScrolled(2);
  engine::HeadlessDriver::Step(0.3f);
  // Each step away from the centred card takes 0.15 off its size: two steps away gives 1 - 2 *
  // 0.15 = 0.7.
  const float expected[] = {0.7f, 0.85f, 1.0f, 0.85f, 0.7f};
  for (int i = 0; i < 5; ++i) {
    ChapterView* card = carousel->ChaptersViews()[static_cast<std::size_t>(i)];
    EXPECT_NEAR(card->ObjectToHide()->transform()->LocalScale().x, expected[i], 1e-3f) << i;
    EXPECT_EQ(card->HighlightObject()->ActiveSelf(), i == 2) << i;
  }
  engine::GameObject* pages = carousel->PagesParent()->gameObject();
  // Later siblings are drawn over earlier ones, so the centred card must be the last child
  // although it is third in the list.
  EXPECT_EQ(pages->GetChild(pages->ChildCount() - 1), carousel->ChaptersViews()[2]->gameObject());
}

TEST_F(ChaptersTest, LeavingTheMenuTakesItsStepOffUndone) {
  const auto [view, tutorials] = Testing::InstallTutorials({12, 4});
  engine::GameObject* scene = engine::GameObject::Create("Menu");
  scene->AddComponent<ChaptersMenu>();
  ASSERT_EQ(tutorials->CurrentTutorialId(), 12);
  // Destroyed at once and not at the end of a frame, so the effect of leaving can be checked on
  // the next line.
  engine::Object::DestroyImmediate(scene);
  EXPECT_EQ(tutorials->CurrentTutorialId(), -1);
  EXPECT_FALSE(view->IsShown());
  // Taking the step off must not count as doing it, or the player would not be shown it again.
  EXPECT_FALSE(tutorials->IsCompleted(12));

  // A step another screen put up is not the menu's to take off.
  ASSERT_TRUE(tutorials->ShowTutorial(4));
  // The menu is opened and closed while step 4 is up, and must leave that step in place both
  // times.
  scene = engine::GameObject::Create("Menu");
  scene->AddComponent<ChaptersMenu>();
  engine::Object::DestroyImmediate(scene);
  EXPECT_EQ(tutorials->CurrentTutorialId(), 4);
  EXPECT_TRUE(view->IsShown());
}

TEST_F(ChaptersTest, ADragTurnsAPageOnlyPastTheThresholdOfTheScreen) {
  PagingScroll* carousel = Carousel({StoryChapter(1, {1}), StoryChapter(2, {2})});
  // A wide screen (the reference 1920) doubles the threshold to 200 and halves the movement.
  EXPECT_EQ(carousel->scrollThreshold, 200.0f);
  const float before = carousel->PagesParent()->AnchoredPosition().x;
  // 150 is below the threshold of 200, so the page stays. The content has moved by half of that,
  // 75, and is read before it can glide back.
  Drag(*carousel, 1000.0f, 850.0f);
  EXPECT_EQ(carousel->SelectedPage(), 0);
  EXPECT_NEAR(carousel->PagesParent()->AnchoredPosition().x, before - 75.0f, 0.01f);
  // 300 is past the threshold, and a swipe to the left leads to the next page.
  Drag(*carousel, 1000.0f, 700.0f);
  EXPECT_EQ(carousel->SelectedPage(), 1);
  // At the last page a further swipe glides back, and the page is reported again on arrival.
  std::vector<int> reported;
  auto connection = carousel->OnPageScrolledEvent.Connect([&reported](int page) { reported.push_back(page); });
  Drag(*carousel, 1000.0f, 600.0f);
  // 1.5 s lets the glide back finish, since the report comes on arrival. Exactly one report of
  // page 1 is expected, although the page did not change.
  engine::HeadlessDriver::Step(1.5f);
  EXPECT_EQ(carousel->SelectedPage(), 1);
  EXPECT_EQ(reported, std::vector<int>{1});
}

TEST_F(ChaptersTest, TheEventTutorialOfAFamilyStandsInForTheChosenLevel) {
  // Tutorial levels exist for the Bubble and Reflect families but not for Waterfall, which leaves
  // one family to test the fallback.
  auto tutorialBubble = std::make_shared<TutorialGameLevel>();
  tutorialBubble->Id = 900;
  tutorialBubble->QTEType = QTEType::Bubble;
  auto tutorialReflect = std::make_shared<TutorialGameLevel>();
  tutorialReflect->Id = 902;
  tutorialReflect->QTEType = QTEType::Reflect;
  const auto waterfall = Level(2, QTEType::Waterfall);
  const auto reflect = Level(4, QTEType::Reflect);
  bool isTutorial = false;
  // No tutorial level known at all: the chosen level is played as it is.
  EXPECT_EQ(ChaptersMenu::CheckLevelForTutorial(reflect, isTutorial), reflect);
  EXPECT_FALSE(isTutorial);
  TutorialLevelsDatabase::SetTutorialLevels({tutorialBubble, tutorialReflect});
  EXPECT_EQ(ChaptersMenu::CheckLevelForTutorial(reflect, isTutorial)->Id, 902);
  EXPECT_TRUE(isTutorial);
  // No tutorial level of the family: the first one.
  EXPECT_EQ(ChaptersMenu::CheckLevelForTutorial(waterfall, isTutorial)->Id, 900);
  // The finished flags are indexed by the family's enum value. With Waterfall finished, the
  // fallback to the first tutorial level no longer applies either.
  account->TutorialModeFinished[static_cast<std::size_t>(QTEType::Waterfall)] = true;
  EXPECT_EQ(ChaptersMenu::CheckLevelForTutorial(waterfall, isTutorial), waterfall);
  EXPECT_FALSE(isTutorial);
  // Reflect is not finished, so only the setting can be what keeps its tutorial level away here.
  App()->GetApplicationSettings().EventTutorialEnabled = false;
  EXPECT_EQ(ChaptersMenu::CheckLevelForTutorial(reflect, isTutorial), reflect);
  EXPECT_FALSE(isTutorial);
}

TEST_F(ChaptersTest, TheLevelListCountsSAndIgnoresTapsOnLockedLevels) {
  std::vector<std::shared_ptr<GameLevel>> levels;
  std::vector<int> ids;
  for (int id = 10; id < 18; ++id) {
    levels.push_back(Level(id, QTEType::Bubble));
    ids.push_back(id);
  }
  LevelsDatabase::SetLevels(levels);
  ChaptersObject chapters;
  chapters.StoryChapters = {StoryChapter(1, ids)};
  LevelsDatabase::SetChapters(chapters);
  const auto saved = [](int id, RatingLetters letter) {
    GameLevelSaveData data;
    data.Id = id;
    data.Rating = letter;
    return data;
  };
  // Three of the eight levels are saved with an S, which gives "3/8"; levels 16 and 17 have no
  // result at all.
  account->SetCompletedLevels({saved(10, RatingLetters::S), saved(11, RatingLetters::S), saved(12, RatingLetters::S),
                               saved(13, RatingLetters::A), saved(14, RatingLetters::A), saved(15, RatingLetters::C)});
  engine::GameObject* root = engine::GameObject::Create("Scene");
  root->AddComponent<engine::RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});
  auto* list = Scripts::ChaptersMenu::ChapterPopup::Build(*root);
  std::vector<int> selected;
  auto connection =
      list->OnLevelSelectedEvent.Connect([&selected](const GameLevelPtr& level) { selected.push_back(level->Id); });
  list->Show(LevelsDatabase::StoryChapters());
  EXPECT_EQ(list->PassedOnSAmountText()->GetText(), "3/8");
  ASSERT_EQ(list->LevelViews().size(), 8u);
  // The number is the place in the chapter, counted from 1 and padded to two digits, not the
  // level's id, which is 10 here. The object's name counts from 0.
  EXPECT_EQ(list->LevelViews()[0]->LevelNumberText()->GetText(), "01");
  EXPECT_EQ(list->LevelViews()[0]->gameObject()->GetName(), "LevelView0");
  // 16 follows a C, below this level's letter to pass: still locked.
  LevelView* locked = list->LevelViews()[7];
  EXPECT_TRUE(locked->LockParent()->ActiveSelf());
  // Invoke calls the click listeners directly, so a button that merely looks disabled would not be
  // enough to keep the level from being selected.
  locked->Button()->OnClick().Invoke();
  EXPECT_TRUE(selected.empty());
  // View 5 is level 15. The A of level 14 opens it, and its own C does not stop it from being
  // played again.
  list->LevelViews()[5]->Button()->OnClick().Invoke();
  EXPECT_EQ(selected, std::vector<int>{15});
}

// A returning player's later steps over the level list name what to do (tap the next level, one
// not passed yet) and leave the choice to the player: none of them holds the screen with a pointer
// pinned to the chapter's first tile, which would make them dance a passed level again.
TEST_F(ChaptersTest, TheListsLaterStepsLeaveTheNextLevelToThePlayer) {
  LevelsDatabase::SetLevels({Level(0, QTEType::Bubble), Level(1, QTEType::Bubble), Level(2, QTEType::Bubble)});
  ChaptersObject chapters;
  chapters.StoryChapters = {StoryChapter(1, {0, 1, 2})};
  LevelsDatabase::SetChapters(chapters);
  // Levels 0 and 1 are passed with an A, so level 2 is the next one and the third tile in the
  // list.
  std::vector<GameLevelSaveData> passed(2);
  passed[0].Id = 0;
  passed[1].Id = 1;
  passed[0].Rating = passed[1].Rating = RatingLetters::A;
  account->SetCompletedLevels(passed);
  // The first visit's steps are behind the player.
  account->SetCompletedTutorialsIds({12, 13});
  const auto tutorials = Testing::InstallTutorials().manager;
  engine::GameObject* root = engine::GameObject::Create("Scene");
  // The root gets the size of the reference screen and a canvas, because the clicks below go
  // through the screen and need real tile positions.
  root->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Screen::ReferenceResolution);
  root->AddComponent<engine::Canvas>()->SetSortingOrder(10);
  auto* list = Scripts::ChaptersMenu::ChapterPopup::Build(*root);
  std::vector<int> selected;
  auto connection =
      list->OnLevelSelectedEvent.Connect([&selected](const GameLevelPtr& level) { selected.push_back(level->Id); });
  // The order matters: completing one step is what lets the next Show bring up the following one.
  for (int step : {55, 129, 122}) {
    list->Show(LevelsDatabase::StoryChapters());
    engine::HeadlessDriver::Step(0.5f);
    ASSERT_EQ(tutorials->CurrentTutorialId(), step);
    // The click is sent to the tile's place on the screen and fails if something lies over it,
    // unlike a direct call of the button's listeners.
    EXPECT_TRUE(engine::HeadlessDriver::Click(list->LevelViews()[2]->Button()->gameObject()))
        << "step " << step << " covers the next level";
    // The same tap selects the level and completes the step; the step must not swallow it, which
    // is why level 2 is reported once per round.
    EXPECT_TRUE(tutorials->IsCompleted(step));
    engine::HeadlessDriver::Step(0.5f);
  }
  EXPECT_EQ(selected, (std::vector<int>{2, 2, 2}));
}

} // namespace
} // namespace Marivel::MainMenu
