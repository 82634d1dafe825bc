/*
 * Forwards step ids to the TutorialManager, which is looked up in the container at call time and
 * not kept here; without one, requests are dropped and questions get a fixed answer.
 */
#include "menus/chapters/MenuTutorials.h"

#include "foundation/container/ContainerManager.h"
#include "hud/tutorial/TutorialManager.h"

namespace Marivel::MainMenu {

std::shared_ptr<Tutorial::TutorialManager> MenuTutorials::Manager() {
  return Common::Container::ContainerManager::Find<Tutorial::TutorialManager>();
}

void MenuTutorials::Show(std::initializer_list<int> ids) {
  // Results are ignored, so a refused step does not stop the later ones from being requested.
  for (int id : ids) {
    Show(id);
  }
}

bool MenuTutorials::Show(int id) {
  const auto manager = Manager();
  return manager != nullptr && manager->ShowTutorial(id);
}

void MenuTutorials::Complete(std::initializer_list<int> ids) {
  for (int id : ids) {
    Complete(id);
  }
}

bool MenuTutorials::Complete(int id) {
  const auto manager = Manager();
  return manager != nullptr && manager->CompleteTutorial(id);
}

void MenuTutorials::Withdraw(std::initializer_list<int> ids) {
  if (const auto manager = Manager()) {
    for (int id : ids) {
      manager->WithdrawTutorial(id);
    }
  }
}

bool MenuTutorials::BlockOver(std::initializer_list<int> ids) {
  if (!Tutorial::TutorialManager::TutorialEnabled()) {
    return true;
  }
  const auto manager = Manager();
  // A missing service counts as over, otherwise a screen waiting for the block would stay locked;
  // IsCompleted answers false in the same case.
  if (manager == nullptr) {
    return true;
  }
  for (int id : ids) {
    if (!manager->IsCompleted(id)) {
      return false;
    }
  }
  return true;
}

bool MenuTutorials::IsCompleted(int id) {
  const auto manager = Manager();
  return manager != nullptr && manager->IsCompleted(id);
}

} // namespace Marivel::MainMenu
