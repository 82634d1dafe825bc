#include "game/startup/StartupComposition.h"
#include "game/road/RoadComposition.h"

#include "engine/core/Check.h"
#include "dancers/bots/StageCrowd.h"
#include "game/battle/BattleComposition.h"
#include "game/dancelibrary/DanceLibraryScene.h"
#include "game/profile/ProfileComposition.h"
#include "game/economy/EconomyComposition.h"
#include "game/menus/MenusComposition.h"
#include "game/chat/ChatComposition.h"
#include "game/online/OnlineComposition.h"
#include "game/multiplayer/MultiplayerComposition.h"
#include "game/mpbattle/MultiplayerBattleComposition.h"
#include "character_menu/creation/CharacterCreationMenu.h"

#include "backend/cloudscript/CloudScriptAccountBackend.h"
#include "backend/cloudscript/CloudScriptQuestsBackend.h"
#include "backend/cloudscript/CloudScriptTimedRewardsBackend.h"
#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/login/LogInToPlayFabState.h"
#include "backend/requests/PlayFabApi.h"
#include "backend/requests/PlayFabCallManager.h"
#include "backend/user/PlayFabPlayerDataService.h"
#include "engine/assets/AssetRoot.h"
#include "engine/core/StaticResets.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/startup/BattleHpRestorationState.h"
#include "game/startup/GameCloudScriptFollowUps.h"
#include "game/startup/GameLogInReceivers.h"
#include "game/startup/GameStartupServices.h"
#include "platform/http/UrlEncoding.h"
#include "platform/playfab/client/PlayFabClient.h"
#include "platform/playfab/local/LocalServer.h"
#include "platform/push/LocalNotifications.h"
#include "platform/store/ReceiptSigner.h"
#include "platform/store/StorePurchasing.h"
#include "platform/store/StoreSignIn.h"
#include "battle/abilities/AbilityLoader.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InlineSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/application/ApplicationConstants.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/install/ApplicationInstaller.h"
#include "foundation/application/install/TitleImage.h"
#include "foundation/application/services/ScenesLoader.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/popups/GenericPopupTemplates.h"
#include "menus/levelup/LevelUpDialog.h"
#include "foundation/tables/TDB.h"
#include "foundation/tables/TipImageRecord.h"
#include "game/charactermenu/CharacterMenuComposition.h"
#include "hud/tutorial/TutorialOverlayTemplate.h"
#include "hud/tutorial/TutorialView.h"
#include "progression/common/ResourceType.h"
#include "menus/loading/SceneLoadingView.h"
#include "menus/notifications/ReceivedNotificationPopupSetup.h"
#include "progression/timed_rewards/TimedRewardsManager.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Marivel::Game {
namespace {

struct BackendSlot {
  std::optional<platform::playfab::LocalServerSettings> settings;
  std::shared_ptr<platform::playfab::LocalServer> server;
  // The game's one adapter per backend interface, made with the server.
  std::shared_ptr<IAccountBackend> accountBackend;
  std::shared_ptr<IQuestsBackend> questsBackend;
  std::shared_ptr<GameStartupServices> startupServices;
};

BackendSlot& Backend() {
  static BackendSlot slot;
  return slot;
}

// The adapters of the backend interfaces over the cloud scripts and the player data.
void MakeBackendAdapters(BackendSlot& slot) {
  if (slot.accountBackend != nullptr) {
    return;
  }
  auto playerData = std::make_shared<PlayFabPlayerDataService>();
  slot.accountBackend = std::make_shared<CloudScriptAccountBackend>(playerData);
  slot.questsBackend = std::make_shared<CloudScriptQuestsBackend>(playerData);
}

const bool registeredBackend =
    engine::StaticResets::Register("StartupComposition.Backend", [] { Backend() = BackendSlot{}; });

// The seed folder of the local backend: content/backend of the content root when that is a
// folder on this machine, else beside the shipped assets.
std::string SeedFolder() {
  if (const auto folder = platform::http::UrlEncoding::LocalPathOf(Application::ApplicationConstants::VINTARO_ROOT())) {
    return (*folder / "backend").string();
  }
  return (engine::AssetRoot::Get().parent_path() / "content" / "backend").string();
}

using Common::Container::ContainerManager;
using Marivel::Application::ApplicationScenes;
using Marivel::Application::Install::ApplicationInstaller;

// The first scene's colours: the curtain is the title picture's night-club purple, darkened.
constexpr engine::Color CurtainColor{0.055f, 0.031f, 0.125f, 1.0f};
constexpr engine::Color ProgressTrackColor{0.20f, 0.13f, 0.32f, 1.0f};
constexpr engine::Color ProgressFillColor{1.0f, 0.35f, 0.75f, 1.0f};
constexpr engine::Color FemaleCharacterColor{0.55f, 0.40f, 0.85f, 0.85f};
constexpr engine::Color TipColor{0.92f, 0.88f, 1.0f, 1.0f};
// Above the battle HUD's canvases (10..40), below the tutorial overlay (90) and the title (100).
constexpr int DialogSortingOrder = 60;

engine::RectTransform* AddRect(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  return object->AddComponent<engine::RectTransform>();
}

engine::RectTransform* AddStretchedRect(const std::string& name, engine::GameObject* parent) {
  engine::RectTransform* rect = AddRect(name, parent);
  rect->StretchToParent();
  return rect;
}

// A rectangle spanning the parent's width between the anchors' x, `height` high, its bottom edge
// `bottom` above the parent's bottom.
engine::RectTransform* AddBottomBand(const std::string& name, engine::GameObject* parent, float left, float right,
                                     float bottom, float height) {
  engine::RectTransform* rect = AddRect(name, parent);
  rect->SetAnchors({left, 0.0f}, {right, 0.0f});
  rect->SetPivot({0.5f, 0.0f});
  rect->SetSizeDelta({0.0f, height});
  rect->SetAnchoredPosition({0.0f, bottom});
  return rect;
}

engine::Image* AddImage(engine::RectTransform* rect, engine::Color color, std::string sprite = {}) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetColor(color);
  image->SetSprite(std::move(sprite));
  return image;
}

