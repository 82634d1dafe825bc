#include "game/tutorial/TutorialComposition.h"

#include "engine/core/Debug.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "hud/settings/LiveSettingsDialog.h"
#include "hud/tutorial/EventTutorialWindowView.h"
#include "hud/tutorial/TutorialManager.h"

namespace Marivel::Game {
namespace {

using Common::Container::ContainerManager;

class BattleTutorialsPort final : public IBattleTutorials {
public:
  ITutorialSteps* TutorialSteps() override { return ContainerManager::Find<Tutorial::TutorialManager>().get(); }

  std::shared_ptr<IEventTutorialDialog> OpenEventTutorialDialog(const EventTutorialDialogData& data) override {
    const auto dialogs = ContainerManager::Find<DialogManager>();
    if (dialogs == nullptr) {
      engine::Debug::LogWarning("TutorialComposition: no dialog manager; the event tutorial's window is not opened");
      return nullptr;
    }
    GUI::EventTutorialWindowView* window = dialogs->OpenEventTutorialWindowView<GUI::EventTutorialWindowView>(data);
    if (window == nullptr) {
      return nullptr;
    }
    // The scene owns the window; the battle's handle only lets it know which window it listens to
    // (it lets go when the window raises OnClosedEvent, before the window is destroyed).
    return std::shared_ptr<IEventTutorialDialog>(window, [](IEventTutorialDialog*) {});
  }
};

} // namespace

void TutorialComposition::RegisterTemplates() {
  GUI::EventTutorialWindowView::RegisterTemplate();
  GUI::LiveSettingsDialog::RegisterTemplate();
}

std::shared_ptr<IBattleTutorials> TutorialComposition::BattleTutorials() {
  return std::make_shared<BattleTutorialsPort>();
}

} // namespace Marivel::Game
