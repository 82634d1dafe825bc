#pragma once

#include "dancers/library/ICurrencyBar.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Marivel::GUI {
class TopBarView;
}

namespace Marivel::Game {

// The dance library's currency strip: the menus' top bar.
class TopBarCurrencies : public engine::Component, public GUI::DanceLibrary::ICurrencyBar {
public:
  void SetTopBar(GUI::TopBarView* bar) { topBar = bar; }
  void ShowCurrencies(const std::vector<ResourceType>& types) override;

private:
  engine::Ref<GUI::TopBarView> topBar;
};

} // namespace Marivel::Game
