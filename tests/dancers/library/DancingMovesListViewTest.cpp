/*
 * Checks the list of dancing moves and the info page that its items open. The fixture wires a real
 * list, page, preview and spawner together from bare objects, with a fake currency bar that
 * records requests. Tests show the moves, click by invoking the buttons' events, and then look at
 * the spawned items, the page's texts and the preview's transparency. The list listens to the
 * page's back button only while it is shown, which the last test relies on.
 */
#include "dancers/library/DancingMovesListView.h"

#include "dancers/library/AnimationScrollView.h"
#include "dancers/library/DancingMoveInfoScreenView.h"
#include "dancers/library/DancingMoveListItemView.h"
#include "dancers/library/ICurrencyBar.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ui/ViewSpawner.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace Marivel::GUI::DanceLibrary;
using Marivel::Data::TableDatabase::Records::DancingMoveInfoRecord;

class CountingBar : public ICurrencyBar {
public:
  // Keeps each request in order of arrival, so the last entry is what the bar would be showing
  // now.
  void ShowCurrencies(const std::vector<Marivel::ResourceType>& types) override { shown.push_back(types); }
  std::vector<std::vector<Marivel::ResourceType>> shown;
};

// The description is derived from the name, so MOVE_A is expected to show MOVE_A_TEXT on its page.
DancingMoveInfoRecordPtr Move(const std::string& name, std::vector<std::string> screenshots,
                              const std::string& trigger) {
  auto record = std::make_shared<DancingMoveInfoRecord>();
  record->name = name;
  record->description = name + "_TEXT";
  record->screenshots = std::move(screenshots);
  record->animationTrigger = trigger;
  return record;
}

engine::Text* AddText(engine::GameObject* parent, const std::string& name) {
  return engine::GameObject::Create(name, parent)->AddComponent<engine::Text>();
}

class DancingMovesListViewTest : public testing::Test {
protected:
  void SetUp() override {
    engine::TemplateRegistry::Register("Tests/MoveItem", [](engine::GameObject& root) {
      root.AddComponent<engine::RectTransform>();
      auto* button = root.AddComponent<engine::Button>();
      auto* thumbnail = engine::GameObject::Create("Thumbnail", &root)->AddComponent<engine::Image>();
      // A known starting picture lets a test tell an untouched thumbnail from one that was
      // replaced.
      thumbnail->SetSprite("Placeholder");
      auto* view = root.AddComponent<DancingMoveListItemView>();
      view->Setup(button, thumbnail, AddText(&root, "Name"));
      view->SetObjectToHide(&root);
    });
    root = engine::GameObject::Create("Library");
    root->AddComponent<engine::RectTransform>();
    engine::GameObject* infoObject = engine::GameObject::Create("Info", root);
    infoBack = engine::GameObject::Create("Back", infoObject)->AddComponent<engine::Button>();
    preview = engine::GameObject::Create("Preview", infoObject)->AddComponent<engine::Image>();
    auto* animation = preview->gameObject()->AddComponent<AnimationScrollView>();
    // There is no dancer pair here, so the preview has to cope with null and its image alpha alone
    // tells whether a move has a trigger.
    animation->Setup(nullptr, preview);
    info = infoObject->AddComponent<DancingMoveInfoScreenView>();
    infoName = AddText(infoObject, "Name");
    infoText = AddText(infoObject, "Description");
    info->Setup(infoBack, &bar, infoName, infoText, animation);
    info->SetObjectToHide(infoObject);
    engine::GameObject* rows = engine::GameObject::Create("Rows", root);
    rows->AddComponent<engine::RectTransform>();
    spawner = rows->AddComponent<Common::GUI::ViewSpawner>();
    // The name must match the template registered above, since the spawner is given only this key
    // to build items from.
    spawner->SetTemplate("Tests/MoveItem");
    spawner->SetTargetTransform(rows->transform());
    listBack = engine::GameObject::Create("ListBack", root)->AddComponent<engine::Button>();
    list = root->AddComponent<DancingMovesListView>();
    // The list gets the same page the tests hold in info, so a click on an item can be checked
    // there.
    list->Setup(listBack, &bar, info, spawner);
    // MOVE_A has screenshots and a trigger, MOVE_B has neither, so each test on both moves also
    // covers the empty cases.
    moves = {Move("MOVE_A", {"Shots/A_1", "Shots/A_2"}, "level1"), Move("MOVE_B", {}, "")};
  }

