#pragma once

#include <initializer_list>
#include <memory>

namespace Marivel::Tutorial {
class TutorialManager;
}

namespace Marivel::MainMenu {

// The step-tutorial calls of the level screens; each does nothing without a tutorial service.
class MenuTutorials {
public:
  MenuTutorials() = delete;

  static std::shared_ptr<Tutorial::TutorialManager> Manager();
  // Each request stands alone: the service shows at most the first that is due.
  static void Show(std::initializer_list<int> ids);
  static bool Show(int id);
  static void Complete(std::initializer_list<int> ids);
  static bool Complete(int id);
  // For a screen that goes away: the one of these steps on screen is taken off, not completed.
  static void Withdraw(std::initializer_list<int> ids);
  // Tutorials off, or every step completed (pending or committed).
  static bool BlockOver(std::initializer_list<int> ids);
  static bool IsCompleted(int id);
};

} // namespace Marivel::MainMenu
