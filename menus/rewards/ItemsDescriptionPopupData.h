#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Marivel {

// What the items description popup lists: catalog item ids under a title shown as it stands.
struct ItemsDescriptionPopupData {
  std::vector<std::string> ItemsIds;
  std::string Title;
  std::function<void()> OkClickAction;
};

} // namespace Marivel
