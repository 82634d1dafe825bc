/*
 * Builds and runs the level list of a chapter. Build creates the hidden panel; Show stores the
 * chapters, slides the panel in and has ShowLevels collect the levels and spawn a tile for each. A
 * tap on an unlocked level slides the panel out and raises OnLevelSelectedEvent, while the back
 * button slides it out the other way and raises OnHideEvent. Both slides end in Hide, which itself
 * raises neither event, so listeners can tell the two ways of leaving apart.
 */
#include "menus/chapters/ChapterPopup.h"

#include "engine/ui/GridLayoutGroup.h"
#include "menus/chapters/MenuPictures.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/popups/PopupLayout.h"
#include "menus/chapters/MenuSounds.h"
#include "menus/chapters/MenuTutorials.h"
#include "menus/chapters/PanelSlide.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/chapters/LevelsUtils.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "progression/account/PlayerAccount.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/topbar/TopBarView.h"

#include <algorithm>

namespace Marivel::Scripts::ChaptersMenu {

using MainMenu::MenuSounds;
using MainMenu::MenuTutorials;
using MainMenu::PanelSlide;

ChapterPopup* ChapterPopup::Build(engine::GameObject& parent) {
  engine::RectTransform* panel = PopupLayout::Stretched(parent, "ChapterPopup");
  engine::GameObject& root = *panel->gameObject();
  // Hidden until shown; it wakes with its parts set.
  root.SetActive(false);
  auto* popup = root.AddComponent<ChapterPopup>();
  popup->SetObjectToHide(&root);
  popup->fadeGroup = root.AddComponent<engine::CanvasGroup>();
  engine::Text* backCaption = nullptr;
  popup->backButton =
      PopupLayout::ButtonWithCaption(root, "BackButton", {-780.0f, 470.0f}, {260.0f, 96.0f}, &backCaption);
  backCaption->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey("ROAD_BACK_BUTTON");
  engine::RectTransform* side = PopupLayout::Rect(root, "ChapterSide", {-620.0f, -40.0f}, {560.0f, 760.0f});
  auto* sideImage = side->gameObject()->AddComponent<engine::Image>();
  sideImage->SetSprite("UI/PopupPanel");
  sideImage->SetType(engine::ImageType::Sliced);
  popup->chapterImage = PopupLayout::Rect(*side->gameObject(), "ChapterImage", {0.0f, 140.0f}, {480.0f, 320.0f})
                            ->gameObject()
                            ->AddComponent<engine::Image>();
  popup->chapterImage->SetPreserveAspect(true);
  popup->chapterNameText =
      PopupLayout::Label(*side->gameObject(), "ChapterName", {0.0f, -100.0f}, {500.0f, 90.0f}, 44.0f);
  auto* sIcon = PopupLayout::Rect(*side->gameObject(), "SIcon", {-80.0f, -240.0f}, {96.0f, 96.0f})
                    ->gameObject()
                    ->AddComponent<engine::Image>();
  sIcon->SetSprite("Ratings/S");
  popup->passedOnSAmountText =
      PopupLayout::Label(*side->gameObject(), "PassedOnSAmount", {60.0f, -240.0f}, {200.0f, 80.0f}, 48.0f);
  engine::RectTransform* list = PopupLayout::Rect(root, "List", {300.0f, -40.0f}, {1200.0f, 800.0f});
  popup->scrollRect = list->gameObject()->AddComponent<engine::ScrollRect>();
  popup->scrollRect->SetHorizontal(false);
  popup->scrollRect->SetVertical(true);
  engine::RectTransform* content = PopupLayout::Rect(*list->gameObject(), "Content", {0.0f, 0.0f}, {1200.0f, 800.0f});
  // Hung from its top edge, so the first row of tiles lies at the top of the scroll area.
  content->SetPivot({0.5f, 1.0f});
  content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->SetCellSize({420.0f, 200.0f});
  grid->SetSpacing({40.0f, 30.0f});
  // Two columns take 2 * 420 + 40 = 880 of the 1200 width. Three rows need 3 * 200 + 2 * 30 = 660
  // and fit the height of 800; a fourth makes 890, so a chapter of seven levels has to be
  // scrolled.
  grid->SetConstraint(engine::GridConstraint::FixedColumnCount);
  grid->SetConstraintCount(2);
  grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
  popup->scrollRect->SetContent(content);
  popup->spawner = content->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  popup->spawner->SetTargetTransform(content);
  popup->spawner->SetTemplate(LevelView::TEMPLATE);
  root.SetActive(false);
  return popup;
}

engine::RectTransform* ChapterPopup::Panel() const {
  return gameObject() != nullptr ? gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

void ChapterPopup::SetTopBarView(GUI::TopBarView* value) { topBarView = value; }

void ChapterPopup::Show(const std::vector<Marivel::Chapter>& chapters) {
  // Has to come first: ShowLevels reads the chapters from the stored target, not from the
  // argument.
  BaseTargetViewer::Show(chapters);
  if (GUI::TopBarView* bar = topBarView.Get()) {
    bar->SetSceneName(Localization::LocalizationManager::GetLocalizedString("CHAPTERS_MENU_TITLE"));
  }
  if (engine::Button* back = backButton.Get()) {
    // Show can run again without a Hide in between, so the old listener goes first and one press
    // gives one call.
    back->OnClick().RemoveAllListeners();
    back->OnClick().AddListener([this] { OnBackButton(); });
  }
  // The picture, and the name further down, come from the first chapter, though ShowLevels lists
  // the levels of every chapter passed in. With no chapters the picture stays as it was and the
  // name becomes empty.
  if (!chapters.empty()) {
    MainMenu::MenuPictures::Show(chapters.front().IconAddressable, chapterImage.Get());
    if (engine::Image* image = chapterImage.Get()) {
      image->SetPreserveAspect(true);
    }
  }
  // An earlier slide may have left the panel moved or faded, so it is put back before the new one
  // starts.
  PanelSlide::Reset(Panel(), fadeGroup.Get());
  // The direction is 1 by default, so the panel enters from +DISTANCE. After
  // SwitchShowAnimationDirection it is -1 and the panel enters from -DISTANCE.
  PanelSlide::In(Panel(), fadeGroup.Get(), static_cast<float>(showAnimationDirection) * PanelSlide::DISTANCE,
                 [this] { OnShowAnimationFinishedEvent.Invoke(); });
  // Back to the default, so a switched direction holds for one Show.
  showAnimationDirection = 1;
  ShowLevels();
  MenuSounds::PlayMusic(MenuSounds::MENU_MUSIC);
  MenuTutorials::Show({13, 55, 129, 122});
  if (engine::ScrollRect* scroll = scrollRect.Get()) {
    scroll->SetEnabled(MenuTutorials::BlockOver({23, 60, 137, 59}));
  }
  // Until tutorial step 23 is completed, opening the list empties the account's current team, so
  // no earlier choice is carried into it.
  if (Tutorial::TutorialManager::TutorialEnabled() && !MenuTutorials::IsCompleted(23)) {
    const auto app = Common::Container::ContainerManager::Find<Application::ApplicationManager>();
    if (const auto account = app != nullptr ? app->PlayerAccountAs<PlayerAccount>() : nullptr) {
      account->ClearCurrentCharacters();
    }
  }
  if (engine::Text* name = chapterNameText.Get()) {
    name->SetText(chapters.empty() ? std::string() : chapters.front().LocalizedName());
  }
}

// Walks the database for each chapter, so tiles follow the database order and not that of
// LevelsIds: ids {7, 3} with the database holding 3 before 7 give 3, 7. An id the database lacks
// gets no tile and is not counted in the total.
void ChapterPopup::ShowLevels() {
  levels.clear();
  for (const Marivel::Chapter& chapter : target) {
    for (const auto& level : LevelsDatabase::GameLevels()) {
      if (level != nullptr &&
          std::find(chapter.LevelsIds.begin(), chapter.LevelsIds.end(), level->Id) != chapter.LevelsIds.end()) {
        levels.push_back(level);
      }
    }
  }
  int sCount = 0;
  for (const auto& level : levels) {
    // The best pass of the level decides; a level not yet passed gives an empty result and adds
    // nothing. Four S ratings among ten levels read "4/10".
    const auto passed = LevelsUtils::GetPassedLevelWithHighestRating(level->Id);
    if (passed && passed->Rating == RatingLetters::S) {
      ++sCount;
    }
  }
  if (engine::Text* text = passedOnSAmountText.Get()) {
    text->SetText(std::to_string(sCount) + "/" + std::to_string(levels.size()));
  }
  // Cleared even when there is no spawner, so pointers to the tiles of an earlier Show are not
  // kept.
  levelViews.clear();
  if (Common::GUI::ViewSpawner* own = spawner.Get()) {
    levelViews = own->Spawn<GameLevelPtr, LevelView>(levels);
  }
  for (std::size_t i = 0; i < levelViews.size(); ++i) {
    LevelView* view = levelViews[i];
    view->gameObject()->SetName("LevelView" + std::to_string(i));
    // The spawner may hand back a tile that already has a handler; without the Clear one tap could
    // be reported several times.
    view->OnLevelButtonClickedEvent.Clear();
    view->OnLevelButtonClickedEvent.Add([this](const GameLevelPtr& level) { OnLevelClick(level); });
  }
}

void ChapterPopup::OnLevelClick(const GameLevelPtr& level) {
  if (level == nullptr || !LevelsUtils::IsStoryLevelUnlocked(*level)) {
    return;
  }
  MenuSounds::PlayEffect("Enter_Sound");
  MenuTutorials::Complete({13, 55, 129, 122});
  // The popup may be destroyed while the slide runs, so the callback holds a Ref and not the bare
  // pointer.
  engine::Ref<ChapterPopup> self(this);
  PanelSlide::Out(Panel(), fadeGroup.Get(), -PanelSlide::DISTANCE, [self] {
    if (ChapterPopup* popup = self.Get()) {
      popup->Hide();
    }
  });
  // Raised at once, while the panel is still sliding out, so the next panel can appear during the
  // movement.
  OnLevelSelectedEvent.Invoke(level);
}

void ChapterPopup::OnBackButton() {
  MenuSounds::PlayEffect("Click03_exit");
  // Raised here and not in Hide, which also runs after a level is chosen; otherwise choosing a
  // level would bring the carousel back as well.
  OnHideEvent.Invoke();
  engine::Ref<ChapterPopup> self(this);
  PanelSlide::Out(Panel(), fadeGroup.Get(), PanelSlide::DISTANCE, [self] {
    if (ChapterPopup* popup = self.Get()) {
      popup->Hide();
    }
  });
}

// Puts the panel back in place before hiding it and drops the back listener, which the next Show
// adds again.
void ChapterPopup::Hide() {
  PanelSlide::Reset(Panel(), fadeGroup.Get());
  BaseTargetViewer::Hide();
  if (engine::Button* back = backButton.Get()) {
    back->OnClick().RemoveAllListeners();
  }
}

void ChapterPopup::OnDestroy() {
  OnLevelSelectedEvent.Clear();
  OnHideEvent.Clear();
  OnShowAnimationFinishedEvent.Clear();
  BaseTargetViewer::OnDestroy();
}

} // namespace Marivel::Scripts::ChaptersMenu
