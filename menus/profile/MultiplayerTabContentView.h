/*
 * Declares the multiplayer page of the profile, whose template creates the labels and whose Show
 * fills them from an account passed as std::any.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/TabContentView.h"
#include "menus/profile/ProfilePageTutorial.h"

#include <any>

namespace Marivel::MainMenu {

// The multiplayer statistics the account holds: matches danced, won and the win rate.
class MultiplayerTabContentView : public Scripts::GUI::Tabs::TabContentView {
public:
  static constexpr const char* TEMPLATE = "MultiplayerTabContent";
  static void BuildTemplate(engine::GameObject& root);

  void Show(const std::any& value) override;
  void Hide() override;
  void TabSelected() override;

  engine::Text* DancesText() const { return dancesText.Get(); }
  engine::Text* WinsText() const { return winsText.Get(); }
  engine::Text* WinRate() const { return winRate.Get(); }

private:
  // Set by BuildTemplate; Show skips a label that is missing.
  engine::Ref<engine::Text> dancesText, winsText, winRate;
  // Show runs it and Hide stops it, so the two calls need to stay paired when either is changed.
  ProfilePageTutorial tutorial{31, 32};
};

} // namespace Marivel::MainMenu
