#pragma once

namespace Marivel::Application::Install {

// The chat panel of the first scene as start-up sees it: Initialize keeps it across scene loads
// and registers it; Hide closes the persistent panel.
class IChatView {
public:
  virtual ~IChatView() = default;
  virtual void Initialize() = 0;
  virtual void Hide() = 0;
};

} // namespace Marivel::Application::Install
