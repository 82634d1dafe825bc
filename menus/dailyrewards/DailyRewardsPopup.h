#pragma once

#include "engine/core/Connection.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "foundation/dialogs/BaseDialog.h"
#include "foundation/widgets/TabsView.h"
#include "menus/market/CurrencyBar.h"

#include <memory>
#include <string>

namespace Marivel {

namespace Tutorial {
class TutorialManager;
}

// The rewards dialog: the pending rewards first, then this month's daily calendar, which is the
// tab it opens on. Opened from the main menu (its daily-rewards button, or by itself when the
// start-up check finds a reward due).
class DailyRewardsPopup : public BaseDialog {
public:
  static constexpr const char* TAB_BUTTON_TEMPLATE = "Economy/TabButton";

  static void RegisterTemplate();
  // The month's name in the current language ("December", "Декабрь"), by the UTC clock.
  static std::string CurrentMonthName();

  Scripts::GUI::Tabs::TabsView* Tabs() const { return tabsView.Get(); }
  engine::Button* CloseButton() const { return closeButton.Get(); }

protected:
  void OnInitialize() override;
  void OnClose() override;
  void OnDestroy() override;

private:
  static void BuildTemplate(engine::GameObject& root);

  // Whether the calendar offers today's reward now.
  bool CanCollectNow() const;
  std::shared_ptr<Tutorial::TutorialManager> tutorials;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<CurrencyBar> topBar;
  engine::Ref<Scripts::GUI::Tabs::TabsView> tabsView;
  engine::Connection tutorialListener;
  engine::LifeToken life;
};

} // namespace Marivel
