/*
 * Builds the daily rewards dialog and runs it while it is open. The template lays out the top bar,
 * the close button and the two tabs and stores references to them, which OnInitialize then wires
 * up, fills and places. It also leads a tutorial shared with the calendar tab: 138 starts on
 * opening, 139 follows if a reward can be collected, collecting completes 139 and shows 140, and
 * closing completes 140 and commits all three.
 */
#include "menus/dailyrewards/DailyRewardsPopup.h"

#include "engine/core/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/PopupLayout.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/dailyrewards/DailyRewardsTab.h"
#include "menus/market/EconomyLayout.h"
#include "menus/pending/PendingRewardsTab.h"

#include <chrono>

namespace Marivel {

using Localization::LocalizationManager;
namespace Tabs = Scripts::GUI::Tabs;

namespace {
// A month's name key is this and its number, 1 for January.
constexpr const char* MONTH_KEY_PREFIX = "MONTH_NAME_";

// The off sprite stays on the root as the toggle's target graphic, while the on sprite is a
// stretched child handed over as the checkmark object. That child takes no raycasts, so it does
// not get in the way of presses meant for the toggle.
void BuildTabButton(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({420.0f, 84.0f});
  auto* image = root.AddComponent<engine::Image>();
  image->SetSprite("Market/TabOff");
  image->SetType(engine::ImageType::Sliced);
  auto* toggle = root.AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(image);
  engine::RectTransform* check = PopupLayout::Stretched(root, "Checkmark");
  auto* on = check->gameObject()->AddComponent<engine::Image>();
  on->SetSprite("Market/TabOn");
  on->SetType(engine::ImageType::Sliced);
  on->SetRaycastTarget(false);
  engine::Text* label = PopupLayout::Label(root, "Title", {0.0f, 0.0f}, {390.0f, 70.0f}, 32.0f);
  auto* view = root.AddComponent<Tabs::TabButtonView>();
  view->SetHideOnAwake(false);
  view->SetToggle(toggle);
  view->SetText(label);
  view->SetCheckmarkObject(check->gameObject());
}
} // namespace

// The clock's time is floored to whole days because year_month_day is built from a day count. In
// December the month is 12, which gives the key MONTH_NAME_12.
std::string DailyRewardsPopup::CurrentMonthName() {
  const auto days = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  const unsigned month = static_cast<unsigned>(std::chrono::year_month_day(days).month());
  return LocalizationManager::GetLocalizedString(MONTH_KEY_PREFIX + std::to_string(month));
}

void DailyRewardsPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* view = root.AddComponent<DailyRewardsPopup>();
  PopupLayout::Overlay(root, engine::Color{0.03f, 0.01f, 0.08f, 0.85f});
  engine::GameObject& panel = *PopupLayout::Panel(root, {1860.0f, 1040.0f})->gameObject();
  view->topBar = CurrencyBar::Build(panel, {0.0f, 455.0f}, 1800.0f);
  view->closeButton = EconomyLayout::Button(panel, "CloseButton", {-790.0f, 455.0f}, {200.0f, 84.0f},
                                            "DAILY_REWARDS_CLOSE_BUTTON", 34.0f);
  engine::GameObject& tabs = *PopupLayout::Rect(panel, "TabsView", {0.0f, 0.0f}, {1800.0f, 1000.0f})->gameObject();
  auto* tabsView = tabs.AddComponent<Tabs::TabsView>();
  tabsView->SetHideOnAwake(false);
  engine::GameObject& buttons = *PopupLayout::Rect(tabs, "TabButtons", {0.0f, 340.0f}, {1800.0f, 90.0f})->gameObject();
  buttons.AddComponent<engine::ToggleGroup>();
  engine::GameObject& pages = *PopupLayout::Rect(tabs, "TabPages", {0.0f, 0.0f}, {1800.0f, 1000.0f})->gameObject();
  tabsView->SetTabButtonsContent(buttons.transform());
  tabsView->SetTabContentsContent(pages.transform());
  // No template object is passed, just the name under which RegisterTemplate registers
  // BuildTabButton.
  tabsView->SetTabButtonTemplate(nullptr, TAB_BUTTON_TEMPLATE);
  // The order matters: OnInitialize takes the last tab button for the calendar, both to retitle it
  // and to select it.
  tabsView->SetTabData({{"DAILY_REWARDS_PENDING_TAB", PendingRewardsTab::TEMPLATE},
                        {"DAILY_REWARDS_MONTH_REWARDS", DailyRewardsTab::TEMPLATE}});
  view->tabsView = tabsView;
}

