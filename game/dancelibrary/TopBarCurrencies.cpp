/*
 * Passes currency requests on to the top bar, and drops them while none is set.
 */
#include "game/dancelibrary/TopBarCurrencies.h"

#include "menus/topbar/TopBarView.h"

namespace Marivel::Game {

void TopBarCurrencies::ShowCurrencies(const std::vector<ResourceType>& types) {
  if (GUI::TopBarView* bar = topBar.Get()) {
    bar->ShowCurrencies(types);
  }
}

} // namespace Marivel::Game
