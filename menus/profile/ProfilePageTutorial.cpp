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
    // Only the first completion counts. Ending the connection destroys this handler, so what it
    // needs afterwards is copied out first.
    const auto manager = weak.lock();
    const bool followUp = completed == firstStep;
    const int next = followUpStep;
    completion.Disconnect();
    if (manager != nullptr && followUp) {
      manager->ShowTutorial(next);
    }
  });
}

} // namespace Marivel::MainMenu
