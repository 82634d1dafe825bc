/*
 * Connects the battle to the rest of the game by registering scene builders, view and effect
 * templates, a provider for dancer views and a set of port objects. Ports that need the running
 * battle or a dialog look it up in the container on each call and give a neutral answer when it is
 * absent. RegisterServices builds the set and stores it in GamePorts. FillPorts later hands that
 * set to the battle being installed, so RegisterServices has to run first.
 */
#include "game/battle/BattleComposition.h"

#include "battle/abilities/AbilityFX.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/TemplateRegistry.h"
#include "battle/hp/RestoreHPPopup.h"
#include "dancers/views/DancerViewTemplate.h"
#include "platform/avatar/RecipeLibrary.h"
#include "engine/assets/AssetProviders.h"

#include "backend/cloudscript/BattleBackend.h"
#include "backend/user/PlayFabAccountRefresh.h"
#include "battle/installer/BattleDeinstaller.h"
#include "battle/manager/BattleManager.h"
#include "battle/services/BattlePorts.h"
#include "dancers/camera/CameraManager.h"
#include "dancers/controllers/CharacterFactory.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/common/EnumNames.h"
#include "foundation/container/ContainerManager.h"
#include "game/battle/DanceScene.h"
#include "game/battle/GameInstallerScene.h"
#include "hud/battle/HudTemplates.h"
#include "hud/markers/MarkerTemplates.h"
#include "game/tutorial/TutorialComposition.h"
#include "hud/pause/PauseMenuPopup.h"
#include "foundation/dialogs/DialogManager.h"
#include "menus/levelup/LevelUpDialog.h"
#include "menus/market/MarketPopup.h"
#include "menus/rewards/PostMatchRewardsPopup.h"
#include "menus/rewards/ReceivedItemsPopup.h"
#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "engine/core/Debug.h"
#include "engine/core/ConnectionList.h"

#include <utility>

