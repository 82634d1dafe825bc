#include "menus/profile/ProfilePageTutorial.h"

#include "foundation/container/ContainerManager.h"
#include "hud/tutorial/TutorialManager.h"

namespace Marivel::MainMenu {

void ProfilePageTutorial::Run() {
  const auto tutorials = Common::Container::ContainerManager::Find<Tutorial::TutorialManager>();
  if (tutorials == nullptr || !tutorials->ShowTutorial(firstStep)) {
    return;
  }
  std::weak_ptr<Tutorial::TutorialManager> weak = tutorials;
  completion = tutorials->TutorialCompleted.Connect([this, weak](int completed) {
    // Only the first completion counts; the connection ends before the follow-up is shown.
    completion.Disconnect();
    if (const auto manager = weak.lock(); manager != nullptr && completed == firstStep) {
      manager->ShowTutorial(followUpStep);
    }
  });
}

} // namespace Marivel::MainMenu
