/*
 * Builds the object trees of the two road scenes in code. Both builders make a canvas and a
 * backdrop, create the widgets, collect pointers to them in a Parts struct, and finally add the
 * menu component and hand it the filled struct. The menu component drives the screen from there;
 * nothing is kept here. Creation order matters, because later siblings are drawn over earlier
 * ones. Both scenes also hold a character selection window with a top strip of its own.
 */
#include "game/road/RoadScenes.h"

#include "character_menu/team/CharacterSelectionWindow.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/popups/PopupLayout.h"
#include "foundation/ui/ViewSpawner.h"
#include "game/menus/TopBarLayout.h"
#include "menus/chapters/ChapterPopup.h"
#include "menus/chapters/ChaptersMenu.h"
#include "menus/chapters/LevelDetailsPopup.h"
#include "menus/chapters/LevelView.h"
#include "menus/chapters/PagingScroll.h"
#include "menus/dironudezez/DanceValleyMenu.h"
#include "menus/layout/MenuLayout.h"
#include "menus/pickers/DifficultyLevelSelectionView.h"
#include "menus/pickers/QTESelectionView.h"
#include "menus/topbar/TopBarView.h"

namespace Marivel::Game {

namespace {

using Common::Container::ContainerManager;

// Turns the object into a scaled root canvas at sorting order 10. The scene's other objects are
// built under it, so it has to come first.
engine::Canvas* SceneCanvas(engine::GameObject& object) {
  auto* rect = object.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(engine::Screen::ReferenceResolution);
  auto* canvas = object.AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(10);
  auto* scaler = object.AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(engine::Screen::ReferenceResolution);
  // A match of 1 scales by height alone: a screen twice the reference height doubles the layout,
  // whatever its width.
  scaler->SetMatchWidthOrHeight(1.0f);
  // The application's UI camera is used when there is one. Without the application manager or its
  // camera, the canvas keeps its default render mode and the scene still builds.
  if (const auto app = ContainerManager::Find<Application::ApplicationManager>()) {
    if (engine::Camera* camera = app->UICamera()) {
      canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
      canvas->SetWorldCamera(camera);
    }
  }
  return canvas;
}

// Call this before building other children: as the first child of the root, the picture lies
// behind everything added later.
void Backdrop(engine::GameObject& root, const std::string& sprite) {
  auto* image = PopupLayout::Stretched(root, "Backdrop")->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  // The picture fills the screen, so it must not take presses or drags meant for other objects.
  image->SetRaycastTarget(false);
}

// The strip over a road screen: its title and the currencies the screen shows, the back button in
// the player bar's corner (the main menu is where the player bar opens the profile).
GUI::TopBarView* RoadTopBar(engine::GameObject& parent, int siblingIndex) {
  GUI::TopBarView* bar = TopBarLayout::Build(parent);
  if (GUI::BarView* player = bar->Bar()) {
    player->gameObject()->SetActive(false);
  }
  // The title keeps the middle: the energies sit right of it, beside the currencies.
  if (engine::GameObject* energies = bar->gameObject()->FindChild("Energies")) {
    if (auto* rect = energies->GetComponent<engine::RectTransform>()) {
      rect->SetAnchoredPosition({-790.0f, 0.0f});
    }
  }
  // A negative index leaves the strip where Build put it, as the parent's last child; 0 or more
  // moves it to that place.
  if (siblingIndex >= 0) {
    bar->gameObject()->SetSiblingIndex(siblingIndex);
  }
  return bar;
}

} // namespace

void RoadScenes::BuildChaptersMenu(engine::Scene&) {
  engine::GameObject* root = engine::GameObject::Create("ChaptersMenuCanvas");
  engine::Canvas* canvas = SceneCanvas(*root);
  Backdrop(*root, "Road/ChaptersBackground");

  MainMenu::ChaptersMenu::Parts parts;
  parts.canvas = canvas;
  engine::RectTransform* content = PopupLayout::Stretched(*root, "Content");
  parts.contentRoot = content->gameObject();
  engine::RectTransform* carouselPanel = PopupLayout::Stretched(*content->gameObject(), "CarouselPanel");
  parts.carouselPanel = carouselPanel;
  // The group sits on the panel, so a fade covers the back button, the cards and the hint
  // together. The popups and the top strip are built on the root and stay outside it.
  parts.carouselFade = carouselPanel->gameObject()->AddComponent<engine::CanvasGroup>();
  parts.backButton = MenuLayout::CaptionButton(*carouselPanel->gameObject(), "BackButton", {-780.0f, 470.0f},
                                               {260.0f, 96.0f}, "ROAD_BACK_BUTTON");
  // The drag area spans the screen's width; the cards glide inside it.
  engine::RectTransform* carouselRect =
      PopupLayout::Rect(*carouselPanel->gameObject(), "Carousel", {0.0f, -30.0f}, {1920.0f, 760.0f});
  auto* dragArea = carouselRect->gameObject()->AddComponent<engine::Image>();
  dragArea->SetSprite("UI/Overlay");
  // Alpha 0 makes the image invisible, but it remains a raycast target, so a drag that starts
  // between two cards is still caught.
  dragArea->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
  engine::RectTransform* pages =
      PopupLayout::Rect(*carouselRect->gameObject(), "Pages", {0.0f, 0.0f}, {1920.0f, 760.0f});
  auto* spawner = pages->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  // Spawned cards go into the same rect that the PagingScroll receives below as its pages, so the
  // two must stay the same object.
  spawner->SetTargetTransform(pages);
  spawner->SetTemplate(MainMenu::ChapterView::TEMPLATE);
  auto* carousel = carouselRect->gameObject()->AddComponent<MainMenu::PagingScroll>();
  carousel->SetParts(pages, spawner);
  parts.pagingScroll = carousel;
  engine::Text* hint =
      PopupLayout::Label(*carouselPanel->gameObject(), "SwipeHint", {0.0f, -470.0f}, {1200.0f, 60.0f}, 30.0f);
  hint->gameObject()->AddComponent<Localization::LocalizedText>()->SetKey("CHAPTERS_MENU_SWIPE_HINT");

  // The popups and the window are built after the content, so they open over the carousel.
  parts.chapterPopup = Scripts::ChaptersMenu::ChapterPopup::Build(*root);
  parts.levelDetailsPopup = MainMenu::LevelDetailsPopup::Build(*root);
  CharacterSelectionWindow* window = CharacterSelectionWindow::Build(*root);
  parts.characterSelectionWindow = window;
  // Under the carousel's back button, over the backdrop.
  parts.chapterTopBarView = RoadTopBar(*root, 1);
  // The level list and the level details write their titles into the chapter's strip.
  parts.chapterPopup->SetTopBarView(parts.chapterTopBarView);
  parts.levelDetailsPopup->SetChapterTopBarView(parts.chapterTopBarView);
  // The window's strip is set first because TopBar() on the next line reads it back for the list
  // of views.
  window->SetTopBarView(RoadTopBar(*window->gameObject(), -1));
  parts.topBarViews = {parts.chapterTopBarView, window->TopBar()};

  auto* menu = root->AddComponent<MainMenu::ChaptersMenu>();
  // The struct is a local filled step by step above, so it is handed over only once its pointers
  // are set.
  menu->SetParts(parts);
}

void RoadScenes::BuildDanceValley(engine::Scene&) {
  engine::GameObject* root = engine::GameObject::Create("DanceValleyCanvas");
  engine::Canvas* canvas = SceneCanvas(*root);
  Backdrop(*root, "Road/ValleyBackground");

  MainMenu::DanceValleyMenu::Parts parts;
  parts.canvas = canvas;
  // No move is needed here: only the backdrop exists so far, so the strip lands above it and below
  // everything built later.
  parts.topBarView = RoadTopBar(*root, -1);
  parts.backButton =
      MenuLayout::CaptionButton(*root, "BackButton", {-780.0f, 470.0f}, {260.0f, 96.0f}, "ROAD_BACK_BUTTON");

  engine::RectTransform* list = PopupLayout::Rect(*root, "Songs", {-520.0f, -40.0f}, {460.0f, 760.0f});
  auto* layout = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  layout->SetSpacing(24.0f);
  layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
  auto* spawner = list->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  spawner->SetTargetTransform(list);
  // The name is put together here, so it must match the one LevelView registers for this variant.
  spawner->SetTemplate(std::string(MainMenu::LevelView::TEMPLATE) + "WithDifficulty");
  parts.spawner = spawner;

  engine::Image* card = PopupLayout::Panel(*root, {1040.0f, 820.0f});
  // Taking positions as centres, the list spans -750 to -290 and the card -180 to 860, which
  // leaves a gap of 110 between them. Widening either one uses up that gap.
  card->GetRectTransform()->SetAnchoredPosition({340.0f, -40.0f});
  engine::GameObject& body = *card->gameObject();
  parts.chapterPicture = PopupLayout::Rect(body, "ChapterPicture", {0.0f, 250.0f}, {420.0f, 280.0f})
                             ->gameObject()
                             ->AddComponent<engine::Image>();
  parts.chapterPicture->SetPreserveAspect(true);
  // The lock has the picture's centre and is created after it, so it is drawn over the picture. It
  // is a separate object, so it can be switched without touching the picture.
  engine::RectTransform* locked = PopupLayout::Rect(body, "ChapterLocked", {0.0f, 250.0f}, {160.0f, 160.0f});
  auto* lockImage = locked->gameObject()->AddComponent<engine::Image>();
  lockImage->SetSprite("Road/Lock");
  lockImage->SetRaycastTarget(false);
  parts.chapterLocked = locked->gameObject();
  parts.songName = PopupLayout::Label(body, "SongName", {0.0f, 70.0f}, {900.0f, 70.0f}, 48.0f);
  engine::RectTransform* pickers = PopupLayout::Rect(body, "Pickers", {0.0f, -110.0f}, {980.0f, 230.0f});
  parts.qteSelection = MainMenu::QTESelectionView::Build(*pickers->gameObject(), "QTESelection");
  parts.qteSelection->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-250.0f, 0.0f});
  // The pickers' centres are 500 apart, at -250 and 250. At scale 0.7 a picker up to about 714
  // wide before scaling stays clear of its neighbour (714 * 0.7 is about 500).
  parts.qteSelection->gameObject()->GetComponent<engine::RectTransform>()->SetLocalScale({0.7f, 0.7f, 1.0f});
  parts.difficultySelection =
      MainMenu::DifficultyLevelSelectionView::Build(*pickers->gameObject(), "DifficultySelection");
  parts.difficultySelection->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition({250.0f, 0.0f});
  parts.difficultySelection->gameObject()->GetComponent<engine::RectTransform>()->SetLocalScale({0.7f, 0.7f, 1.0f});
  parts.confirmButton =
      MenuLayout::CaptionButton(body, "ConfirmButton", {230.0f, -320.0f}, {400.0f, 110.0f}, "DANCE_VALLEY_PLAY_BUTTON");
  // The glow reaches 10 units past the button on every side: (420 - 400) / 2 and (130 - 110) / 2.
  // Resize the two together. As a child of the button, it moves with it.
  engine::RectTransform* look =
      PopupLayout::Rect(*parts.confirmButton->gameObject(), "EnabledLook", {0.0f, 0.0f}, {420.0f, 130.0f});
  auto* glow = look->gameObject()->AddComponent<engine::Image>();
  glow->SetSprite("Road/TileHighlight");
  glow->SetRaycastTarget(false);
  parts.confirmEnabledLook = look->gameObject();
  parts.purchaseButton =
      MenuLayout::CaptionButton(body, "PurchaseButton", {-230.0f, -320.0f}, {400.0f, 110.0f}, "", &parts.purchaseText);

  CharacterSelectionWindow* window = CharacterSelectionWindow::Build(*root);
  // As in the chapters scene, the window needs its strip before TopBar() is read into the parts
  // below.
  window->SetTopBarView(RoadTopBar(*window->gameObject(), -1));
  parts.characterSelectionWindow = window;
  parts.windowTopBarView = window->TopBar();
  auto* menu = root->AddComponent<MainMenu::DanceValleyMenu>();
  menu->SetParts(parts);
}

} // namespace Marivel::Game