// A root canvas scaled from the reference resolution; drawn by `camera` when there is one (the
// loading view and the dialogs bind theirs to the UI camera when they are initialised).
engine::Canvas* AddCanvas(engine::GameObject* object, int sortingOrder, engine::Camera* camera = nullptr) {
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  auto* scaler = object->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
  // Every screen is laid out for this screen size and scaled to the real one.
  scaler->SetReferenceResolution(engine::Screen::ReferenceResolution);
  scaler->SetMatchWidthOrHeight(1.0f);
  if (camera != nullptr) {
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
  }
  return canvas;
}

// The curtain: a dark full-screen backdrop, the default picture (or a tip picture) in the middle,
// the tip above the progress bar near the bottom. The bar's fill follows the slider's value; the
// player cannot drag it.
MainMenu::SceneLoadingView* BuildLoadingView() {
  engine::GameObject* root = AddRect("SceneLoadingView", nullptr)->gameObject();
  auto* view = root->AddComponent<MainMenu::SceneLoadingView>();
  view->SetCanvas(AddCanvas(root, 90));
  view->SetCanvasGroup(root->AddComponent<engine::CanvasGroup>());
  engine::GameObject* content = AddStretchedRect("Content", root)->gameObject();
  view->SetObjectToHide(content);
  AddImage(AddStretchedRect("Background", content), CurtainColor);

  engine::RectTransform* picture = AddRect("FemaleCharacter", content);
  picture->SetSizeDelta({400.0f, 600.0f});
  picture->SetAnchoredPosition({0.0f, 90.0f});
  AddImage(picture, FemaleCharacterColor, "UI/Loading/FemaleCharacter")->SetPreserveAspect(true);
  view->SetFemaleCharacter(picture->gameObject());
  engine::RectTransform* tipParent = AddRect("TipObjectParent", content);
  tipParent->SetSizeDelta({600.0f, 600.0f});
  tipParent->SetAnchoredPosition({0.0f, 90.0f});
  view->SetTipObjectParent(tipParent);

  auto* tip =
      AddBottomBand("TipMessage", content, 0.15f, 0.85f, 140.0f, 110.0f)->gameObject()->AddComponent<engine::Text>();
  tip->SetFontSize(40.0f);
  tip->SetAlignment(engine::TextAlignment::Center);
  tip->SetColor(TipColor);
  tip->SetRaycastTarget(false);
  view->SetTipMessage(tip);

  engine::RectTransform* bar = AddBottomBand("ProgressSlider", content, 0.2f, 0.8f, 80.0f, 28.0f);
  // Sliced: the bar's round ends stay round however long it is.
  AddImage(bar, ProgressTrackColor, "UI/Loading/ProgressTrack")->SetType(engine::ImageType::Sliced);
  engine::RectTransform* fill = AddStretchedRect("Fill", bar->gameObject());
  AddImage(fill, ProgressFillColor, "UI/Loading/ProgressFill")->SetType(engine::ImageType::Sliced);
  auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
  slider->SetInteractable(false);
  slider->SetFillRect(fill);
  view->SetProgressSlider(slider);
  content->SetActive(false);
  return view;
}

