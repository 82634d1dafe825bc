#pragma once

#include "battle/model/ICharacterController.h"
#include "battle/services/CameraManagerInfo.h"
#include "battle/services/IAccountRefresh.h"
#include "battle/services/IBattleBackend.h"
#include "battle/services/ICameraManager.h"
#include "battle/services/ITutorialSteps.h"
#include "foundation/tables/QTEType.h"
#include "progression/players/BasePlayer.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
}

namespace Marivel {

// Where the battle finds what the layers above it make: dancers and their controllers, the
// camera director, the backend calls, the step tutorials and the level-up dialog. The game
// composition fills the hooks once at start-up; tests fill what they need. An empty hook answers
// a sane value (null, nothing) and the caller logs and goes on.
class BattleServices {
public:
  struct Hooks {
    // The dance controller of a player, one dancer view per current dancer, under `parent`.
    std::function<std::shared_ptr<ICharacterController>(const std::shared_ptr<BasePlayer>& player,
                                                        engine::GameObject* parent, QTEType qteType)>
        CreateCharacterController;
    std::function<std::shared_ptr<ICameraManager>(const CameraManagerInfo& info)> CreateCameraManager;
    std::function<std::shared_ptr<IBattleBackend>()> Backend;
    std::function<std::shared_ptr<IAccountRefresh>()> AccountRefresh;
    std::function<ITutorialSteps*()> TutorialSteps;
    // The level-up dialog of the menus: held back while the rewards popup animates.
    std::function<void(bool suppressed)> SetLevelUpDialogSuppressed;
    // The experience level the dialog has shown last; -1 when it never showed.
    std::function<int()> LevelUpDialogLastShowLevel;
    // Runs `action` once when the level-up dialog hides next; false when there is no dialog.
    std::function<bool(std::function<void()> action)> OnLevelUpDialogHiddenOnce;
    // Opens the menus' market popup without its home button; `onBackButton` runs when its back
    // button is pressed. False when no market can open.
    std::function<bool(std::function<void()> onBackButton)> OpenMarketPopup;
  };

  BattleServices() = delete;

  static Hooks& Get();
  static void Set(Hooks hooks);

  // Convenience lookups that answer null when the hook is empty.
  static std::shared_ptr<ICharacterController> CreateCharacterController(const std::shared_ptr<BasePlayer>& player,
                                                                         engine::GameObject* parent, QTEType qteType);
  static std::shared_ptr<ICameraManager> CreateCameraManager(const CameraManagerInfo& info);
  static std::shared_ptr<IBattleBackend> Backend();
  static std::shared_ptr<IAccountRefresh> AccountRefresh();
  static ITutorialSteps* TutorialSteps();
  static bool OpenMarketPopup(std::function<void()> onBackButton);
};

} // namespace Marivel
