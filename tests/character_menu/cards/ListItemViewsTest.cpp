/*
 * Builds list rows by hand from bare engine objects, wires their labels, images and buttons
 * through SetParts, and checks what each view shows for an account, a character or an inventory
 * slot. The slot view is also checked as a live listener: it follows amount changes and passes on
 * clicks until hidden. Localization texts and the item catalog are set through static calls, so a
 * test that needs them fills them before showing its view.
 */
#include "character_menu/cards/ArenaDancerCharacterView.h"
#include "character_menu/cards/DancerView.h"
#include "character_menu/cards/InventorySlotView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/localization/LocalizationManager.h"
#include "progression/account/PlayerAccount.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/dancers/Character.h"
#include "progression/inventory/InventorySlotModel.h"
#include "tests/progression/CatalogTestData.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

engine::GameObject* Holder() {
  engine::GameObject* root = engine::GameObject::Create("Row");
  root->AddComponent<engine::RectTransform>();
  return root;
}

// Each part gets its own child object under root, so several texts can sit in one row.
template <typename T>
T* Part(engine::GameObject* root, const char* name) {
  engine::GameObject* object = engine::GameObject::Create(name, root);
  object->AddComponent<engine::RectTransform>();
  return object->AddComponent<T>();
}

TEST(DancerView, NameAndLevelWhenTheRowHasTheLabelNameAloneOtherwise) {
  Localization::LocalizationManager::SetLocalizationFileData("DANCER_VIEW_LEVEL\tLv. {0}");
  auto player = std::make_shared<PlayerAccount>("Nika");
  player->InitializeExperienceModel(7, 0);
  engine::GameObject* root = Holder();
  auto* name = Part<engine::Text>(root, "Name");
  auto* level = Part<engine::Text>(root, "Level");
  auto* view = root->AddComponent<DancerView>();
  view->SetParts(Part<engine::Image>(root, "Avatar"), name, level);
  view->Show(player);
  EXPECT_EQ(name->GetText(), "Nika");
  EXPECT_EQ(level->GetText(), "Lv. 7");

  engine::GameObject* plain = Holder();
  auto* plainName = Part<engine::Text>(plain, "Name");
  auto* plainView = plain->AddComponent<DancerView>();
  // Leaving out the level label is allowed, and Show then writes the name alone.
  plainView->SetParts(Part<engine::Image>(plain, "Avatar"), plainName);
  plainView->Show(player);
  EXPECT_EQ(plainName->GetText(), "Nika");
}

TEST(ArenaDancerCharacterView, TheLevelWordIsInTheDefaultYellow) {
  auto dancer = std::make_shared<Character>("100", "d1");
  dancer->ExperienceModel.Level = 12;
  engine::GameObject* root = Holder();
  auto* level = Part<engine::Text>(root, "Level");
  auto* view = root->AddComponent<ArenaDancerCharacterView>();
  view->SetParts(Part<engine::Image>(root, "Avatar"), level);
  view->Show(dancer);
  EXPECT_EQ(level->GetText(), "<color=#FFEB04>Lv</color> 12");
}

TEST(InventorySlotView, TheAmountFollowsTheSlotUntilHidden) {
  // The slot refers to its item by the id 300, so the matching catalog entry is put in place
  // before the view is shown.
  ItemsCatalog::SetItems(std::vector<CatalogItem>{Testing::Entry("300", "TrainDrink", R"({"Type":"TrainDrink"})")});
  auto slot = std::make_shared<InventorySlotModel>("i1", "300", 2);
  engine::GameObject* root = Holder();
  auto* button = root->AddComponent<engine::Button>();
  auto* amount = Part<engine::Text>(root, "Amount");
  auto* view = root->AddComponent<InventorySlotView>();
  view->SetParts(button, Part<engine::Image>(root, "Icon"), Part<engine::Text>(root, "Name"), amount);
  int clicks = 0;
  auto connection = view->OnSlotClickedEvent.Connect([&](const std::shared_ptr<InventorySlotModel>& clicked) {
    EXPECT_EQ(clicked, slot);
    ++clicks;
  });
  view->Show(slot);
  // Shown a second time on purpose: if each Show added a listener, the one click below would count
  // as 2.
  view->Show(slot);
  EXPECT_EQ(amount->GetText(), "2");
  // The label goes from 2 to 5 without another Show, so the view listens to the slot itself.
  slot->Add(3);
  EXPECT_EQ(amount->GetText(), "5");
  button->OnClick().Invoke();
  EXPECT_EQ(clicks, 1) << "one listener however often the tile is shown";
  view->Hide();
  // The slot now holds 6, but the label keeps the 5 it had when hidden.
  slot->Add(1);
  EXPECT_EQ(amount->GetText(), "5");
  button->OnClick().Invoke();
  EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Marivel
