#pragma once

#include "foundation/container/IContainerItem.h"

#include <typeindex>

namespace Marivel::MainMenu {

// The persistent chat panel as the menus see it. Show brings it back only when the player's
// global-chat setting allows; Hide puts it away. The chat panel registers itself under this type.
class IChatPanel : public Common::Container::IContainerItem {
public:
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Whether the panel is up on the screen now.
  virtual bool IsShown() const = 0;
  std::type_index ItemType() const override { return typeid(IChatPanel); }
};

} // namespace Marivel::MainMenu