// The title picture covers the screen from the first frame; it is drawn by the UI camera.
TitleImage* BuildTitleImage(engine::Camera* uiCamera) {
  engine::GameObject* canvas = AddRect("TitleCanvas", nullptr)->gameObject();
  AddCanvas(canvas, 100, uiCamera);
  engine::RectTransform* rect = AddStretchedRect("TitleImage", canvas);
  auto* image = AddImage(rect, engine::Color::White(), "UI/Title");
  auto* title = rect->gameObject()->AddComponent<TitleImage>();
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
  // An open dialog (and the blocker behind it) stays above the battle's layers, its markers and the
  // tutorial's message; only the loading curtain is above it.
  manager->SetDefaultDialogSortingOrder(DialogSortingOrder);
  return manager;
}

void BuildApplicationInstallerScene(engine::Scene&) {
  engine::GameObject* cameraObject = engine::GameObject::Create("UICamera");
  auto* uiCamera = cameraObject->AddComponent<engine::Camera>();
  uiCamera->SetProjection(engine::CameraProjection::Orthographic);

  engine::GameObject* tutorialView = GUI::Tutorial::TutorialOverlayTemplate::Build(uiCamera);
  MainMenu::SceneLoadingView* loadingView = BuildLoadingView();
  TitleImage* titleImage = BuildTitleImage(uiCamera);
  DialogManager* dialogManager = BuildDialogManager();
  OnlineComposition::InstallDialogAccount(*dialogManager);
  ChatView* chatView = ChatComposition::BuildChatView();
  MainMenu::LevelUpDialog::Create();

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
  ReceivedNotificationPopupSetup::Register();
  // The local notifications of this profile are kept in its data folder and shown while the game runs.
  platform::push::LocalNotifications::SetStorageFile(engine::PlayerPrefs::DataFolder() / "notifications.json");
  platform::push::LocalNotifications::StartDelivery();
  CharacterAbilities::SetLoader(&AbilityLoader::Load);
  // Prices write a resource's icon into their text as <sprite=N>, N the numeric resource type;
  // each icon is drawn from the picture named after the resource's code.
  engine::InlineSprites::Clear();
  for (const auto& entry : Common::EnumNames<ResourceType>::Entries) {
    if (entry.value != ResourceType::None) {
      engine::InlineSprites::Set(static_cast<int>(entry.value), std::string(entry.name));
    }
  }
  RegisterBackend();
  RegisterStartupServices();
  RegisterApplicationInstallerScene();
  RegisterTipPictureTemplates();
  BattleComposition::Register();
  // Three rivals dance beside the player in every story battle.
  Dancers::StageCrowd::SetStoryRivals(Dancers::StageCrowd::STORY_RIVALS);
  DanceLibraryScene::Register();
  ProfileComposition::Register();
  CharacterMenuComposition::Register();
  EconomyComposition::Register();
  RoadComposition::Register();
  MenusComposition::Register();
  ChatComposition::Register();
  MultiplayerComposition::Register();
  MultiplayerBattleComposition::Register();
}

void StartupComposition::RegisterTipPictureTemplates() {
  using Marivel::Data::TableDatabase::Records::TipImageRecord;
  auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<TipImageRecord>();
  CHECK_OR_RETURN_MSG(table != nullptr, void(),
                      "StartupComposition: no tip image table; loading tips show the default picture");
  for (const auto& record : table->Records()) {
    if (record == nullptr || record->Template().empty()) {
      continue;
    }
    // The picture fills the tip area; its sprite is named after the template.
    const std::string sprite = "UI/" + record->Template();
    engine::TemplateRegistry::Register(record->Template(), [sprite](engine::GameObject& root) {
      auto* rect = root.AddComponent<engine::RectTransform>();
      rect->StretchToParent();
      AddImage(rect, engine::Color::White(), sprite)->SetPreserveAspect(true);
    });
  }
}

