#include "game/battle/DanceScene.h"

#include "battle/installer/BattleInstaller.h"
#include "dancers/stage/StageBackdrop.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/common/EnumNames.h"
#include "foundation/container/ContainerManager.h"

#include <string>

namespace Marivel::Game {
namespace {

// The club's picture for a dance scene: the Latino levels dance in "GameScene1".
std::string BackdropSprite(const std::string& scene) {
  return "Backgrounds/" + (scene == Common::EnumName(Application::ApplicationScenes::GameScene1) ? std::string("Latino") : scene);
}

// The club behind the dance, under every layer of the HUD, drawn by the UI camera.
void BuildBackdrop(engine::GameObject& root, const std::string& scene) {
  engine::GameObject* object = engine::GameObject::Create("Backdrop", &root);
  object->AddComponent<engine::RectTransform>();
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(DanceScene::BACKDROP_SORTING_ORDER);
  // Behind the dancers, with the stage's lights.
  canvas->SetSortingLayer(AnimationTiles::StageBackdrop::SORTING_LAYER);
  auto* scaler = object->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1920.0f, 1080.0f});
  scaler->SetMatchWidthOrHeight(1.0f);
  if (Common::Container::ContainerManager::Contains<Application::ApplicationManager>()) {
    if (engine::Camera* camera = Common::Container::ContainerManager::Get<Application::ApplicationManager>()->UICamera()) {
      canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
      canvas->SetWorldCamera(camera);
    }
  }
  if (canvas->IsOverlay()) {
    // Without the UI camera it would cover the HUD: the dance goes on without its club.
    engine::Debug::LogWarning("DanceScene: no UI camera, the club backdrop is left out");
    object->SetActive(false);
    return;
  }
  auto* picture = engine::GameObject::Create("Picture", object)->AddComponent<engine::RectTransform>();
  picture->StretchToParent();
  auto* image = picture->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(BackdropSprite(scene));
  image->SetRaycastTarget(false);
}

} // namespace

void DanceScene::Build(engine::Scene& scene) {
  engine::GameObject* root = engine::GameObject::Create("DanceScene");
  BuildBackdrop(*root, scene.Name());
  engine::GameObject* music = engine::GameObject::Create("BattleMusic", root);
  auto* source = music->AddComponent<engine::AudioSource>();

  engine::GameObject* blackRoom = engine::GameObject::Create("BlackRoomEffect", root);
  blackRoom->SetActive(false);

  engine::GameObject* environment = engine::GameObject::Create("Environment", root);
  engine::GameObject::Create("Floor", environment);
  engine::GameObject::Create("Lights", environment);
  AnimationTiles::StageBackdrop::Build(*environment);

  engine::GameObject* dancers = engine::GameObject::Create("Characters", root);

  auto* installer = root->AddComponent<BattleInstaller>();
  installer->SetAudioSource(source);
  installer->SetBlackRoomEffect(blackRoom);
  installer->SetEnvironment(environment);
  installer->SetCharactersParent(dancers);
  // The local player's anchor first, then the second couple, then the wings.
  constexpr float positions[ANCHORS] = {-2.5f, 2.5f, -6.0f, 6.0f};
  engine::GameObject* anchors = engine::GameObject::Create("CouplesSpawnpoints", root);
  for (int i = 0; i < ANCHORS; ++i) {
    engine::GameObject* anchor = engine::GameObject::Create("Spawnpoint" + std::to_string(i), anchors);
    anchor->transform()->SetLocalPosition({positions[i], 0.0f, i < 2 ? 0.0f : 2.0f});
    installer->AddSpawnpoint(anchor->transform());
  }
}

} // namespace Marivel::Game
