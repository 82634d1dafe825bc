#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "foundation/application/install/ApplicationInstallerStates.h"
#include "foundation/application/install/IApplicationInstaller.h"
#include "foundation/application/install/IStartupServices.h"
#include "foundation/application/install/TitleImage.h"
#include "foundation/common/IDisposable.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/fsm/BaseFSM.h"

#include <memory>

namespace Marivel::Application::Install {

// The entry point of the game, on the first scene. When it wakes it sets the device options and
// runs the start-up machine: account, application services, title image, login; after the login
// it registers the sounds service and loads the first real scene.
class ApplicationInstaller : public engine::Component, public IApplicationInstaller, public Common::IDisposable {
public:
  using StateMachine = Common::FSM::BaseFSM<States::ApplicationInstallerStates, Common::FSM::IState>;

  // What start-up needs of the layers above; the game's composition sets it before the first
  // scene loads. Services() is null until then.
  static void SetStartupServices(std::shared_ptr<IStartupServices> services);
  static IStartupServices* Services();

  // References of the first scene, set by its builder.
  void SetUICamera(engine::Camera* camera) { uiCamera = camera; }
  void SetTutorialView(engine::GameObject* view) { tutorialView = view; }
  // A component implementing ISceneLoadingView.
  void SetLoadingScreen(engine::Component* view) { loadingScreen = view; }
  void SetAudioMixer(std::shared_ptr<engine::AudioMixer> mixer) { audioMixer = std::move(mixer); }
  void SetTitleImage(Marivel::TitleImage* image) { titleImage = image; }
  void SetDialogManager(Marivel::DialogManager* manager) { dialogManager = manager; }
  // A component implementing IChatView.
  void SetChatView(engine::Component* view) { chatView = view; }

  std::shared_ptr<IPlayerAccount> PlayerAccount() const override { return playerAccount; }
  void SetPlayerAccount(std::shared_ptr<IPlayerAccount> account) { playerAccount = std::move(account); }
  engine::Camera* UICamera() const override { return uiCamera.Get(); }
  engine::GameObject* TutorialView() const override { return tutorialView.Get(); }
  ISceneLoadingView* LoadingScreen() const override;
  Marivel::TitleImage* TitleImage() const override { return titleImage.Get(); }

  void OnTitleImageShowed() override;
  void OnLoggedInToPlayFab() override;
  void OnApplicationManagerCreated() override;
  void OnPlayerAccountCreated(std::shared_ptr<IPlayerAccount> account) override;

  const StateMachine* Machine() const { return applicationInstallerFSM.get(); }

  void Dispose() override;

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void LoadFirstScene();

  engine::Ref<engine::Camera> uiCamera;
  engine::Ref<engine::GameObject> tutorialView;
  engine::Ref<engine::Component> loadingScreen;
  std::shared_ptr<engine::AudioMixer> audioMixer;
  engine::Ref<Marivel::TitleImage> titleImage;
  engine::Ref<Marivel::DialogManager> dialogManager;
  engine::Ref<engine::Component> chatView;
  std::shared_ptr<StateMachine> applicationInstallerFSM;
  std::shared_ptr<IPlayerAccount> playerAccount;
  bool loggedIn = false;
  // Ends with the component, so late callbacks (downloads) find it gone instead of dangling.
  engine::LifeToken life;
};

} // namespace Marivel::Application::Install