void StartupComposition::RegisterStartupServices() {
  auto& slot = Backend();
  MakeBackendAdapters(slot);
  slot.startupServices = std::make_shared<GameStartupServices>(slot.accountBackend);
  ApplicationInstaller::SetStartupServices(slot.startupServices);
}

void StartupComposition::SetRequestedScene(std::function<bool()> loadRequestedScene) {
  auto& slot = Backend();
  CHECK_OR_RETURN_MSG(slot.startupServices != nullptr, void(),
                      "StartupComposition: start-up is not wired yet; the requested scene is ignored");
  slot.startupServices->SetRequestedScene(std::move(loadRequestedScene));
}

void StartupComposition::SetBackendSettings(platform::playfab::LocalServerSettings settings) {
  Backend().settings = std::move(settings);
}

platform::playfab::LocalServerSettings StartupComposition::DefaultBackendSettings() {
  platform::playfab::LocalServerSettings settings;
  settings.DatabasePath = (engine::PlayerPrefs::DataFolder() / "backend.sqlite").string();
  settings.ContentDirectory = SeedFolder();
  // The levels the server points at lie below the same root the game reads its files from.
  if (platform::http::UrlEncoding::LocalPathOf(Application::ApplicationConstants::VINTARO_ROOT())) {
    settings.ContentRootUrl = Application::ApplicationConstants::VINTARO_ROOT();
  }
  settings.Build = engine::Application::IsDebugBuild() ? platform::playfab::ServerBuild::Debug
                                                       : platform::playfab::ServerBuild::Release;
  // The hosted backend asks the store whether a server auth code is real; here the store is the
  // local stand-in, and only the code of the account signed in on this device is.
  settings.VerifyStoreAuthCode = [](const std::string& code) -> std::optional<std::string> {
    if (code.empty() || code != platform::store::StoreSignIn::GetServerAuthCode()) {
      return std::nullopt;
    }
    return platform::store::StoreSignIn::LocalUserId();
  };
  // The store stand-in signs its receipts and the backend checks them with the key of this data
  // folder; without a key every receipt is refused.
  if (auto key =
          platform::store::ReceiptSigner::LoadOrCreateKey(engine::PlayerPrefs::DataFolder() / "store-receipt.key")) {
    platform::store::StorePurchasing::SetReceiptSigner(platform::store::ReceiptSigner::Signer(*key));
    settings.VerifyReceipt = platform::store::ReceiptSigner::Verifier(*key);
  }
  platform::store::StorePurchasing::LoadStoreProducts(std::filesystem::path(SeedFolder()).parent_path() / "store" /
                                                      "products.json");
  return settings;
}

const std::shared_ptr<platform::playfab::LocalServer>& StartupComposition::LocalBackend() { return Backend().server; }

void StartupComposition::RegisterBackend() {
  auto& slot = Backend();
  if (slot.server == nullptr) {
    slot.server =
        std::make_shared<platform::playfab::LocalServer>(slot.settings ? *slot.settings : DefaultBackendSettings());
    if (!slot.server->IsReady()) {
      engine::Debug::LogError("StartupComposition: the local backend cannot serve: " + slot.server->StartupProblem());
    }
  }
  PlayFabApi::SetClient(std::make_shared<platform::playfab::PlayFabClient>(slot.server));
  PlayFabCallManager::SetHpRestorationState(std::make_shared<BattleHpRestorationState>());
  MakeBackendAdapters(slot);
  Assets::InternalAssets::Scripts::TimedRewards::TimedRewardsManager::SetBackend(
      std::make_shared<CloudScriptTimedRewardsBackend>());

  PlayFabCloudScriptManager::SetFollowUps(std::make_shared<GameCloudScriptFollowUps>());

  LogInToPlayFabState::SetReceivers(std::make_shared<GameLogInReceivers>(slot.questsBackend));
}

void StartupComposition::RegisterApplicationInstallerScene() {
  const std::string name = Common::EnumName(ApplicationScenes::ApplicationInstaller);
  engine::SceneManager::RegisterScene(name, BuildApplicationInstallerScene,
                                      static_cast<int>(ApplicationScenes::ApplicationInstaller));
}

void StartupComposition::LoadFirstLevel() { CharacterCreation::CharacterCreationMenu::LoadFirstLevel(); }

} // namespace Marivel::Game
