#pragma once

#include "engine/core/GameObject.h"

namespace Marivel::GUI {
class TopBarView;
}

namespace Marivel::Game {

// The top bar every menu screen and full-screen dialog carries: the player bar on the left, the
// title in the middle, the currencies and energies on the right.
class TopBarLayout {
public:
  static constexpr const char* CURRENCY_VIEW = "Menus/CurrencyView";
  static constexpr const char* ENERGY_VIEW = "Menus/EnergyView";
  static constexpr float HEIGHT = 150.0f;

  TopBarLayout() = delete;
  static void RegisterTemplates();
  static GUI::TopBarView* Build(engine::GameObject& parent);
};

} // namespace Marivel::Game
