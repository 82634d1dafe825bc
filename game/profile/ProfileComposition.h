#pragma once

#include "engine/core/GameObject.h"

#include <memory>

namespace Marivel {
class PlayerAccount;
}

namespace Marivel::MainMenu {
class PlayerProfileDialog;
}

namespace Marivel::Game {

// Wires the player profile into the game: the panel's template ("PlayerProfileDialog") with its
// five tab pages, the dancer and booster tiles the pages show, and the picture picker dialog.
// Call once at start-up; calling again changes nothing.
class ProfileComposition {
public:
  ProfileComposition() = delete;

  static void Register();
  // The panel under `canvas`: the one there already (found by its object name) or a new one from
  // the template, hidden. Null (logged) when the template is missing.
  static MainMenu::PlayerProfileDialog* PanelUnder(engine::GameObject& canvas);
  // Shows the profile for the account, or hides it when it is open: what the player bar's press does.
  static MainMenu::PlayerProfileDialog* Toggle(engine::GameObject& canvas,
                                               const std::shared_ptr<PlayerAccount>& account);
};

} // namespace Marivel::Game
