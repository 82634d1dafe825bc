#pragma once

#include "progression/common/ResourceType.h"

#include <vector>

namespace Marivel::GUI::DanceLibrary {

// The currency strip at the top of the library's screens; the menus' top bar fills it.
class ICurrencyBar {
public:
  virtual ~ICurrencyBar() = default;
  virtual void ShowCurrencies(const std::vector<ResourceType>& types) = 0;
};

} // namespace Marivel::GUI::DanceLibrary
