/*
 * Builds the tabs from the tab list and keeps one page showing. Show tears down the old build,
 * then instantiates and subscribes the new one. Toggle listeners and direct calls both lead to
 * SelectTab, which brings toggles and pages in line with an index. `tabContents` and `tabButtons`
 * run in parallel: the same position means the same tab.
 */
#include "foundation/widgets/TabsView.h"

#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TemplateRegistry.h"
#include "foundation/localization/LocalizationManager.h"
#include "platform/rx/ActionDisposable.h"

namespace Marivel::Scripts::GUI::Tabs {

namespace {

// A function-local static is built on first use, and the reset that empties the hook is registered
// just once along with it.
TabsView::TutorialStepHook& Hook() {
  static TabsView::TutorialStepHook hook;
  static const bool registered = engine::StaticResets::Register("TabsView.TutorialStepHook", [] { hook = nullptr; });
  (void)registered;
  return hook;
}

} // namespace

void TabsView::SetTutorialStepHook(TutorialStepHook hook) { Hook() = std::move(hook); }

void TabsView::Show(const std::any& value) {
  BaseTargetViewer::Show(value);
  if (tabButtonTemplate) {
    tabButtonTemplate->gameObject()->SetActive(true);
  }
  // The previous build's toggles are about to go: end their subscriptions first.
  Dispose();
  disposables = std::make_unique<platform::rx::CompositeDisposable>();
  for (TabContentView* page : tabContents) {
    engine::Object::Destroy(page->gameObject());
  }
  for (TabButtonView* button : tabButtons) {
    engine::Object::Destroy(button->gameObject());
  }
  // SelectTab walks both lists and can run during the loop below, so no pointer to a destroyed
  // object may stay in them.
  tabContents.clear();
  tabButtons.clear();

  engine::Transform* pagesParent = tabContentsContent ? tabContentsContent.Get() : transform();
  engine::Transform* buttonsParent = tabButtonsContent ? tabButtonsContent.Get() : transform();
  for (const TabData& entry : tabData) {
    std::string title = Localization::LocalizationManager::GetLocalizedString(entry.title);
    auto* page =
        engine::TemplateRegistry::Instantiate<TabContentView>(entry.tabContentTemplate, pagesParent->gameObject());
    auto* button =
        engine::TemplateRegistry::Instantiate<TabButtonView>(tabButtonTemplateName, buttonsParent->gameObject());
    // A tab needs both halves, or the two lists would fall out of step; whichever half was made is
    // destroyed again.
    if (page == nullptr || button == nullptr) {
      engine::Debug::LogError("TabsView: tab '" + entry.title + "' has no page or button template; it is left out",
                              this);
      if (page != nullptr) engine::Object::Destroy(page->gameObject());
      if (button != nullptr) engine::Object::Destroy(button->gameObject());
      continue;
    }
    page->gameObject()->SetName(title + "TabContent");
    tabContents.push_back(page);
    button->SetTitle(title);
    button->gameObject()->SetName(title + "TabButton");
    // Counts built tabs, not entries: if the second of three is left out, the third gets position
    // 1.
    int position = static_cast<int>(tabContents.size()) - 1;
    if (engine::Toggle* toggle = button->Toggle()) {
      // The disposable may run after the toggle is gone, so it holds a checked reference, not the
      // raw pointer.
      engine::Ref<engine::Toggle> held(toggle);
      int id = toggle->OnValueChanged().AddListener([this, position](bool isOn) {
        if (isOn) SelectTab(position);
      });
      disposables->Add(std::make_shared<platform::rx::ActionDisposable>([held, id] {
        if (held) held->OnValueChanged().RemoveListener(id);
      }));
      // The subscription reports the toggle's state at once, as the toggle stream does.
      if (toggle->IsOn()) {
        SelectTab(position);
      }
    }
    tabButtons.push_back(button);
  }
  if (tabButtonTemplate) {
    tabButtonTemplate->gameObject()->SetActive(false);
  }
  if (!tabContents.empty()) {
    // Starts from all toggles off with page 0 showing; the loop at the end then turns the first
    // toggle on.
    SelectTab(-1);
    tabButtons.front()->OnValueChanged(true);
  }
  for (std::size_t i = 0; i < tabButtons.size(); ++i) {
    if (engine::Toggle* toggle = tabButtons[i]->Toggle()) {
      toggle->SetIsOn(i == 0);
    }
  }
}

void TabsView::SelectTab(int index) {
  if (const TutorialStepHook& hook = Hook()) {
    for (int step : {26, 28, 30}) {
      engine::SafeInvoke("TabsView tutorial step", hook, step);
    }
  }
  // An index past the last tab is kept as it is: all toggles go off, all pages hide and none is
  // shown.
  currentTabIndex = index > 0 ? index : 0;
  for (std::size_t i = 0; i < tabButtons.size(); ++i) {
    if (engine::Toggle* toggle = tabButtons[i]->Toggle()) {
      toggle->SetIsOn(static_cast<int>(i) == index);
    }
  }
  // The chosen page is hidden too, so selecting the current tab again hides and reshows it.
  for (TabContentView* page : tabContents) {
    page->Hide();
  }
  if (currentTabIndex < static_cast<int>(tabContents.size())) {
    tabContents[currentTabIndex]->Show(target);
    if (index >= 0) {
      tabContents[currentTabIndex]->TabSelected();
    }
  }
}

void TabsView::Dispose() {
  if (disposables != nullptr) {
    disposables->Dispose();
  }
}

void TabsView::OnDestroy() { Dispose(); }

} // namespace Marivel::Scripts::GUI::Tabs
