/*
 * Tests a tab view that builds a button and a page per data entry and keeps one page shown.
 * Templates registered by name supply the objects, and Show creates them, hands its argument to
 * the pages and selects the first tab. After that a toggle switched on, or SelectTab, moves the
 * selection. A second Show replaces the whole set, and the replaced objects remain until the frame
 * ends, so that test checks both before and after a frame.
 */
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/widgets/TabsView.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

namespace {

using namespace Marivel::Scripts::GUI::Tabs;
using engine::HeadlessDriver;

// Counts how often a page is told of its selection, so a doubled or missing call shows up.
class CountingPage : public TabContentView {
public:
  void TabSelected() override { ++selected; }
  int selected = 0;
};

class TabsViewTest : public testing::Test {
protected:
  void SetUp() override {
    engine::TemplateRegistry::Register("Page", [](engine::GameObject& root) { root.AddComponent<CountingPage>(); });
    engine::TemplateRegistry::Register("TabButton", [](engine::GameObject& root) {
      auto* button = root.AddComponent<TabButtonView>();
      button->SetToggle(root.AddComponent<engine::Toggle>());
      button->SetText(engine::GameObject::Create("Caption", &root)->AddComponent<engine::Text>());
    });
    engine::GameObject* root = engine::GameObject::Create("Profile");
    view = root->AddComponent<TabsView>();
    view->SetTabButtonsContent(engine::GameObject::Create("Buttons", root)->transform());
    view->SetTabContentsContent(engine::GameObject::Create("Pages", root)->transform());
    // The template button hangs under the root, not under "Buttons", so it does not add to the
    // child counts checked later.
    view->SetTabButtonTemplate(engine::TemplateRegistry::Instantiate<TabButtonView>("TabButton", root), "TabButton");
    view->SetTabData({{"PROFILE", "Page"}, {"CHARACTERS", "Page"}, {"STATS", "Page"}});
  }
  // Valid after Show, which fills the list; the cast gives null if the page is of another type.
  CountingPage* Page(int i) const { return dynamic_cast<CountingPage*>(view->TabContents()[i]); }
  TabsView* view = nullptr;
};

TEST_F(TabsViewTest, ShowBuildsNamedTabsAndSelectsTheFirstOnce) {
  view->Show(std::any(std::string("player")));
  ASSERT_EQ(view->TabContents().size(), 3u);
  // Object names are the tab's title followed by a fixed suffix.
  EXPECT_EQ(view->TabContents()[1]->gameObject()->GetName(), "CHARACTERSTabContent");
  EXPECT_EQ(view->TabButtons()[2]->gameObject()->GetName(), "STATSTabButton");
  EXPECT_EQ(view->TabButtons()[2]->Title(), "STATS");
  // Building the tabs and switching on the first toggle must together notify the page once, not
  // twice.
  EXPECT_EQ(Page(0)->selected, 1);
  EXPECT_EQ(Page(1)->selected, 0);
  EXPECT_TRUE(Page(0)->IsShown());
  EXPECT_FALSE(Page(1)->IsShown());
  EXPECT_EQ(std::any_cast<std::string>(Page(0)->Target()), "player");
}

TEST_F(TabsViewTest, SwitchingTabsShowsOnePageAndMinusOneSelectsNothing) {
  view->Show(std::any(7));
  // Switching the toggle on is what a click does; the view then turns off the first button and its
  // page.
  view->TabButtons()[2]->Toggle()->SetIsOn(true);
  EXPECT_EQ(view->CurrentTabIndex(), 2);
  EXPECT_FALSE(view->TabButtons()[0]->Toggle()->IsOn());
  EXPECT_TRUE(Page(2)->IsShown());
  EXPECT_FALSE(Page(0)->IsShown());
  EXPECT_EQ(Page(2)->selected, 1);
  EXPECT_EQ(std::any_cast<int>(Page(2)->Target()), 7);

  // -1 falls back to page 0 with every toggle off. The page is shown again, yet its count stays at
  // 1, so this path skips the notification.
  view->SelectTab(-1);
  EXPECT_EQ(view->CurrentTabIndex(), 0);
  EXPECT_TRUE(Page(0)->IsShown());
  EXPECT_EQ(Page(0)->selected, 1);
  for (TabButtonView* button : view->TabButtons()) EXPECT_FALSE(button->Toggle()->IsOn());
}

TEST_F(TabsViewTest, ARebuildEndsThePreviousToggleSubscriptions) {
  view->Show(std::any(1));
  // Taken before the second Show, which replaces the buttons in the list.
  TabButtonView* oldButton = view->TabButtons()[1];
  view->Show(std::any(2));
  CountingPage* newSecond = Page(1);
  // The old toggle still exists until the end of the frame; it must not select anything now.
  oldButton->Toggle()->SetIsOn(true);
  EXPECT_EQ(view->CurrentTabIndex(), 0);
  EXPECT_EQ(newSecond->selected, 0);
  // Lets the pending destruction finish; without it the old three would still be counted beside
  // the new three.
  HeadlessDriver::Frames(1);
  EXPECT_EQ(view->gameObject()->FindChild("Pages")->ChildCount(), 3);
  EXPECT_EQ(view->gameObject()->FindChild("Buttons")->ChildCount(), 3);
}

} // namespace
