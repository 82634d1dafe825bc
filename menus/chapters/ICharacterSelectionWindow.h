#pragma once

#include "foundation/common/Event.h"
#include "progression/catalog/BuffInventoryItem.h"
#include "progression/dancers/Character.h"

#include <memory>
#include <string>
#include <vector>

namespace Marivel::MainMenu {

// The team selection window as the battle hosts of the menus see it. The window itself lives in
// the character menu, above the menus; the game composition hands each host its window.
class ICharacterSelectionWindow {
public:
  using Buffs = std::vector<std::shared_ptr<BuffInventoryItem>>;
  // Instance ids of the chosen dancers in choice order, the chosen boosters, the friend's backend
  // id (empty without help) and the friend's dancer (null without help).
  using StartEvent = Common::Event<std::vector<std::string>, Buffs, std::string, std::shared_ptr<Character>>;

  virtual ~ICharacterSelectionWindow() = default;
  // Rebuilds the window from the account; the host sets SelectedStageId and CurrentGameMode first.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsShown() const = 0;
  virtual StartEvent& OnStartButtonClickedEvent() = 0;
  // Raised after the window has hidden itself.
  virtual Common::Event<>& OnBackButtonClickedEvent() = 0;
};

} // namespace Marivel::MainMenu
