#pragma once

#include "foundation/container/IContainerItem.h"

namespace Marivel::Application {

// The loading curtain as the foundation and the backend see it; the main menu's loading view
// implements it and registers itself under this type when initialised.
class ISceneLoadingView : public Common::Container::IContainerItem {
public:
  // Binds to the UI camera, turns opaque, survives scene loads and registers itself.
  virtual void Init() = 0;
  // Shows the curtain for a piece of work of `steps` counted steps.
  virtual void Show(int steps) = 0;
  virtual void ReportActionCompleted() = 0;
  virtual void Hide() = 0;
  virtual bool IsShown() const = 0;
};

} // namespace Marivel::Application
