/*
 * Builds the scene that prepares a battle, creating its objects in code and handing them to one
 * GameInstaller at the end. The ports are filled and the story rivals added first, because the
 * battle relies on both. The HUD, the camera rig with its timelines and the effect holders follow.
 * The installer comes last, since its setters take pointers to all of these. Some parts are passed
 * one by one, others only through a parent transform, so where an object is parented matters.
 */
#include "game/battle/GameInstallerScene.h"

#include "battle/effects/EffectHolder.h"
#include "battle/installer/GameInstaller.h"
#include "battle/showtime/BlackPlane.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/TimelineAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Camera.h"
#include "foundation/ui/ViewersController.h"
#include "dancers/bots/StageCrowd.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "game/battle/BattleComposition.h"
#include "hud/battle/BattleUIManager.h"
#include "hud/battle/HudTemplates.h"
#include "platform/vcam/VirtualCamera.h"

#include <memory>
#include <string>

namespace Marivel::Game {
namespace {

// Makes a director with an asset that carries only a name and a length, with no tracks added here.
// The returned pointer belongs to the new object, so it is valid only while that object lives.
engine::PlayableDirector* Timeline(const std::string& name, engine::GameObject* parent, float duration) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  auto* director = object->AddComponent<engine::PlayableDirector>();
  auto asset = std::make_shared<engine::TimelineAsset>();
  asset->name = name;
  asset->duration = duration;
  director->SetPlayableAsset(std::move(asset));
  // Without this a timeline could start as soon as the scene wakes, instead of when it is asked to
  // play.
  director->SetPlayOnAwake(false);
  return director;
}

void VirtualCamera(const std::string& name, engine::GameObject* parent, engine::Vector3 position, int priority) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(position);
  object->AddComponent<platform::vcam::VirtualCamera>()->SetPriority(priority);
  // Only the timeline that uses a camera switches it on.
  object->SetActive(false);
}

} // namespace

