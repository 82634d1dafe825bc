/*
 * Follows the profile panel through opening, closing and opening again under a bare canvas, with a
 * small catalog and a local account in place of the running game. The first page is checked for
 * its booster tile and the last for one cell per owned dancer. Casting the tiles to their concrete
 * types shows that the composition supplied the game's own views.
 */
#include "game/profile/ProfileComposition.h"

#include "character_menu/tiles/BuffView.h"
#include "character_menu/tiles/SelectableCharacterView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "menus/profile/CharactersTabContentView.h"
#include "menus/profile/PlayerProfileDialog.h"
#include "menus/profile/ProfileTabContentView.h"
#include "progression/catalog/BuffInventoryItem.h"
#include "progression/dancers/Character.h"
#include "tests/progression/AccountTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Marivel::Game {
namespace {

using Testing::Entry;

TEST(ProfileComposition, ThePlayerBarOpensOnePanelWhosePagesShowTheGamesTiles) {
  // The catalog values come back in the checks: rarity 2 as two stars on each cell, and the
  // "Perfect" buff as the booster at index 1.
  ItemsCatalog::SetItems(std::vector<CatalogItem>{
      Entry(
          "1001", "Character",
          R"({"Type":"Character","Rarity":2,"Sex":"Female","AbilityType":"Heal","PortraitAddressable":"Portraits/Mira"})"),
      Entry("5004", "Buff", R"({"Type":"Buff","BuffType":"Perfect","IconAddressable":"Icons/Boosters/Perfect"})")});
  auto account = Testing::MakeLocalAccount(std::make_shared<Testing::FakeAccountBackend>());
  account->SetPlayFabId("P1");
  // Three dancers share one catalog item and differ only in their instance id, so a cell mapped by
  // item would be caught.
  for (const char* id : {"a", "b", "c"}) {
    account->Characters.push_back(std::make_shared<Character>("1001", id));
  }
  engine::GameObject* canvas = engine::GameObject::Create("MenuCanvas");
  canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({1920.0f, 1080.0f});

  MainMenu::PlayerProfileDialog* panel = ProfileComposition::Toggle(*canvas, account);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsShown());
  EXPECT_EQ(ProfileComposition::PanelUnder(*canvas), panel);
  const auto& pages = panel->Tabs()->TabContents();
  ASSERT_EQ(pages.size(), 5u);

  auto* accountPage = dynamic_cast<MainMenu::ProfileTabContentView*>(pages[0]);
  ASSERT_NE(accountPage, nullptr);
  auto* perfect = dynamic_cast<BuffView*>(accountPage->Booster(1));
  ASSERT_NE(perfect, nullptr);
  EXPECT_EQ(perfect->Target()->Item().ItemId, "5004");

  // The dancers' page is selected before its cells are read.
  panel->Tabs()->SelectTab(4);
  auto* dancers = dynamic_cast<MainMenu::CharactersTabContentView*>(pages[4]);
  ASSERT_NE(dancers, nullptr);
  ASSERT_EQ(dancers->CharacterViews().size(), 3u);
  for (std::size_t i = 0; i < account->Characters.size(); ++i) {
    const auto& character = account->Characters[i];
    // Views are looked up by the character's address, which keeps the three equal dancers apart.
    auto* cell = dynamic_cast<SelectableCharacterView*>(dancers->CharacterViews().at(character.get()).Get());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Target()->first, "P1");
    EXPECT_EQ(cell->Target()->second, character);
    EXPECT_EQ(cell->ShownStars(), 2);
    // Tutorial steps find the cells by their index.
    EXPECT_EQ(cell->gameObject()->GetName().back(), static_cast<char>('0' + i));
  }

  // The second toggle hides the panel without destroying it, so the pointer stays usable below.
  ProfileComposition::Toggle(*canvas, account);
  EXPECT_FALSE(panel->IsShown());
  // Opened again, it rebuilds its pages and starts on the first.
  ProfileComposition::Toggle(*canvas, account);
  // The pages are fetched anew, since the page and cell pointers taken earlier belong to the first
  // build.
  ASSERT_EQ(panel->Tabs()->TabContents().size(), 5u);
  EXPECT_EQ(panel->Tabs()->CurrentTabIndex(), 0);
  EXPECT_TRUE(panel->Tabs()->TabContents()[0]->IsShown());
}

} // namespace
} // namespace Marivel::Game
