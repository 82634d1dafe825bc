#include "game/startup/StartupComposition.h"

#include "backend/login/LogInToPlayFabState.h"
#include "backend/login/PlayFabContentManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/install/ApplicationInstaller.h"
#include "foundation/application/install/TitleImage.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/popups/GenericPopupTemplates.h"
#include "game/startup/ChatViewPlaceholder.h"
#include "hud/tutorial/TutorialManager.h"
#include "hud/tutorial/TutorialView.h"
#include "menus/loading/SceneLoadingView.h"
#include "progression/account/PlayerAccount.h"

#include <memory>
#include <string>

namespace Marivel::Game {
namespace {

using Common::Container::ContainerManager;
using Marivel::Application::ApplicationScenes;
using Marivel::Application::Install::ApplicationInstaller;
using Marivel::Application::Install::StartupServices;

engine::RectTransform* AddRect(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  return object->AddComponent<engine::RectTransform>();
}

engine::Canvas* AddCanvas(engine::GameObject* object, int sortingOrder) {
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  return canvas;
}

engine::GameObject* BuildTutorialOverlay() {
  engine::GameObject* root = AddRect("TutorialView", nullptr)->gameObject();
  auto* view = root->AddComponent<GUI::Tutorial::TutorialView>();
  view->SetCanvas(AddCanvas(root, 50));
  engine::GameObject* panel = AddRect("TutorialPanel", root)->gameObject();
  engine::GameObject* message = AddRect("TutorialMessage", panel)->gameObject();
  view->SetMessageText(message->AddComponent<engine::Text>());
  view->SetObjectToHide(panel);
  return root;
}

MainMenu::SceneLoadingView* BuildLoadingView() {
  engine::GameObject* root = AddRect("SceneLoadingView", nullptr)->gameObject();
  auto* view = root->AddComponent<MainMenu::SceneLoadingView>();
  view->SetCanvas(AddCanvas(root, 90));
  view->SetCanvasGroup(root->AddComponent<engine::CanvasGroup>());
  engine::GameObject* content = AddRect("Content", root)->gameObject();
  view->SetObjectToHide(content);
  engine::GameObject* slider = AddRect("ProgressSlider", content)->gameObject();
  view->SetProgressSlider(slider->AddComponent<engine::Slider>());
  engine::GameObject* picture = AddRect("FemaleCharacter", content)->gameObject();
  picture->AddComponent<engine::Image>()->SetSprite("UI/Loading/FemaleCharacter");
  view->SetFemaleCharacter(picture);
  engine::GameObject* tip = AddRect("TipMessage", content)->gameObject();
  view->SetTipMessage(tip->AddComponent<engine::Text>());
  view->SetTipObjectParent(AddRect("TipObjectParent", content));
  content->SetActive(false);
  return view;
}

TitleImage* BuildTitleImage() {
  engine::GameObject* root = AddRect("TitleImage", nullptr)->gameObject();
  AddCanvas(root, 100);
  auto* image = root->AddComponent<engine::Image>();
  image->SetSprite("UI/Title");
  auto* title = root->AddComponent<TitleImage>();
  title->SetImage(image);
  return title;
}

// Dialogs open under the manager's own object, on a canvas above the screens (Initialize binds it
// to the UI camera and keeps it across scene loads).
DialogManager* BuildDialogManager() {
  engine::GameObject* root = AddRect("DialogCanvas", nullptr)->gameObject();
  auto* canvas = AddCanvas(root, 10);
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  engine::RectTransform* parent = AddRect("DialogManager", root);
  parent->StretchToParent();
  auto* manager = parent->gameObject()->AddComponent<DialogManager>();
  manager->SetCanvas(canvas);
  manager->SetDialogParent(parent);
  return manager;
}

void BuildApplicationInstallerScene(engine::Scene&) {
  engine::GameObject* cameraObject = engine::GameObject::Create("UICamera");
  auto* uiCamera = cameraObject->AddComponent<engine::Camera>();
  uiCamera->SetProjection(engine::CameraProjection::Orthographic);

  engine::GameObject* tutorialView = BuildTutorialOverlay();
  MainMenu::SceneLoadingView* loadingView = BuildLoadingView();
  TitleImage* titleImage = BuildTitleImage();
  DialogManager* dialogManager = BuildDialogManager();
  auto* chatView = engine::GameObject::Create("ChatView")->AddComponent<ChatViewPlaceholder>();

  auto* installer = engine::GameObject::Create("ApplicationInstaller")->AddComponent<ApplicationInstaller>();
  installer->SetUICamera(uiCamera);
  installer->SetTutorialView(tutorialView);
  installer->SetLoadingScreen(loadingView);
  installer->SetAudioMixer(engine::AudioMixer::Create("MainMixer"));
  installer->SetTitleImage(titleImage);
  installer->SetDialogManager(dialogManager);
  installer->SetChatView(chatView);
}

} // namespace

void StartupComposition::Register() {
  GenericPopupTemplates::Register();
  RegisterStartupServices();
  RegisterApplicationInstallerScene();
}

void StartupComposition::RegisterStartupServices() {
  StartupServices services;
  services.CreatePlayerAccount = [](const std::string& playerName) {
    return std::make_shared<Marivel::PlayerAccount>(playerName);
  };
  services.RegisterTutorialManager = [](engine::GameObject* tutorialView) {
    auto* view = tutorialView != nullptr ? tutorialView->GetComponent<GUI::Tutorial::TutorialView>() : nullptr;
    ContainerManager::AddOrReplace<Tutorial::TutorialManager>(std::make_shared<Tutorial::TutorialManager>(view));
  };
  services.IsTutorialCompleted = [](int tutorialId) {
    return ContainerManager::Contains<Tutorial::TutorialManager>() &&
           ContainerManager::Get<Tutorial::TutorialManager>()->IsCompleted(tutorialId);
  };
  services.CreateLogInState = [](Application::Install::IApplicationInstaller& installer) {
    return std::make_shared<LogInToPlayFabState>(installer);
  };
  services.DownloadLocalizationFile = [](std::function<void()> callback) {
    PlayFabContentManager::DownloadLocalizationFile(std::move(callback));
  };
  services.LoadFirstLevel = [] { LoadFirstLevel(); };
  ApplicationInstaller::SetStartupServices(std::move(services));
}

void StartupComposition::RegisterApplicationInstallerScene() {
  const std::string name = Common::EnumName(ApplicationScenes::ApplicationInstaller);
  engine::SceneManager::RegisterScene(name, BuildApplicationInstallerScene,
                                      static_cast<int>(ApplicationScenes::ApplicationInstaller));
}

void StartupComposition::LoadFirstLevel() {
  // The chapter's first level, its tutorial substitute and the buffs are set here once the level
  // database and the character menu land; until then only the mode is chosen.
  if (ContainerManager::Contains<Application::ApplicationManager>()) {
    ContainerManager::Get<Application::ApplicationManager>()->CurrentGameMode = GameMode::Story;
  }
  Application::Services::ScenesLoader::LoadScene(ApplicationScenes::GameInstaller, 0, true, false);
}

} // namespace Marivel::Game
