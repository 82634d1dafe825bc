/*
 * Builds the dance library from code: a grid of move cards, a move's page, two preview dancers on
 * a separate canvas, and the top bar. Register hands Build to the scene manager. Build registers
 * the templates first, then makes the parts and wires them by Setup calls: the list gets the page
 * and the spawner, the page gets the dancers through its animation view, and both share one
 * currency strip. The manager is made at the end and receives the canvas, the list and the chat
 * panel.
 */
#include "game/dancelibrary/DanceLibraryScene.h"

#include "dancers/library/AnimationScrollView.h"
#include "dancers/library/DanceLibraryCharacterPair.h"
#include "dancers/library/DanceLibraryManager.h"
#include "dancers/library/DancingMoveInfoScreenView.h"
#include "dancers/library/DancingMoveListItemView.h"
#include "dancers/library/DancingMovesListView.h"
#include "dancers/views/CharactersPairView.h"
#include "dancers/views/PlayerAvatarCharacter.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/GridLayoutGroup.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/tables/Sexes.h"
#include "foundation/application/install/IChatView.h"
#include "foundation/common/EnumNames.h"
#include "foundation/ui/ViewSpawner.h"
#include "game/dancelibrary/PreviewDancers.h"
#include "game/dancelibrary/TopBarCurrencies.h"
#include "menus/layout/MenuLayout.h"
#include "game/menus/TopBarLayout.h"
#include "menus/topbar/TopBarView.h"
#include "platform/avatar/DynamicAvatar.h"

