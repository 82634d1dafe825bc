#include "game/battle/DanceScene.h"

#include "engine/animation/LineRenderer.h"
#include "hud/equalizers/AudioSpectrumSampler.h"
#include "hud/equalizers/DynamicLineEqualizer.h"

#include "battle/installer/BattleInstaller.h"
#include "dancers/stage/FitCameraSprite.h"
#include "dancers/stage/StageBackdrop.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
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
  return "Backgrounds/" +
         (scene == Common::EnumName(Application::ApplicationScenes::GameScene1) ? std::string("Latino") : scene);
}

// A full-screen layer of the stage under every layer of the HUD, drawn by the UI camera, with one
// stretched picture. Null when there is no UI camera: an overlay would cover the HUD.
engine::Image* StageLayer(engine::GameObject& object, int sortingOrder) {
  object.AddComponent<engine::RectTransform>();
  auto* canvas = object.AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  // Behind the dancers, with the stage's lights.
  canvas->SetSortingLayer(AnimationTiles::StageBackdrop::SORTING_LAYER);
  auto* scaler = object.AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(engine::Screen::ReferenceResolution);
  scaler->SetMatchWidthOrHeight(1.0f);
  const auto app = Common::Container::ContainerManager::Find<Application::ApplicationManager>();
  if (engine::Camera* camera = app != nullptr ? app->UICamera() : nullptr) {
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
  }
  if (canvas->IsOverlay()) {
    return nullptr;
  }
  auto* picture = engine::GameObject::Create("Picture", &object)->AddComponent<engine::RectTransform>();
  picture->StretchToParent();
  auto* image = picture->gameObject()->AddComponent<engine::Image>();
  image->SetRaycastTarget(false);
  return image;
}

// The club behind the dance: a picture on the back wall, stretched to fill the main camera's view.
void BuildBackdrop(engine::GameObject& root, const std::string& scene) {
  engine::GameObject* object = engine::GameObject::Create("Backdrop", &root);
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) {
    engine::Debug::LogWarning("DanceScene: no main camera, the club backdrop is left out");
    object->SetActive(false);
    return;
  }
  const engine::Vector3 eye = camera->transform()->Position();
  object->transform()->SetPosition({eye.x, eye.y, DanceScene::BACK_WALL_Z});
  auto* picture = object->AddComponent<engine::SpriteRenderer>();
  picture->SetSprite(BackdropSprite(scene));
  picture->SetBoundsSize(DanceScene::BACKDROP_SIZE);
  picture->SetSortingOrder(DanceScene::BACKDROP_SORTING_ORDER);
  object->AddComponent<FitCameraSprite>();
}

// The darkening of the club during Showtime, just above the backdrop; switched on by Showtime.
engine::GameObject* BuildBlackRoom(engine::GameObject& root) {
  engine::GameObject* object = engine::GameObject::Create("BlackRoomEffect", &root);
  if (engine::Image* shade = StageLayer(*object, DanceScene::BACKDROP_SORTING_ORDER + 1)) {
    shade->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
  }
  object->SetActive(false);
  return object;
}

} // namespace

void DanceScene::Build(engine::Scene& scene) {
  engine::GameObject* root = engine::GameObject::Create("DanceScene");
  BuildBackdrop(*root, scene.Name());
  engine::GameObject* music = engine::GameObject::Create("BattleMusic", root);
  auto* source = music->AddComponent<engine::AudioSource>();

  engine::GameObject* blackRoom = BuildBlackRoom(*root);

  engine::GameObject* environment = engine::GameObject::Create("Environment", root);
  // The dance floor: its top at the stage's height, where the dancers' feet land.
  auto* floor = engine::GameObject::Create("Floor", environment)->AddComponent<engine::BoxCollider>();
  floor->SetCenter({0.0f, -0.5f, 0.0f});
  floor->SetSize({30.0f, 1.0f, 20.0f});
  engine::GameObject::Create("Lights", environment);
  // The stage's equalizer: 40 bars along the back wall following the music that plays.
  namespace eq = Assets::InternalAssets::Scripts::LineEqualizers;
  engine::GameObject* equalizerObject = engine::GameObject::Create("LineEqualizer", environment);
  equalizerObject->AddComponent<eq::AudioSpectrumSampler>();
  auto* lineTemplate =
      engine::GameObject::Create("LineTemplate", equalizerObject)->AddComponent<engine::LineRenderer>();
  auto* equalizer = equalizerObject->AddComponent<eq::DynamicLineEqualizer>();
  equalizer->firstPointPosition = {-8.0f, 0.0f, 6.0f};
  equalizer->secondPointPosition = {8.0f, 0.0f, 6.0f};
  equalizer->SetLineTemplate(lineTemplate);
  AnimationTiles::StageBackdrop::Build(*environment);

  engine::GameObject* dancers = engine::GameObject::Create("Characters", root);

  auto* installer = root->AddComponent<BattleInstaller>();
  installer->SetAudioSource(source);
  installer->SetBlackRoomEffect(blackRoom);
  installer->SetEnvironment(environment);
  installer->SetCharactersParent(dancers);
  // The local player's anchor first, then the second couple, then the wings.
  constexpr float positions[ANCHORS] = {-1.7f, 1.7f, -4.2f, 4.2f};
  engine::GameObject* anchors = engine::GameObject::Create("CouplesSpawnpoints", root);
  for (int i = 0; i < ANCHORS; ++i) {
    engine::GameObject* anchor = engine::GameObject::Create("Spawnpoint" + std::to_string(i), anchors);
    anchor->transform()->SetLocalPosition({positions[i], 0.0f, i < 2 ? 0.0f : 2.0f});
    installer->AddSpawnpoint(anchor->transform());
  }
}

} // namespace Marivel::Game