namespace Marivel::Game {
namespace {

using Application::ApplicationScenes;
using Common::Container::ContainerManager;

// Looks the battle up on every call instead of keeping a pointer, so a port made at start-up
// reaches whichever battle is registered now. The result is null when there is none, and each
// caller here tests for that.
std::shared_ptr<BattleManager> RunningBattle() { return ContainerManager::Find<BattleManager>(); }

// The rewards popup as the battle follows it: its closing and the end of its animations.
class RewardsPopupHandle : public IPostMatchRewardsPopup {
public:
  // The popup is used only to connect to its two events. No reference to it is kept, so the handle
  // neither owns the popup nor can call it later.
  explicit RewardsPopupHandle(PostMatchRewardsPopup& popup) {
    // The battle holds the handle; the dialog's events reach it only while it lives.
    connections.Add(popup.OnAnimationsFinishedEvent.Connect([this] { OnAnimationsFinishedEvent.Invoke(); }));
    connections.Add(popup.OnDialogClosedEvent().Connect([this] { OnClosedEvent.Invoke(); }));
  }

private:
  // Both handlers capture this, so the connections must end before the handle does. As a member of
  // the derived class, the list is destroyed before the base part with the events that the
  // handlers invoke.
  engine::ConnectionList connections;
};

// The dancers' side of the battle's ports: the dance controllers and the camera director.
class StagePort final : public IDancerFactory, public ICameraFactory {
public:
  std::shared_ptr<ICharacterController> CreateCharacterController(const std::shared_ptr<BasePlayer>& player,
                                                                  engine::GameObject* parent,
                                                                  QTEType qteType) override {
    return Dancers::CharacterFactory::Create(player, parent, qteType);
  }
  std::shared_ptr<ICameraManager> CreateCameraManager(const CameraManagerInfo& info) override {
    // Showtime camera moves follow the local player's dancer, the battle's first.
    return std::make_shared<Camera::CameraManager>(info, [] {
      // The battle is fetched when the camera manager asks, not when it is created, and is held
      // only for the length of the call. Capturing it instead would tie the battle's lifetime to
      // the camera manager's.
      const auto battle = RunningBattle();
      // The order of the tests matters: front() is undefined on an empty list, so empty() has to
      // be checked before it. Without a battle, a player or a controller the answer is that
      // Showtime is not active.
      if (battle == nullptr || battle->GetPlayers().empty() || battle->GetPlayers().front().Controller == nullptr) {
        return false;
      }
      return battle->GetPlayers().front().Controller->Model().ShowtimeIsActive;
    });
  }
};

// The menus' side: the rewards popup, the level-up dialog and the market.
class MenusPort final : public IBattleMenus {
public:
  std::shared_ptr<IPostMatchRewardsPopup> OpenPostMatchRewardsPopup(const std::vector<CardRewardData>& cards) override {
    const auto dialogs = ContainerManager::Find<DialogManager>();
    PostMatchRewardsPopup* popup = dialogs != nullptr ? dialogs->OpenPostMatchRewardsPopup(cards) : nullptr;
    // A null handle tells the battle that no popup opened, either because there is no dialog
    // manager or because it returned none. No event will then arrive, so the caller must not wait
    // for one.
    return popup != nullptr ? std::make_shared<RewardsPopupHandle>(*popup) : nullptr;
  }
  void SetLevelUpDialogSuppressed(bool suppressed) override {
    if (const auto dialog = ContainerManager::Find<MainMenu::LevelUpDialog>()) {
      dialog->SetIsSuppressed(suppressed);
    }
  }
  int LevelUpDialogLastShowLevel() const override {
    const auto dialog = ContainerManager::Find<MainMenu::LevelUpDialog>();
    // -1 stands for a dialog that is not registered, so it must stay distinct from any level the
    // dialog can report.
    return dialog != nullptr ? dialog->LastShowLevel() : -1;
  }
  // Holds one waiting action at a time, because a second call before the dialog hides overwrites
  // levelUpHidden and with it the first handler. A false result means nothing was connected and
  // the action will not run, so the caller has to carry on by itself.
  bool OnLevelUpDialogHiddenOnce(std::function<void()> action) override {
    const auto dialog = ContainerManager::Find<MainMenu::LevelUpDialog>();
    if (dialog == nullptr) {
      return false;
    }
    // A one-shot handler: its connection is dropped as it runs, and with the port.
    levelUpHidden = dialog->OnHideEvent.Connect([this, action = std::move(action)] {
      // The connection is moved to a local before the action runs. The action may call this method
      // again and store a new connection in levelUpHidden, and that one survives when the local
      // goes out of scope. Clearing the member after the action would drop the new one.
      const auto ending = std::move(levelUpHidden);
      if (action) {
        action();
      }
    });
    return true;
  }
  // The out-of-HP offer leads here; back in the market returns to the offer.
  bool OpenMarketPopup(std::function<void()> onBackButton) override {
    const auto dialogs = ContainerManager::Find<DialogManager>();
    MarketPopup* market = dialogs != nullptr ? dialogs->OpenMarketPopup(false) : nullptr;
    // False means the market did not open and the back handler was not attached, so the caller
    // still has to deal with the offer itself.
    if (market == nullptr) {
      return false;
    }
    // The callback is copied into the handler because the parameter is gone by the time the button
    // is clicked. An empty callback is allowed and makes the click do nothing here.
    market->OnBackButtonClickedEvent().Add([onBackButton] {
      if (onBackButton) {
        onBackButton();
      }
    });
    return true;
  }

private:
  engine::Connection levelUpHidden;
};

// The HUD's way back into the running battle: the registered battle manager and the tear-down.
class RunningBattlePort final : public IRunningBattle {
public:
  void OnBattleStarted() override {
    if (const auto battle = RunningBattle()) {
      battle->OnBattleStarted();
    }
  }
  void CheckForLevelUp() override {
    if (const auto battle = RunningBattle()) {
      battle->CheckForLevelUp();
    }
  }
  void DisposeBattleManager() override {
    if (const auto battle = RunningBattle()) {
      battle->Dispose();
    }
  }
  // Null stands for no running battle, so callers must test the level before they read it.
  std::shared_ptr<const GameLevel> StageInfo() override {
    const auto battle = RunningBattle();
    return battle != nullptr ? battle->StageInfo() : nullptr;
  }
  // Collects the views anew on each call, skipping empty controllers and controllers without a
  // view, so no entry is null. The pointers carry no ownership: use the list at once rather than
  // storing it. It is empty when no battle runs.
  std::vector<IEventView*> LiveEventViews() override {
    std::vector<IEventView*> views;
    if (const auto battle = RunningBattle()) {
      for (const auto& controller : battle->EventControllers()) {
        if (controller != nullptr && controller->View() != nullptr) {
          views.push_back(controller->View());
        }
      }
    }
    return views;
  }
  void Pause() override { BattleManager::Pause(); }
  void Unpause() override { BattleManager::Unpause(); }
  void DeinstallBattle() override { BattleDeinstaller::Run(); }
  bool IsHpRestorationSequenceActive() override { return BattleManager::IsHpRestorationSequenceActive(); }
  // Reports through done(started, outOfEnergy). A granted level gives CanStart as true, a refusal
  // for lack of energy gives (false, true), and a failed call gives (false, false), so the HUD can
  // tell an energy shortage from other failures.
  void StartStoryLevel(int levelId, std::function<void(bool, bool)> done) override {
    // The success and failure handlers share one callback through this pointer, so whichever
    // answers first uses it up for both.
    auto answered = std::make_shared<std::function<void(bool, bool)>>(std::move(done));
    PlayFabCloudScriptManager::StartStoryLevel(
        levelId, std::string(),
        [answered](const StartLevelResult& result) {
          // The exchange empties the shared callback before it is called. A second answer, even
          // one arriving while the callback runs, then finds nothing to call, and done runs at
          // most once. An empty done is skipped by the same test.
          if (auto callback = std::exchange(*answered, nullptr)) {
            callback(result.CanStart, result.ErrorCode == CanStartLevelError::NotEnoughEnergy);
          }
        },
        [answered](const auto&) {
          engine::Debug::LogWarning("BattleComposition: the next level could not be started on the backend");
          if (auto callback = std::exchange(*answered, nullptr)) {
            callback(false, false);
          }
        });
  }
};

// Takes both the scene's name and its build index from one enum value, so the two cannot drift
// apart. Changing the enum's order changes the index as well.
void RegisterScene(ApplicationScenes scene, engine::SceneManager::Builder builder) {
  engine::SceneManager::RegisterScene(Common::EnumName(scene), std::move(builder), static_cast<int>(scene));
}

} // namespace

void BattleComposition::Register() {
  RegisterServices();
  RegisterScenes();
  // The HUD root and the marker views the HUD's pools are made from.
  GUI::HudTemplates::RegisterBattleHudTemplates();
  MarkerTemplates::RegisterMarkerTemplates();
  RestoreHPPopup::RegisterTemplate();
  PauseMenuPopup::RegisterTemplate();
  PostMatchRewardsPopup::RegisterTemplate();
  ReceivedItemsPopup::RegisterTemplate();
  TutorialComposition::RegisterTemplates();
  RegisterDancerViews();
  RegisterAbilityEffects();
}

void BattleComposition::RegisterAbilityEffects() {
  // One short burst per ability kind, tinted with the kind's colour; the HUD pools five of each.
  struct Effect {
    const char* name;
    engine::Color color;
  };
  const Effect effects[] = {
      {"AbilityFX/Heal", engine::Color(0.49f, 0.99f, 0.54f, 1.0f)},
      {"AbilityFX/HPShield", engine::Color(0.45f, 0.75f, 1.0f, 1.0f)},
      {"AbilityFX/NotMiss", engine::Color(1.0f, 0.85f, 0.3f, 1.0f)},
      {"AbilityFX/Perfect", engine::Color(1.0f, 0.55f, 0.9f, 1.0f)},
      {"AbilityFX/ScoreMultiplier", engine::Color(1.0f, 0.7f, 0.25f, 1.0f)},
      {"AbilityFX/ComboMultiplier", engine::Color(0.7f, 0.5f, 1.0f, 1.0f)},
  };
  // The colour is copied out for the lambda to capture by value. The effects array is local to
  // this function, while the builder is kept by the registry and may run long after the array is
  // gone.
  for (const Effect& effect : effects) {
    const engine::Color color = effect.color;
    engine::TemplateRegistry::Register(effect.name, [color](engine::GameObject& root) {
      auto* particles = root.AddComponent<engine::ParticleSystem>();
      particles->Main().duration = ABILITY_EFFECT_SECONDS;
      particles->Main().startLifetime = ABILITY_EFFECT_SECONDS;
      particles->Main().loop = false;
      // Pooled effects are created before any ability fires, so they must stay still on creation.
      // AbilityFX receives the particle system below as the effect it controls.
      particles->Main().playOnAwake = false;
      particles->Main().startColor = color;
      root.AddComponent<AbilityFX>()->SetEffect(particles);
    });
  }
}

void BattleComposition::RegisterDancerViews() {
  // Every dancer of the catalog ("Dancers/Mira", ...) gets its own dressed view template under its
  // key; the catalog loads it at start-up and reads the dancer's race from it.
  Dancers::DancerViewTemplate::Register();
  CharacterInventoryItem::SetAvatarRaceReader([](const engine::Asset& viewTemplate) {
    // The asset's key is also the key of the dancer's recipe, which is why the provider below has
    // to fill it in. A key without recipe settings gives an empty race rather than an error.
    const auto* look = platform::avatar::RecipeLibrary::Settings(viewTemplate.key);
    return look != nullptr ? look->race : std::string();
  });
  engine::AssetProviders::Register(
      "DancerViews", engine::AssetProvider{[](std::string_view key) -> std::shared_ptr<const engine::Asset> {
                                             // Keys outside the dancers' prefix are declined with
                                             // null. "Dancers/Mira" passes and yields an asset
                                             // whose key and template name are both
                                             // "Dancers/Mira", while "AbilityFX/Heal" is turned
                                             // away here.
                                             if (!key.starts_with(DANCER_VIEW_PREFIX)) {
                                               return nullptr;
                                             }
                                             auto asset = std::make_shared<engine::Asset>();
                                             asset->kind = engine::AssetKind::Template;
                                             asset->key = std::string(key);
                                             // The template is registered on the first request for
                                             // a key and reused after that. A template already
                                             // registered under the same key is left as it is.
                                             if (!engine::TemplateRegistry::Has(key)) {
                                               Dancers::DancerViewTemplate::Register(asset->key);
                                             }
                                             asset->templateName = asset->key;
                                             return asset;
                                           },
                                           nullptr});
}

// Returns the one shared set by reference, so assigning to a member changes what later battles
// receive. The reset hook is registered once, on the first call, and puts every port back to its
// default when the statics are reset.
BattlePorts& BattleComposition::GamePorts() {
  static BattlePorts ports;
  static const bool registered = engine::StaticResets::Register("BattleComposition", [] { ports = {}; });
  (void)registered;
  return ports;
}

void BattleComposition::FillPorts() { BattlePorts::Set(GamePorts()); }

void BattleComposition::RegisterServices() {
  // The set is completed in a local and then assigned as a whole. Calling this again therefore
  // discards any port that was replaced in GamePorts since the last call.
  BattlePorts ports;
  auto stage = std::make_shared<StagePort>();
  // One object serves both ports, so the two pointers share ownership of the same StagePort.
  ports.Dancers = stage;
  ports.Cameras = stage;
  ports.Backend = std::make_shared<BattleBackend>();
  ports.AccountRefresh = std::make_shared<PlayFabAccountRefresh>();
  ports.Menus = std::make_shared<MenusPort>();
  ports.Tutorials = TutorialComposition::BattleTutorials();
  ports.RunningBattle = std::make_shared<RunningBattlePort>();
  GamePorts() = std::move(ports);
}

void BattleComposition::RegisterScenes() {
  RegisterScene(ApplicationScenes::GameInstaller, GameInstallerScene::Build);
  // The dance scenes the shipped levels name.
  for (const ApplicationScenes scene :
       {ApplicationScenes::HipHop, ApplicationScenes::GameScene1, ApplicationScenes::RockNRoll}) {
    // The three scenes share one builder, which tells them apart by the scene's name when it picks
    // the backdrop. A new dance scene needs an entry in this list and a picture that matches its
    // name.
    RegisterScene(scene, DanceScene::Build);
  }
}

} // namespace Marivel::Game