namespace Marivel::Game {
namespace {

using engine::Vector2;
using GUI::DanceLibrary::AnimationScrollView;
using GUI::DanceLibrary::DanceLibraryCharacterPair;
using GUI::DanceLibrary::DanceLibraryManager;
using GUI::DanceLibrary::DancingMoveInfoScreenView;
using GUI::DanceLibrary::DancingMoveListItemView;
using GUI::DanceLibrary::DancingMovesListView;

// The first scene's chat panel, when it is up.
Application::Install::IChatView* ChatView() {
  // The panel comes from another scene, so it is found by object name and then by casting its
  // components to the interface. A missing object and one without such a component both give null.
  engine::GameObject* object = engine::GameObject::Find("ChatView");
  if (object == nullptr) {
    return nullptr;
  }
  for (engine::Component* component : object->GetComponents<engine::Component>()) {
    if (auto* chat = dynamic_cast<Application::Install::IChatView*>(component)) {
      return chat;
    }
  }
  return nullptr;
}

engine::Animator* AnimatorOf(Dancers::PlayerAvatarCharacter* view) {
  // Null passes straight through, from a missing view or a missing body, so the pair's Setup may
  // receive null animators.
  platform::avatar::DynamicAvatar* body = view != nullptr ? view->Avatar() : nullptr;
  return body != nullptr ? body->gameObject()->GetComponent<engine::Animator>() : nullptr;
}

// The two dancers of a move's page, drawn over the screen from a frame on a canvas of their own.
DanceLibraryCharacterPair* BuildPreviewDancers() {
  engine::GameObject* root = engine::GameObject::Create("PreviewDancers");
  MenuLayout::Canvas(*root, 1)->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  engine::RectTransform* frame = MenuLayout::Rect(*root, "Dancers", {0.5f, 0.5f}, {390.0f, -40.0f}, {720.0f, 540.0f});
  Dancers::CharactersPairView* pairView = Dancers::CharactersPairView::Build(*frame);
  auto* pair = frame->gameObject()->AddComponent<DanceLibraryCharacterPair>();
  pair->Setup(AnimatorOf(pairView->Avatar(Sexes::Female)), AnimatorOf(pairView->Avatar(Sexes::Male)));
  // PreviewDancers reads the pair view once, in Awake, so it has to be set before the component
  // wakes; otherwise a warning is logged and no dancers are shown.
  frame->gameObject()->AddComponent<PreviewDancers>()->SetPairView(pairView);
  return pair;
}

DancingMoveInfoScreenView* BuildInfoScreen(engine::GameObject& parent, GUI::DanceLibrary::ICurrencyBar* currencies,
                                           DanceLibraryCharacterPair* dancers) {
  engine::RectTransform* screen = MenuLayout::Stretched(parent, "MoveInfo");
  // The page fills its parent except for a strip of the bar's height at the top, which keeps the
  // top bar uncovered.
  screen->SetOffsetMax({0.0f, -TopBarLayout::HEIGHT});
  MenuLayout::Image(screen, "DanceLibrary/Background");
  engine::GameObject& s = *screen->gameObject();
  engine::Button* back =
      MenuLayout::Button(s, "BackButton", {0.0f, 1.0f}, {170.0f, -70.0f}, {260.0f, 96.0f}, "DANCE_LIBRARY_BACK");
  MenuLayout::Image(MenuLayout::Rect(s, "TextPanel", {0.0f, 1.0f}, {500.0f, -530.0f}, {880.0f, 750.0f}),
                    "DanceLibrary/TextPanel")
      ->SetRaycastTarget(false);
  engine::Text* name = MenuLayout::Label(MenuLayout::Rect(s, "Name", {0.0f, 1.0f}, {500.0f, -230.0f}, {760.0f, 90.0f}),
                                         60.0f, engine::TextAlignment::Left, MenuColors::Pink);
  engine::Text* description =
      MenuLayout::Label(MenuLayout::Rect(s, "Description", {0.0f, 1.0f}, {500.0f, -500.0f}, {760.0f, 420.0f}), 40.0f,
                        engine::TextAlignment::TopLeft);
  engine::RectTransform* stage = MenuLayout::Rect(s, "Preview", {0.5f, 0.5f}, {390.0f, 75.0f}, {860.0f, 700.0f});
  engine::Image* preview = MenuLayout::Image(stage, "DanceLibrary/PreviewStage");
  preview->SetRaycastTarget(false);
  auto* animation = stage->gameObject()->AddComponent<AnimationScrollView>();
  animation->Setup(dancers, preview);
  auto* view = screen->gameObject()->AddComponent<DancingMoveInfoScreenView>();
  view->Setup(back, currencies, name, description, animation);
  view->SetObjectToHide(screen->gameObject());
  return view;
}

} // namespace

void DanceLibraryScene::Register() {
  engine::SceneManager::RegisterScene(Common::EnumName(Application::ApplicationScenes::DanceLibrary), &Build,
                                      static_cast<int>(Application::ApplicationScenes::DanceLibrary));
}

void DanceLibraryScene::RegisterTemplates() {
  TopBarLayout::RegisterTemplates();
  Dancers::CharactersPairView::RegisterTemplates();
  // The function furnishes the root it is given as a card. Its 480 by 340 size equals the grid's
  // cell size in Build, so change the two together; the 243 high thumbnail and the 60 high name
  // leave 37 of the 340 for gaps.
  engine::TemplateRegistry::Register(ITEM_TEMPLATE, [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({480.0f, 340.0f});
    engine::Image* card = MenuLayout::Image(MenuLayout::Stretched(root, "Card"), "DanceLibrary/ItemCard");
    auto* button = root.AddComponent<engine::Button>();
    button->SetTargetGraphic(card);
    engine::Image* thumbnail = MenuLayout::Image(
        MenuLayout::Rect(root, "Thumbnail", {0.5f, 1.0f}, {0.0f, -142.0f}, {432.0f, 243.0f}), "DanceLibrary/ItemCard");
    thumbnail->SetRaycastTarget(false);
    engine::Text* name = MenuLayout::Label(MenuLayout::Rect(root, "Name", {0.5f, 0.0f}, {0.0f, 46.0f}, {440.0f, 60.0f}),
                                           40.0f, engine::TextAlignment::Center);
    name->SetRaycastTarget(false);
    auto* view = root.AddComponent<DancingMoveListItemView>();
    view->Setup(button, thumbnail, name);
    view->SetObjectToHide(&root);
  });
}

void DanceLibraryScene::Build(engine::Scene&) {
  // Runs on each build of the scene, before the parts that draw on the templates: the top bar, the
  // dancer pair and the spawner's cards.
  RegisterTemplates();
  engine::GameObject* root = engine::GameObject::Create("DanceLibrary");
  engine::Canvas* canvas = MenuLayout::Canvas(*root, 0);
  MenuLayout::Image(MenuLayout::Stretched(*root, "Background"), "DanceLibrary/Background");

  engine::RectTransform* listRect = MenuLayout::Stretched(*root, "MovesList");
  engine::GameObject& list = *listRect->gameObject();
  engine::Button* back =
      MenuLayout::Button(list, "BackButton", {0.0f, 1.0f}, {170.0f, -220.0f}, {260.0f, 96.0f}, "DANCE_LIBRARY_BACK");
  engine::RectTransform* moves = MenuLayout::Rect(list, "Moves", {0.5f, 0.5f}, {0.0f, -110.0f}, {1560.0f, 720.0f});
  auto* grid = moves->gameObject()->AddComponent<engine::GridLayoutGroup>();
  // Three columns fill the list's width exactly: 3 x 480 + 2 x 60 = 1560. Two rows fill its
  // height: 2 x 340 + 40 = 720, so a seventh move starts a third row beyond the rectangle.
  grid->SetCellSize({480.0f, 340.0f});
  grid->SetSpacing({60.0f, 40.0f});
  grid->SetConstraint(engine::GridConstraint::FixedColumnCount);
  grid->SetConstraintCount(3);
  grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
  auto* spawner = moves->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  spawner->SetTemplate(ITEM_TEMPLATE);
  spawner->SetTargetTransform(moves);

  // Made before the bar exists because the page needs it now, while the bar must be built after
  // the page to lie above it. Until SetTopBar is called, requests for currencies are dropped.
  auto* currencies = root->AddComponent<TopBarCurrencies>();
  DanceLibraryCharacterPair* dancers = BuildPreviewDancers();
  DancingMoveInfoScreenView* info = BuildInfoScreen(*root, currencies, dancers);
  // Above the list and the page.
  GUI::TopBarView* topBar = TopBarLayout::Build(*root);
  currencies->SetTopBar(topBar);
  if (topBar != nullptr) {
    topBar->SetSceneName(MenuLayout::Localized("DANCE_LIBRARY_TITLE"));
  }
  auto* listView = list.AddComponent<DancingMovesListView>();
  listView->Setup(back, currencies, info, spawner);
  // The list hides just its own object; the page and the top bar are its siblings under the root,
  // so they are not hidden along with it.
  listView->SetObjectToHide(&list);

  // Last, so every view above has woken when it shows the moves.
  auto* manager = engine::GameObject::Create("DanceLibraryManager")->AddComponent<DanceLibraryManager>();
  // The chat panel is looked up once, while the scene is built, and null is passed on when it is
  // not up.
  manager->Setup(canvas, listView, ChatView());
}

} // namespace Marivel::Game
