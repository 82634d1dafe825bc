#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/ui/BaseTargetViewer.h"
#include "foundation/widgets/TabButtonView.h"
#include "foundation/widgets/TabContentView.h"
#include "foundation/widgets/TabData.h"
#include "platform/rx/CompositeDisposable.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Marivel::Scripts::GUI::Tabs {

// A tab container: one caption toggle and one page per entry of its tab list, rebuilt on every
// Show; the pages receive this view's target. The copies come from the registered templates
// `tabButtonTemplateName` and each entry's `tabContentTemplate`.
class TabsView : public Common::GUI::BaseTargetViewer<std::any> {
public:
  using TutorialStepHook = std::function<void(int step)>;

  void SetTabButtonsContent(engine::Transform* value) { tabButtonsContent = value; }
  void SetTabContentsContent(engine::Transform* value) { tabContentsContent = value; }
  void SetTabButtonTemplate(TabButtonView* value, std::string templateName) {
    tabButtonTemplate = value;
    tabButtonTemplateName = std::move(templateName);
  }
  void SetTabData(std::vector<TabData> value) { tabData = std::move(value); }
  const std::vector<TabButtonView*>& TabButtons() const { return tabButtons; }
  const std::vector<TabContentView*>& TabContents() const { return tabContents; }
  int CurrentTabIndex() const { return currentTabIndex; }

  // Rebuilds every tab (ending the previous build's subscriptions first) and selects the first.
  void Show(const std::any& value) override;
  // -1 shows page 0 with every toggle off and without its selection hook.
  void SelectTab(int index);
  void Dispose();

  // The tutorial service completes its tab steps (26, 28, 30) through this; the tutorials layer
  // sets it, and without it nothing is asked.
  static void SetTutorialStepHook(TutorialStepHook hook);

protected:
  void OnDestroy() override;

private:
  engine::Ref<engine::Transform> tabButtonsContent;
  engine::Ref<engine::Transform> tabContentsContent;
  engine::Ref<TabButtonView> tabButtonTemplate;
  std::string tabButtonTemplateName;
  std::vector<TabData> tabData;
  std::vector<TabContentView*> tabContents;
  std::vector<TabButtonView*> tabButtons;
  std::unique_ptr<platform::rx::CompositeDisposable> disposables =
      std::make_unique<platform::rx::CompositeDisposable>();
  int currentTabIndex = 0;
};

} // namespace Marivel::Scripts::GUI::Tabs