  // Counts rows that exist and are not waiting to be destroyed. A destroyed row may stay in the
  // cache until a frame has run, so the cache size alone could be too high.
  std::size_t LiveItems() const {
    std::size_t live = 0;
    for (const auto& row : spawner->Cache()) {
      live += row && !row->IsDestroyPending() ? 1 : 0;
    }
    return live;
  }

  CountingBar bar;
  engine::GameObject* root = nullptr;
  engine::Button* infoBack = nullptr;
  engine::Button* listBack = nullptr;
  engine::Image* preview = nullptr;
  engine::Text* infoName = nullptr;
  engine::Text* infoText = nullptr;
  DancingMoveInfoScreenView* info = nullptr;
  Common::GUI::ViewSpawner* spawner = nullptr;
  DancingMovesListView* list = nullptr;
  std::vector<DancingMoveInfoRecordPtr> moves;
};

TEST_F(DancingMovesListViewTest, ShowingTwiceLeavesOneItemPerMoveWithItsFirstScreenshot) {
  list->Show(moves);
  // The second call must replace the first one's items: two moves leave two live items, not four.
  list->Show(moves);
  ASSERT_EQ(list->ItemViews().size(), 2u);
  EXPECT_EQ(LiveItems(), 2u);
  ASSERT_FALSE(bar.shown.empty());
  // Only the latest request is compared, and the order counts: SC before HC.
  EXPECT_EQ(bar.shown.back(),
            (std::vector<Marivel::ResourceType>{Marivel::ResourceType::SC, Marivel::ResourceType::HC}));
  auto* first = list->ItemViews()[0]->gameObject()->FindChild("Thumbnail")->GetComponent<engine::Image>();
  EXPECT_EQ(first->Sprite(), "Shots/A_1");
  // A move without screenshots keeps the item's own picture.
  auto* second = list->ItemViews()[1]->gameObject()->FindChild("Thumbnail")->GetComponent<engine::Image>();
  EXPECT_EQ(second->Sprite(), "Placeholder");
}

TEST_F(DancingMovesListViewTest, ItemOpensItsPageAndThePagesBackClosesItOnly) {
  list->Show(moves);
  EXPECT_FALSE(info->IsShown());
  // Invoking the click event directly skips pointer input and tests only the wiring from item to
  // page.
  list->ItemViews()[0]->GetButton()->OnClick().Invoke();
  ASSERT_TRUE(info->IsShown());
  EXPECT_EQ(info->Target(), moves[0]);
  EXPECT_EQ(infoName->GetText(), "MOVE_A");
  EXPECT_EQ(infoText->GetText(), "MOVE_A_TEXT");
  EXPECT_EQ(preview->GetColor().a, 1.0f);

  // This back button belongs to the page, so the list behind it must stay shown with both of its
  // items.
  infoBack->OnClick().Invoke();
  EXPECT_FALSE(info->IsShown());
  EXPECT_EQ(list->ItemViews().size(), 2u);
  EXPECT_TRUE(list->IsShown());

  // A move without a trigger: its page without dancers, over a see-through preview.
  list->ItemViews()[1]->GetButton()->OnClick().Invoke();
  EXPECT_TRUE(info->IsShown());
  EXPECT_EQ(preview->GetColor().a, 0.0f);
}

TEST_F(DancingMovesListViewTest, BackRaisesOnceAndHidingDropsTheItems) {
  int backs = 0;
  auto connection = list->BackButtonClicked.Connect([&] { ++backs; });
  list->Show(moves);
  // Showing twice before the click would expose a handler added on each Show: backs would then be
  // 2.
  list->Show(moves);
  listBack->OnClick().Invoke();
  EXPECT_EQ(backs, 1);
  list->Hide();
  EXPECT_TRUE(list->ItemViews().empty());
  // No frame has run since Hide, so the rows must at least be marked for destruction by now.
  EXPECT_EQ(LiveItems(), 0u);
  // The page no longer closes through the hidden list.
  info->Show(moves[0]);
  // Hiding the list dropped its handler on this button, so the click reaches nobody and the page
  // stays open.
  infoBack->OnClick().Invoke();
  EXPECT_TRUE(info->IsShown());
}

} // namespace
