#pragma once

#include <string>

namespace Marivel::Scripts::GUI::Tabs {

// One tab of a TabsView: its caption key and the template of its page.
struct TabData {
  std::string title;
  std::string tabContentTemplate;
};

} // namespace Marivel::Scripts::GUI::Tabs
