/*
 * Lays out the character creation screen and hands its parts to the menu that runs it. Build
 * registers the templates, then fills a Scene record as it goes: canvas, stage, dancer spots,
 * choice panel and cameras. The record is passed to CharacterCreationMenu in the last step, so a
 * part stored after that would not reach the menu. The stage and the choice share one canvas, the
 * dancers use a second one above it, and the cameras sit apart under their own root.
 */
#include "game/menus/CharacterCreationScene.h"

#include "character_menu/creation/CharacterCreationMenu.h"
#include "character_menu/creation/DancerShardAndGenderView.h"
#include "dancers/views/CharactersPairView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "foundation/ui/ViewSpawner.h"
#include "menus/layout/MenuLayout.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/VirtualCamera.h"

namespace Marivel::Game {

using engine::Vector2;

void CharacterCreationScene::RegisterTemplates() {
  Dancers::CharactersPairView::RegisterTemplates();
  engine::TemplateRegistry::Register(PORTRAIT, [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({170.0f, 170.0f});
    engine::Image* frame = MenuLayout::Image(MenuLayout::Stretched(root, "Frame"), "Menus/AvatarFrame");
    auto* button = root.AddComponent<engine::Button>();
    // The frame takes the touches for the whole portrait; the icon and the sex markers let them
    // through.
    button->SetTargetGraphic(frame);
    engine::Image* icon = MenuLayout::Image(
        MenuLayout::Rect(root, "Icon", {0.5f, 0.5f}, {0.0f, 0.0f}, {140.0f, 140.0f}), "Menus/AvatarPlaceholder");
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    // The two markers have the same corner, offset and size, so with both shown the female one,
    // made later, would cover the male one.
    engine::RectTransform* male = MenuLayout::Rect(root, "MaleMarker", {1.0f, 0.0f}, {-22.0f, 22.0f}, {54.0f, 54.0f});
    MenuLayout::Image(male, "Menus/Sex/Male")->SetRaycastTarget(false);
    engine::RectTransform* female =
        MenuLayout::Rect(root, "FemaleMarker", {1.0f, 0.0f}, {-22.0f, 22.0f}, {54.0f, 54.0f});
    MenuLayout::Image(female, "Menus/Sex/Female")->SetRaycastTarget(false);
    root.AddComponent<GUI::DancerShardAndGenderView>()->Setup(icon, button, male->gameObject(), female->gameObject());
  });
}

void CharacterCreationScene::Build(engine::Scene&) {
  // The portrait template must be known before the spawner uses its key, and the pair's templates
  // before the pair is built.
  RegisterTemplates();
  engine::GameObject* root = engine::GameObject::Create("CharacterCreationMenu");
  CharacterCreation::CharacterCreationMenu::Scene scene;
  scene.canvas = MenuLayout::Canvas(*root, 0);
  MenuLayout::Image(MenuLayout::Stretched(*root, "Background"), "Menus/Creation/Stage");

  // The platform and the two dancers standing on it.
  engine::RectTransform* stage = MenuLayout::Rect(*root, "Stage", {0.5f, 0.0f}, {-140.0f, 560.0f}, {1300.0f, 900.0f});
  engine::RectTransform* platform =
      MenuLayout::Rect(*stage->gameObject(), "Platform", {0.5f, 0.0f}, {0.0f, 40.0f}, {1100.0f, 200.0f});
  MenuLayout::Image(platform, "Menus/Creation/Platform");
  // The turn of the platform; the ring itself is drawn flat and stays as it is.
  scene.charactersRotationPivot = engine::GameObject::Create("RotationPivot", stage->gameObject())->transform();
  engine::RectTransform* spotlight =
      MenuLayout::Rect(*stage->gameObject(), "Spotlight", {0.5f, 0.0f}, {0.0f, 420.0f}, {520.0f, 840.0f});
  // The beam lies over the platform, being made later, and lets touches through.
  MenuLayout::Image(spotlight, "Menus/Creation/Spotlight")->SetRaycastTarget(false);
  scene.spotlight = spotlight;
  // The dancers are drawn over the screen from frames on a canvas of their own, placed as the stage is.
  engine::GameObject* dancersRoot = engine::GameObject::Create("CreationDancers");
  MenuLayout::Canvas(*dancersRoot, 1)->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  // Anchor, offset and size repeat those of Stage, 560 up and 140 left of the bottom centre, so
  // that the dancers line up with the platform. Move one and the other has to follow.
  engine::RectTransform* dancers =
      MenuLayout::Rect(*dancersRoot, "Dancers", {0.5f, 0.0f}, {-140.0f, 560.0f}, {1300.0f, 900.0f});
  // The name decides which field gets the spot: FemaleSpot fills femaleSpot, the other name fills
  // maleSpot. It is made a std::string so that the text is compared and not the pointers.
  for (const char* name : {"FemaleSpot", "MaleSpot"}) {
    engine::RectTransform* spot =
        engine::GameObject::Create(name, dancers->gameObject())->AddComponent<engine::RectTransform>();
    spot->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    spot->SetPivot({0.5f, 0.0f});
    // The anchors span the frame's full height but a single point in width, so 520 is the width
    // itself while -150 is taken off the height: 900 - 150 = 750. With the pivot at the foot and
    // the offset of 60, a spot reaches from 60 to 810.
    spot->SetSizeDelta({520.0f, -150.0f});
    spot->SetAnchoredPosition({0.0f, 60.0f});
    (std::string(name) == "FemaleSpot" ? scene.femaleSpot : scene.maleSpot) = spot;
  }
  scene.pairView = Dancers::CharactersPairView::Build(*dancers);

  // The choice: hidden until the opening move has ended.
  engine::RectTransform* ui = MenuLayout::Stretched(*root, "UI");
  // One group over title, hint and panel lets the menu show or hide the whole choice at once.
  scene.uiCanvasGroup = ui->gameObject()->AddComponent<engine::CanvasGroup>();
  engine::GameObject& u = *ui->gameObject();
  engine::RectTransform* titleRect = MenuLayout::Rect(u, "Title", {0.5f, 1.0f}, {0.0f, -90.0f}, {1500.0f, 100.0f});
  MenuLayout::Label(titleRect, 64.0f, engine::TextAlignment::Center, MenuColors::Pink)
      ->SetText(MenuLayout::Localized("CHARACTER_CREATION_TITLE"));
  engine::RectTransform* hintRect = MenuLayout::Rect(u, "Hint", {0.5f, 1.0f}, {0.0f, -170.0f}, {1500.0f, 60.0f});
  MenuLayout::Label(hintRect, 34.0f, engine::TextAlignment::Center, MenuColors::Dim)
      ->SetText(MenuLayout::Localized("CHARACTER_CREATION_HINT"));

  engine::RectTransform* panel = MenuLayout::Rect(u, "ChoicePanel", {1.0f, 0.5f}, {-300.0f, -40.0f}, {500.0f, 640.0f});
  MenuLayout::Panel(panel);
  engine::GameObject& p = *panel->gameObject();
  MenuLayout::Label(MenuLayout::Rect(p, "PortraitsTitle", {0.5f, 1.0f}, {0.0f, -60.0f}, {440.0f, 60.0f}), 36.0f,
                    engine::TextAlignment::Center)
      ->SetText(MenuLayout::Localized("CHARACTER_CREATION_PORTRAITS"));
  engine::RectTransform* portraits = MenuLayout::Rect(p, "Portraits", {0.5f, 1.0f}, {0.0f, -200.0f}, {440.0f, 180.0f});
  auto* row = portraits->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  row->SetSpacing(30.0f);
  row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  auto* spawner = portraits->gameObject()->AddComponent<Common::GUI::ViewSpawner>();
  spawner->SetTargetTransform(portraits);
  spawner->SetTemplate(PORTRAIT);
  scene.portraitsSpawner = spawner;
  scene.toggleCharacterButton = MenuLayout::Button(p, "ToggleCharacterButton", {0.5f, 0.0f}, {0.0f, 230.0f},
                                                   {420.0f, 110.0f}, "CHARACTER_CREATION_TOGGLE");
  engine::Text* acceptCaption = nullptr;
  scene.acceptButton = MenuLayout::Button(p, "AcceptButton", {0.5f, 0.0f}, {0.0f, 90.0f}, {420.0f, 120.0f},
                                          "CHARACTER_CREATION_ACCEPT", &acceptCaption, 46.0f);
  acceptCaption->SetColor(MenuColors::Gold);

  // The opening move: from a wide view of the stage to the dancers' height, eased over a second.
  engine::GameObject* rig = engine::GameObject::Create("CreationCameras");
  engine::GameObject* live = engine::GameObject::Create("CreationCamera", rig);
  scene.cameraBrain = live->AddComponent<platform::vcam::CameraBrain>();
  scene.cameraBrain->SetDefaultBlend({platform::vcam::BlendStyle::EaseInOut, 1.0f});
  engine::GameObject* wide = engine::GameObject::Create("FirstBlendCamera", rig);
  wide->transform()->SetLocalPosition({0.0f, 4.0f, -16.0f});
  scene.firstBlendCamera = wide->AddComponent<platform::vcam::VirtualCamera>();
  // The wide camera starts with the higher priority, 10 against 9, so it holds the view first. The
  // move to the close camera drops from 4 to 1.6 in height and goes 7 units forward, from -16 to
  // -9.
  scene.firstBlendCamera->SetPriority(10);
  engine::GameObject* close = engine::GameObject::Create("SecondBlendCamera", rig);
  close->transform()->SetLocalPosition({0.0f, 1.6f, -9.0f});
  scene.secondBlendCamera = close->AddComponent<platform::vcam::VirtualCamera>();
  scene.secondBlendCamera->SetPriority(9);

  // Setup comes after the record is complete; calling it earlier would pass fields that are not
  // filled yet.
  root->AddComponent<CharacterCreation::CharacterCreationMenu>()->Setup(scene);
}

} // namespace Marivel::Game