void GameInstallerScene::Build(engine::Scene& /*scene*/) {
  // This battle asks the layers above it through the game's ports.
  BattleComposition::FillPorts();
  // A story battle's rivals join the roster before the battle reads it.
  if (const auto app = Common::Container::ContainerManager::Find<Application::ApplicationManager>()) {
    // Skipped when no application manager is registered; the rest of the scene is still built.
    Dancers::StageCrowd::JoinStoryBattle(*app);
  }
  // Registered again here so that the instantiation on the next line finds the template even if
  // BattleComposition::Register has not run.
  GUI::HudTemplates::RegisterBattleHudTemplates();
  engine::GameObject* hud = engine::TemplateRegistry::Instantiate(GUI::HudTemplates::BATTLE_UI);
  // A missing HUD object and a HUD without the manager both end as a null battleUI and share one
  // error message. Building continues after the error, and the installer is then given that null.
  GUI::BattleUIManager* battleUI = hud != nullptr ? hud->GetComponentInChildren<GUI::BattleUIManager>() : nullptr;
  if (battleUI == nullptr) {
    engine::Debug::LogError("GameInstallerScene: the battle HUD template has no BattleUIManager");
  }

  engine::GameObject* rig = engine::GameObject::Create("CameraRig");
  engine::GameObject* mainCamera = engine::GameObject::Create("MainCamera", rig);
  mainCamera->SetTag(engine::Camera::MainCameraTag);
  mainCamera->AddComponent<engine::Camera>();
  // From this starting point at z -10, the dance scene's back wall at z 6 lies 16 units ahead. The
  // dance scene takes the backdrop's x and y from the main camera, so moving it shifts the picture
  // too.
  mainCamera->transform()->SetLocalPosition({0.0f, 1.6f, -10.0f});
  engine::GameObject* idle = engine::GameObject::Create("IdleCamera", rig);
  idle->transform()->SetLocalPosition({0.0f, 1.6f, -10.0f});
  // The idle camera stays switched on and shares the main camera's starting position. Its priority
  // of 1 is below the 10 of the four cameras further down, which start switched off.
  idle->AddComponent<platform::vcam::VirtualCamera>()->SetPriority(1);

  engine::GameObject* timelines = engine::GameObject::Create("Timelines", rig);
  engine::PlayableDirector* start = Timeline("StartTimeline", timelines, START_TIMELINE_DURATION);
  engine::PlayableDirector* finish = Timeline("FinishTimeline", timelines, FINISH_TIMELINE_DURATION);
  engine::GameObject* regular = engine::GameObject::Create("RegularTimelines", timelines);
  engine::GameObject* showtime = engine::GameObject::Create("ShowtimeTimelines", timelines);
  // The returned directors are not kept: the installer gets only the showtime parent. A Showtime
  // timeline added under another object would not be among that parent's children.
  Timeline("ShowtimeSpin", showtime, SHOWTIME_TIMELINE_DURATION);
  Timeline("ShowtimeCloseUp", showtime, SHOWTIME_TIMELINE_DURATION);

  engine::GameObject* vcams = engine::GameObject::Create("VirtualCameras", rig);
  VirtualCamera("WideFront", vcams, {0.0f, 2.0f, -12.0f}, 10);
  VirtualCamera("CloseLeft", vcams, {-3.0f, 1.7f, -5.0f}, 10);
  VirtualCamera("CloseRight", vcams, {3.0f, 1.7f, -5.0f}, 10);
  VirtualCamera("HighOrbit", vcams, {0.0f, 6.0f, -9.0f}, 10);

  engine::GameObject* installerObject = engine::GameObject::Create("GameInstaller");
  engine::GameObject* effects = engine::GameObject::Create("ComboEffects", installerObject);
  // The loop index serves as both the name's suffix and the level index, so ComboEffect0 has level
  // 0 and ComboEffect4 has level 4. Changing EFFECT_HOLDERS changes the range of levels covered.
  for (int i = 0; i < EFFECT_HOLDERS; ++i) {
    engine::GameObject* holderObject = engine::GameObject::Create("ComboEffect" + std::to_string(i), effects);
    auto* holder = holderObject->AddComponent<EffectHolder>();
    // The installer initialises the holders once the combo effects manager exists.
    holder->SetInitOnAwake(InitOnAwake::No);
    holder->SetLevelIndex(i);
    holder->AddParticles(engine::GameObject::Create("Sparks", holderObject)->AddComponent<engine::ParticleSystem>());
    // Glow goes into a separate list from Sparks, so the holder can treat the particles it has to
    // stop differently from the others.
    holder->AddParticlesToStop(
        engine::GameObject::Create("Glow", holderObject)->AddComponent<engine::ParticleSystem>());
  }
  engine::GameObject* planeObject = engine::GameObject::Create("BlackPlane", installerObject);
  // The Animator goes on first so that it is already on the object when BlackPlane is added.
  planeObject->AddComponent<engine::Animator>();
  auto* plane = planeObject->AddComponent<BlackPlane>();
  auto* viewers = installerObject->AddComponent<Common::GUI::ViewersController>();

  auto* installer = installerObject->AddComponent<GameInstaller>();
  installer->SetBattleUIManager(battleUI, hud);
  installer->SetCameraRig(rig);
  installer->SetIdleCamera(idle);
  installer->SetStartTimeline(start);
  installer->SetFinishTimeline(finish);
  // Regular timelines are handed over one by one, unlike the Showtime ones, so a new one needs its
  // own call here. Being parented under RegularTimelines is not enough.
  installer->AddRegularTimeline(Timeline("RegularSweep", regular, REGULAR_TIMELINE_DURATION));
  installer->AddRegularTimeline(Timeline("RegularLeft", regular, REGULAR_TIMELINE_DURATION));
  installer->AddRegularTimeline(Timeline("RegularRight", regular, REGULAR_TIMELINE_DURATION));
  installer->SetShowtimeTimelinesParent(showtime->transform());
  installer->SetVcamsParent(vcams->transform());
  installer->SetEffectHoldersParent(effects->transform());
  installer->SetViewersController(viewers);
  installer->SetBlackPlane(plane);
}

} // namespace Marivel::Game