// Registers the dialog together with the templates it refers to by name: the tab button and both
// pages. The dialog's own key is the dialog manager's path, a slash and the class name.
void DailyRewardsPopup::RegisterTemplate() {
  engine::TemplateRegistry::Register(TAB_BUTTON_TEMPLATE, BuildTabButton);
  DailyRewardsTab::RegisterTemplate();
  PendingRewardsTab::RegisterTemplate();
  engine::TemplateRegistry::Register(std::string(DialogManager::PATH) + "/" +
                                         DialogManager::DialogClassName<DailyRewardsPopup>(),
                                     [](engine::GameObject& root) { BuildTemplate(root); });
}

void DailyRewardsPopup::OnInitialize() {
  tutorials = Common::Container::ContainerManager::Find<Tutorial::TutorialManager>();
  // Listeners below capture this directly, so each one asks the watcher whether the dialog is
  // still alive before it touches a member.
  const auto watch = life.Watcher();
  if (engine::Button* close = closeButton.Get()) {
    close->OnClick().AddListener([this, watch] {
      if (watch.Alive()) Close();
    });
  }
  if (CurrencyBar* bar = topBar.Get()) {
    bar->SetTitle(LocalizationManager::GetLocalizedString("DAILY_REWARDS_SCENE_NAME"));
    bar->ShowCurrencies({ResourceType::SC, ResourceType::HC});
  }
  const std::string month = CurrentMonthName();
  if (Tabs::TabsView* tabs = tabsView.Get()) {
    tabs->Show(std::any{});
    const auto& buttons = tabs->TabButtons();
    // Centres the row with 460 units between button centres. Two buttons give -0.5 * 460 * 1 =
    // -230 for the first and 230 for the second. The size test keeps an empty list from wrapping
    // around in the unsigned subtraction.
    const float first = -0.5f * 460.0f * static_cast<float>(buttons.size() > 0 ? buttons.size() - 1 : 0);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      if (auto* rect = buttons[i]->gameObject()->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({first + 460.0f * static_cast<float>(i), 0.0f});
      }
    }
    if (!buttons.empty()) {
      // Replaces the calendar tab's title with one that carries the month's name. The name was
      // read once on opening, so a dialog left open past the end of the month keeps the old one.
      buttons.back()->SetTitle(LocalizationManager::GetFormatLocalizedString("DAILY_REWARDS_MONTH_REWARDS", {month}));
      tabs->SelectTab(static_cast<int>(buttons.size()) - 1);
    }
  }
  if (tutorials != nullptr && tutorials->ShowTutorial(138)) {
    // Serves one completion: the listener disconnects at the first event, whatever its id, and
    // goes on only if that id is 138.
    tutorialListener = tutorials->TutorialCompleted.Connect([this, watch](int id) {
      if (!watch.Alive()) return;
      tutorialListener.Disconnect();
      if (id != 138 || tutorials == nullptr) return;
      // "Tap Collect" over a reward already taken would hold the player with nothing to press:
      // the pair is offered again on a day there is one.
      if (CanCollectNow()) {
        tutorials->ShowTutorial(139);
      } else {
        tutorials->RevertTutorial(138);
      }
    });
  }
}

// Finds the calendar among the pages by its type, so it does not depend on tab order. The answer
// follows the collect button's state, so it is false while the backend's check is still pending,
// and also when there are no tabs or no calendar page.
bool DailyRewardsPopup::CanCollectNow() const {
  const Scripts::GUI::Tabs::TabsView* tabs = tabsView.Get();
  if (tabs == nullptr) return false;
  for (auto* page : tabs->TabContents()) {
    if (const auto* calendar = dynamic_cast<const DailyRewardsTab*>(page); calendar != nullptr) {
      return calendar->CanCollect();
    }
  }
  return false;
}

void DailyRewardsPopup::OnClose() {
  // Tutorial 140 is shown by the calendar tab after a collect press. If completing it here
  // succeeds, the whole chain is committed together; otherwise nothing is committed on closing.
  if (tutorials != nullptr && tutorials->CompleteTutorial(140, false)) {
    tutorials->CommitTutorialRange({138, 139, 140});
  }
}

void DailyRewardsPopup::OnDestroy() {
  tutorialListener.Disconnect();
  if (engine::Button* close = closeButton.Get()) close->OnClick().RemoveAllListeners();
}

} // namespace Marivel
