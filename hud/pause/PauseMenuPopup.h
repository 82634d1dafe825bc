#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/common/Event.h"
#include "foundation/dialogs/BaseDialog.h"

namespace Marivel {

// The battle's pause menu: resume, restart and exit. Each button raises its event and closes the
// dialog. While the first levels' tutorials are still running, restart and exit stay locked.
// Opened by DialogManager::OpenPauseMenuPopup(unpause, restart, quit).
class PauseMenuPopup : public BaseDialog {
public:
  static void BuildTemplate(engine::GameObject& root);
  // Registers the template under "Dialogs/PauseMenuPopup". Idempotent.
  static void RegisterTemplate();

  Common::Event<>& OnUnpauseButtonClickedEvent() { return onUnpause; }
  Common::Event<>& OnRestartButtonClickedEvent() { return onRestart; }
  Common::Event<>& OnQuitButtonClickedEvent() { return onQuit; }

  // Not blocked: tutorials off, or steps 23, 60, 137 and 59 all completed (pending counts).
  static bool IsNotBlockedByTutorial();

  engine::Button* ResumeButton() const { return resumeButton.Get(); }
  engine::Button* RestartButton() const { return restartButton.Get(); }
  engine::Button* ExitButton() const { return exitButton.Get(); }

protected:
  void OnInitialize() override;
  void OnDestroy() override;

private:
  void Raise(Common::Event<>& event);

  Common::Event<> onUnpause;
  Common::Event<> onRestart;
  Common::Event<> onQuit;
  engine::Ref<engine::Button> resumeButton;
  engine::Ref<engine::Button> restartButton;
  engine::Ref<engine::Button> exitButton;
};

} // namespace Marivel
