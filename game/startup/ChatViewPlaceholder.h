#pragma once

#include "engine/core/Component.h"
#include "foundation/application/install/IChatView.h"

namespace Marivel::Game {

// Stands where the first scene's chat panel goes until the multiplayer chat lands: it keeps its
// object across scene loads, as the panel will, and shows nothing.
class ChatViewPlaceholder : public engine::Component, public Application::Install::IChatView {
public:
  void Initialize() override;
  void Hide() override;
};

} // namespace Marivel::Game
