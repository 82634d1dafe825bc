#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/ui/ViewSpawner.h"
#include "foundation/widgets/LoadingIcon.h"

namespace Marivel::Multiplayer {

// The frame the leaderboard and the prize table share: a dimmed overlay that closes, a panel
// with the title and a close button, a scrolled list of spawned rows and a loading icon.
class ListPopupLayout {
public:
  struct Parts {
    engine::GameObject* body = nullptr;
    engine::Button* overlayButton = nullptr;
    engine::Button* closeButton = nullptr;
    Common::GUI::ViewSpawner* rows = nullptr;
    LoadingIcon* loadingIcon = nullptr;
  };

  ListPopupLayout() = delete;

  // Builds under `root`, which the caller made a dialog root (PopupLayout::Root) first.
  static Parts Build(engine::GameObject& root, const char* titleKey, const char* rowTemplate);
};

} // namespace Marivel::Multiplayer
