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
#include "battle/services/BattleServices.h"
#include "dancers/camera/CameraManager.h"
#include "dancers/controllers/CharacterFactory.h"
#include "engine/core/SceneManager.h"
#include "foundation/application/ApplicationScenes.h"
#include "foundation/common/EnumNames.h"
#include "foundation/container/ContainerManager.h"
#include "game/battle/DanceScene.h"
#include "game/battle/GameInstallerScene.h"
#include "hud/battle/BattleHudLinks.h"
#include "hud/battle/HudTemplates.h"
#include "hud/markers/MarkerTemplates.h"
#include "hud/tutorial/TutorialManager.h"
#include "hud/pause/PauseMenuPopup.h"
#include "battle/manager/BattleDialogs.h"
#include "foundation/dialogs/DialogManager.h"
#include "menus/levelup/LevelUpDialog.h"
#include "menus/rewards/PostMatchRewardsPopup.h"
#include "menus/rewards/ReceivedItemsPopup.h"
#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "engine/core/Debug.h"

#include <utility>

namespace Marivel::Game {
namespace {

using Application::ApplicationScenes;
using Common::Container::ContainerManager;

std::shared_ptr<MainMenu::LevelUpDialog> LevelUps() {
  return ContainerManager::Contains<MainMenu::LevelUpDialog>() ? ContainerManager::Get<MainMenu::LevelUpDialog>() : nullptr;
}

// The rewards popup as the battle follows it: its closing and the end of its animations.
class RewardsPopupHandle : public IPostMatchRewardsPopup {
public:
  explicit RewardsPopupHandle(PostMatchRewardsPopup& popup) {
    // The battle holds the handle; the dialog's events reach it only while it lives.
    std::weak_ptr<bool> weak = alive;
    popup.OnAnimationsFinishedEvent.Add([this, weak] {
      if (!weak.expired()) {
        OnAnimationsFinishedEvent.Invoke();
      }
    });
    popup.OnDialogClosedEvent().Add([this, weak] {
      if (!weak.expired()) {
        OnClosedEvent.Invoke();
      }
    });
  }

private:
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

std::shared_ptr<IPostMatchRewardsPopup> OpenRewardsPopup(const std::vector<CardRewardData>& cards) {
  if (!ContainerManager::Contains<DialogManager>()) {
    return nullptr;
  }
  PostMatchRewardsPopup* popup = ContainerManager::Get<DialogManager>()->OpenPostMatchRewardsPopup(cards);
  return popup != nullptr ? std::make_shared<RewardsPopupHandle>(*popup) : nullptr;
}

std::shared_ptr<BattleManager> RunningBattle() {
  return ContainerManager::Contains<BattleManager>() ? ContainerManager::Get<BattleManager>() : nullptr;
}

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
  for (const Effect& effect : effects) {
    const engine::Color color = effect.color;
    engine::TemplateRegistry::Register(effect.name, [color](engine::GameObject& root) {
      auto* particles = root.AddComponent<engine::ParticleSystem>();
      particles->Main().duration = ABILITY_EFFECT_SECONDS;
      particles->Main().startLifetime = ABILITY_EFFECT_SECONDS;
      particles->Main().loop = false;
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
    const auto* look = platform::avatar::RecipeLibrary::Settings(viewTemplate.key);
    return look != nullptr ? look->race : std::string();
  });
  engine::AssetProviders::Register(
      "DancerViews", engine::AssetProvider{[](std::string_view key) -> std::shared_ptr<const engine::Asset> {
                                             if (!key.starts_with(DANCER_VIEW_PREFIX)) {
                                               return nullptr;
                                             }
                                             auto asset = std::make_shared<engine::Asset>();
                                             asset->kind = engine::AssetKind::Template;
                                             asset->key = std::string(key);
                                             if (!engine::TemplateRegistry::Has(key)) {
                                               Dancers::DancerViewTemplate::Register(asset->key);
                                             }
                                             asset->templateName = asset->key;
                                             return asset;
                                           },
                                           nullptr});
}

void BattleComposition::RegisterServices() {
  auto& hooks = BattleServices::Get();
  hooks.CreateCharacterController = &Dancers::CharacterFactory::Create;
  hooks.CreateCameraManager = [](const CameraManagerInfo& info) -> std::shared_ptr<ICameraManager> {
    // Showtime camera moves follow the local player's dancer, the battle's first.
    return std::make_shared<Camera::CameraManager>(info, [] {
      const auto battle = RunningBattle();
      if (battle == nullptr || battle->GetPlayers().empty() || battle->GetPlayers().front().Controller == nullptr) {
        return false;
      }
      return battle->GetPlayers().front().Controller->Model().ShowtimeIsActive;
    });
  };
  hooks.Backend = [] { return std::make_shared<BattleBackend>(); };
  hooks.AccountRefresh = [] { return std::make_shared<PlayFabAccountRefresh>(); };
  hooks.SetLevelUpDialogSuppressed = [](bool suppressed) {
    if (const auto dialog = LevelUps()) {
      dialog->SetIsSuppressed(suppressed);
    }
  };
  hooks.LevelUpDialogLastShowLevel = [] {
    const auto dialog = LevelUps();
    return dialog != nullptr ? dialog->LastShowLevel() : -1;
  };
  hooks.OnLevelUpDialogHiddenOnce = [](std::function<void()> action) {
    const auto dialog = LevelUps();
    if (dialog == nullptr) {
      return false;
    }
    auto token = std::make_shared<int>(0);
    std::weak_ptr<MainMenu::LevelUpDialog> weak = dialog;
    *token = dialog->OnHideEvent.Add([weak, token, action = std::move(action)] {
      if (const auto shown = weak.lock()) {
        shown->OnHideEvent.Remove(*token);
      }
      if (action) {
        action();
      }
    });
    return true;
  };
  BattleDialogs::Hooks dialogs = BattleDialogs::Get();
  dialogs.OpenPostMatchRewardsPopup = &OpenRewardsPopup;
  BattleDialogs::Set(std::move(dialogs));
  hooks.TutorialSteps = []() -> ITutorialSteps* {
    return ContainerManager::Contains<Tutorial::TutorialManager>() ? ContainerManager::Get<Tutorial::TutorialManager>().get()
                                                                   : nullptr;
  };

  GUI::BattleHudLinks::Links links;
  links.OnBattleStarted = [] {
    if (const auto battle = RunningBattle()) {
      battle->OnBattleStarted();
    }
  };
  links.CheckForLevelUp = [] {
    if (const auto battle = RunningBattle()) {
      battle->CheckForLevelUp();
    }
  };
  links.DisposeBattleManager = [] {
    if (const auto battle = RunningBattle()) {
      battle->Dispose();
    }
  };
  links.StageInfo = []() -> std::shared_ptr<const GameLevel> {
    const auto battle = RunningBattle();
    return battle != nullptr ? battle->StageInfo() : nullptr;
  };
  links.LiveEventViews = [] {
    std::vector<IEventView*> views;
    if (const auto battle = RunningBattle()) {
      for (const auto& controller : battle->EventControllers()) {
        if (controller != nullptr && controller->View() != nullptr) {
          views.push_back(controller->View());
        }
      }
    }
    return views;
  };
  links.Unpause = [] { BattleManager::Unpause(); };
  links.DeinstallBattle = [] { BattleDeinstaller::Run(); };
  links.Pause = [] { BattleManager::Pause(); };
  links.IsHpRestorationSequenceActive = [] { return BattleManager::IsHpRestorationSequenceActive(); };
  links.StartStoryLevel = [](int levelId, std::function<void(bool, bool)> done) {
    auto answered = std::make_shared<std::function<void(bool, bool)>>(std::move(done));
    PlayFabCloudScriptManager::StartStoryLevel(
        levelId, std::string(),
        [answered](const StartLevelResult& result) {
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
  };
  GUI::BattleHudLinks::Set(std::move(links));
}

void BattleComposition::RegisterScenes() {
  RegisterScene(ApplicationScenes::GameInstaller, GameInstallerScene::Build);
  // The dance scenes the shipped levels name.
  for (const ApplicationScenes scene : {ApplicationScenes::HipHop, ApplicationScenes::GameScene1, ApplicationScenes::RockNRoll}) {
    RegisterScene(scene, DanceScene::Build);
  }
}

} // namespace Marivel::Game
