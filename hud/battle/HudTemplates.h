#pragma once

namespace Marivel::GUI {

// The battle HUD's templates: "BattleUI", the HUD root with its QTE, regular and game-end
// canvases and the in-battle widgets, wired into its BattleUIManager.
class HudTemplates {
public:
  static constexpr const char* BATTLE_UI = "BattleUI";

  HudTemplates() = delete;

  // Registers (or re-registers) every template of the battle HUD.
  static void RegisterBattleHudTemplates();
};

} // namespace Marivel::GUI
