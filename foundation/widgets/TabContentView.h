#pragma once

#include "foundation/ui/BaseTargetViewer.h"

#include <any>

namespace Marivel::Scripts::GUI::Tabs {

// A page of a TabsView; it receives the view's target on every selection.
class TabContentView : public Common::GUI::BaseTargetViewer<std::any> {
public:
  // Called when its tab becomes the selected one.
  virtual void TabSelected() = 0;
};

} // namespace Marivel::Scripts::GUI::Tabs
