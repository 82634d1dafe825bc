#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/application/ApplicationSettings.h"
#include "foundation/dialogs/BaseDialog.h"
#include "foundation/tables/GameMode.h"
#include "menus/cheats/CheatsResourcesDialog.h"
#include "menus/cheats/CompleteLevelCheatsDialog.h"

#include <string>
#include <vector>

namespace Marivel {

class ClickPreventerPopup;

// The developers' panel (debug builds only; a release build closes it at once): the player's
// backend id and the game version, tutorial and debug switches, local mode unlocks, wiping the
// device's saved data, the debug backend's grants, level completions and balances.
class CheatsDialog : public BaseDialog {
public:
  static void RegisterTemplate();

  void UnlockGameMode(GameMode mode);
  void ShowLevelButtons();
  void CloseLevelsButtons();
  // "Disable …" while the setting is on, "Enable …" while it is off.
  void UpdateToggleTutorialButton();
  void UpdateToggleEventTutorialButton();
  void UpdateToggleMpDebugInfoButton();
  void UnlockAll(bool characters);

  engine::Button* FindButton(const std::string& name) const;
  std::string Label(const std::string& name) const;
  CheatsResourcesDialog* Resources() const { return resourcesDialog.Get(); }
  CompleteLevelCheatsDialog* Levels() const { return completeLevelDialog.Get(); }
  const std::vector<engine::Button*>& CompleteLevelButtons() const { return completeLevelButtons; }

protected:
  void OnInitialize() override;
  void Start() override;
  void OnDestroy() override;

private:
  static void BuildTemplate(engine::GameObject& root);
  void Wire(const std::string& name, std::function<void()> action);
  Application::ApplicationSettings Settings() const;
  void SetButtonCaption(const std::string& name, const std::string& text);
  void Clear();

  engine::Ref<engine::GameObject> mainButtons;
  engine::Ref<engine::GameObject> levelButtons;
  engine::Ref<engine::Text> playerIdText;
  engine::Ref<engine::Text> versionText;
  engine::Ref<CheatsResourcesDialog> resourcesDialog;
  engine::Ref<CompleteLevelCheatsDialog> completeLevelDialog;
  std::vector<engine::Button*> completeLevelButtons;
  engine::Ref<ClickPreventerPopup> clickPreventer;
  engine::LifeToken life;
};

} // namespace Marivel
