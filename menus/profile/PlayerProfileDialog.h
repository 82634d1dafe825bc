#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/tables/EventTypes.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "foundation/widgets/TabData.h"
#include "foundation/widgets/TabsView.h"
#include "menus/profile/ProgressBar.h"
#include "menus/topbar/IExperienceBarView.h"
#include "progression/attributes/Attributes.h"

#include <memory>
#include <string>
#include <vector>

namespace Marivel {
class PlayerAccount;
}

namespace Marivel::MainMenu {

// The player profile: an object of the menu scene's layout (not a dialog of the dialog manager)
// that the player bar shows with the local account and hides again. It holds the profile's tab
// pages, the player's level, four attribute rows and a close button; its full-screen overlay
// closes it too. The chat panel is put away while it is open.
class PlayerProfileDialog : public Common::GUI::BaseTargetViewer<std::shared_ptr<PlayerAccount>> {
public:
  // The name the layout's object has; the main menu finds the panel by it.
  static constexpr const char* OBJECT_NAME = "PlayerProfileDialog";
  // The template the menus instantiate the panel from (its pages need the game's tiles).
  static constexpr const char* TEMPLATE = "PlayerProfileDialog";
  static constexpr int CLOSE_TUTORIAL = 32;
  static constexpr int AFTER_CLOSE_TUTORIAL = 33;

  // The panel's scene object under `root` (stretched over it), with these tabs.
  static constexpr const char* TAB_BUTTON_TEMPLATE = "ProfileTabButton";
  // The caption toggle of a profile tab. Idempotent.
  static void RegisterTabButtonTemplate();
  // `experienceBar` places the level bar (none when empty).
  static PlayerProfileDialog* Build(engine::GameObject& root, std::vector<Scripts::GUI::Tabs::TabData> tabs,
                                    const GUI::ExperienceBarBuilder& experienceBar = {});

  void Show(const std::shared_ptr<PlayerAccount>& account) override;
  void Hide() override;

  void UpdateAttribute(EventTypes type, engine::Text* valueText, engine::Text* additionalText, ProgressBar* bar,
                       int additionalValue);
  void UpdateAllAttributes();
  void SetAdditionalAttributes(const Social::Attributes& increase);

  void SetCanBeClosed(bool value) { canBeClosed = value; }
  engine::Button* CloseButton() const { return closeButton.Get(); }
  engine::Button* Overlay() const { return overlay.Get(); }
  Scripts::GUI::Tabs::TabsView* Tabs() const { return tabsView.Get(); }
  engine::Text* LevelText() const { return levelText.Get(); }
  GUI::IExperienceBarView* ExperienceBar() const { return dynamic_cast<GUI::IExperienceBarView*>(experienceBar.Get()); }
  engine::Text* SkillValueText() const { return skillValueText.Get(); }
  engine::Text* AdditionalSkillValueText() const { return additionalSkillValueText.Get(); }
  ProgressBar* SkillProgressBar() const { return skillProgressBar.Get(); }
  ProgressBar* SpeedProgressBar() const { return speedProgressBar.Get(); }

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void OnCloseClicked();
  void ShowExperience();

  engine::Ref<engine::Text> skillValueText, additionalSkillValueText;
  engine::Ref<ProgressBar> skillProgressBar;
  engine::Ref<engine::Text> techniqueValueText, additionalTechniqueValueText;
  engine::Ref<ProgressBar> techniqueProgressBar;
  engine::Ref<engine::Text> enduranceValueText, additionalEnduranceValueText;
  engine::Ref<ProgressBar> enduranceProgressBar;
  engine::Ref<engine::Text> speedValueText, additionalSpeedValueText;
  engine::Ref<ProgressBar> speedProgressBar;
  engine::Ref<Scripts::GUI::Tabs::TabsView> tabsView;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Button> overlay;
  // The player's level and the experience within it.
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Component> experienceBar;
  bool canBeClosed = true;
};

} // namespace Marivel::MainMenu
