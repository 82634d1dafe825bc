/*
 * Builds the dancer tile, the pair view and the booster tile on a bare root object and checks what
 * they show and which events they raise. All of them are reused by calling Show again with another
 * target, so most checks look for remains of the previous one: stars, handlers or a toggle left
 * on. The catalog has to be set before the dancers and the inventory are used, as rarity,
 * portrait, attributes and booster icons come from its entries.
 */
#include "character_menu/tiles/BuffView.h"
#include "character_menu/tiles/CharacterPairView.h"
#include "character_menu/tiles/SelectableCharacterView.h"

#include "engine/core/GameObject.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"
#include "progression/catalog/BuffInventoryItem.h"
#include "progression/catalog/ItemsCatalog.h"
#include "progression/dancers/Character.h"
#include "progression/inventory/InventorySlotModel.h"
#include "tests/progression/AccountTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Marivel {
namespace {

using Testing::Entry;

// The two dancers differ in rarity, level, family and sex, so a value left over from one cannot
// pass for the other's. The account owns two of booster 5001 and none of 5002, which gives one
// tile that can be chosen and one that is locked.
class DancerAndBoosterTilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    ItemsCatalog::SetItems(std::vector<CatalogItem>{
        Entry("1005", "Character",
              R"({"Type":"Character","Rarity":3,"Sex":"Female","AbilityType":"Heal","DanceType":"HipHop",
                  "PortraitAddressable":"Portraits/Nova",
                  "InitialDanceAttributes":[{"danceType":"HipHop","bubbleAttributes":{"skill":5,"power":9},
                                             "reflectAttributes":{"speed":8}}]})"),
        Entry("1002", "Character",
              R"({"Type":"Character","Rarity":1,"Sex":"Male","AbilityType":"Heal","DanceType":"Latino",
                  "PortraitAddressable":"Portraits/Teo",
                  "InitialDanceAttributes":[{"danceType":"Latino","waterfallAttributes":{"technique":4}}]})"),
        Entry("5001", "Buff", R"({"Type":"Buff","BuffType":"Score","IconAddressable":"Icons/Boosters/Score"})"),
        Entry("5002", "Buff", R"({"Type":"Buff","BuffType":"Combo","IconAddressable":"Icons/Boosters/Combo"})")});
    account = Testing::MakeLocalAccount(std::make_shared<Testing::FakeAccountBackend>());
    account->Inventory = InventoryModel({std::make_shared<InventorySlotModel>("i1", "5001", 2)});
    nova = std::make_shared<Character>("1005", "nova-1");
    nova->ExperienceModel.Level = 7;
    teo = std::make_shared<Character>("1002", "teo-1");
    root = engine::GameObject::Create("Root");
    root->AddComponent<engine::RectTransform>();
  }

  std::shared_ptr<PlayerAccount> account;
  std::shared_ptr<Character> nova;
  std::shared_ptr<Character> teo;
  engine::GameObject* root = nullptr;
};

TEST_F(DancerAndBoosterTilesTest, AFilledTileShowsItsDancerAndAReusedTileKeepsOnlyTheNewStars) {
  SelectableCharacterView* tile = SelectableCharacterView::Build(*root, "Tile", {0.0f, 0.0f});
  tile->Show(OwnedCharacter("owner", nova));
  EXPECT_FALSE(tile->IsEmpty());
  EXPECT_EQ(tile->ShownStars(), 3);
  EXPECT_EQ(tile->LevelText()->GetText(), "LV.<b>7</b>");
  EXPECT_TRUE(tile->Avatar()->gameObject()->ActiveSelf());
  EXPECT_TRUE(tile->LevelGroup()->ActiveSelf());
  tile->Show(OwnedCharacter("owner", teo));
  // Frames run before counting, so that stars removed with a delay are gone. Nova's three must not
  // remain beside Teo's one.
  engine::HeadlessDriver::Frames(3, 0.02f);
  EXPECT_EQ(tile->ShownStars(), 1);
  // Teo's level was never set, so he shows the starting level 1.
  EXPECT_EQ(tile->LevelText()->GetText(), "LV.<b>1</b>");
  EXPECT_EQ(tile->Avatar()->Sprite(), "Portraits/Teo");
  // The icon follows the attribute group in the dancer's catalog entry, here waterfallAttributes.
  EXPECT_EQ(tile->QTEImage()->Sprite(), "QTE/Waterfall");
}

TEST_F(DancerAndBoosterTilesTest, TapsReachListenersOnlyOnAFilledTile) {
  SelectableCharacterView* tile = SelectableCharacterView::Build(*root, "Tile", {0.0f, 0.0f});
  std::vector<std::string> taps;
  auto connection = tile->OnCharacterSelectedEvent.Connect(
      [&taps](const std::string& owner, const std::shared_ptr<Character>& character) {
        // The owner is recorded with the dancer, because the same tile serves both the player's
        // own dancers and a friend's.
        taps.push_back(owner + ":" + (character ? character->InstanceId : "none"));
      });
  tile->Show(OwnedCharacter("friend", nova));
  tile->Show(OwnedCharacter("friend", nova)); // shown again: still one handler
  tile->TileButton()->OnClick().Invoke();
  EXPECT_EQ(taps, std::vector<std::string>{"friend:nova-1"});

  // A free slot: no portrait, level or family icon, no stars, and taps go nowhere.
  tile->Show(std::nullopt);
  EXPECT_TRUE(tile->IsEmpty());
  EXPECT_FALSE(tile->Avatar()->gameObject()->ActiveSelf());
  EXPECT_FALSE(tile->LevelText()->gameObject()->ActiveSelf());
  EXPECT_FALSE(tile->LevelGroup()->ActiveSelf());
  EXPECT_FALSE(tile->QTEImage()->gameObject()->ActiveSelf());
  EXPECT_EQ(tile->ShownStars(), 0);
  tile->TileButton()->OnClick().Invoke();
  // A pair without a dancer is a free slot too.
  tile->Show(OwnedCharacter("friend", nullptr));
  EXPECT_TRUE(tile->IsEmpty());
  tile->TileButton()->OnClick().Invoke();
  EXPECT_EQ(taps.size(), 1u);

  // The tile is filled again first, so that the silence after Hide is not simply that of an empty
  // slot.
  tile->Show(OwnedCharacter("friend", teo));
  tile->ToggleActivate(false);
  EXPECT_FALSE(tile->TileButton()->IsInteractable());
  tile->Hide();
  tile->TileButton()->OnClick().Invoke();
  EXPECT_EQ(taps.size(), 1u);
  EXPECT_FALSE(tile->gameObject()->ActiveSelf());
}

TEST_F(DancerAndBoosterTilesTest, APairShowsBothDancersAndTheirFourValuePower) {
  CharacterPairView* pair = CharacterPairView::Build(*root, "Pair", {0.0f, 0.0f});
  // The male dancer is passed before the female one, and each view's target carries the pair's
  // owner along with its dancer.
  pair->Show(Dancers::CharacterPairModel("me", teo, nova));
  // Nova 5 + 8 (her power of 9 does not count), Teo 4.
  EXPECT_EQ(pair->PowerText()->GetText(), "17");
  EXPECT_EQ(pair->FemaleView()->Target()->second, nova);
  EXPECT_EQ(pair->MaleView()->Target()->second, teo);
  EXPECT_EQ(pair->MaleView()->Target()->first, "me");
  pair->Show(Dancers::CharacterPairModel("me", nullptr, nova));
  // Without Teo's 4 only Nova's 13 is left: a missing dancer counts as nothing and the pair is
  // still shown.
  EXPECT_EQ(pair->PowerText()->GetText(), "13");
  EXPECT_TRUE(pair->MaleView()->IsEmpty());
}

TEST_F(DancerAndBoosterTilesTest, OnlyAnOwnedBoosterCanBeChosenAndEverySwitchIsReported) {
  auto score = ItemsCatalog::GetItemById<BuffInventoryItem>("5001");
  auto combo = ItemsCatalog::GetItemById<BuffInventoryItem>("5002");
  ASSERT_NE(score, nullptr);
  BuffView* view = BuffView::Build(*root, "Buff", {0.0f, 0.0f});
  std::vector<std::string> events;
  auto connection = view->OnBuffSelectedEvent.Connect([&events](bool on, const std::shared_ptr<BuffInventoryItem>& b) {
    events.push_back(std::string(on ? "on:" : "off:") + (b ? b->Item().ItemId : "none"));
  });
  view->Show(score);
  engine::HeadlessDriver::Frames(2, 0.02f);
  EXPECT_EQ(view->AmountText()->GetText(), "2");
  EXPECT_TRUE(view->BuffToggle()->IsInteractable());
  // The active marker tells that the booster is available, not that it is chosen: it is on before
  // the toggle is switched and stays on afterwards.
  EXPECT_TRUE(view->ActiveMarker()->ActiveSelf());
  EXPECT_EQ(view->Icon()->Sprite(), "Icons/Boosters/Score");
  view->BuffToggle()->SetIsOn(true);
  EXPECT_TRUE(view->ActiveMarker()->ActiveSelf());
  EXPECT_FALSE(view->InactiveMarker()->ActiveSelf());

  // Showing a booster the player has none of switches the toggle off (one report) and locks it.
  view->Show(combo);
  EXPECT_EQ(view->AmountText()->GetText(), "0");
  EXPECT_FALSE(view->BuffToggle()->IsOn());
  EXPECT_FALSE(view->BuffToggle()->IsInteractable());
  EXPECT_FALSE(view->ActiveMarker()->ActiveSelf());
  EXPECT_TRUE(view->InactiveMarker()->ActiveSelf());
  // The off report names 5002 although 5001 was the one switched on, so the tile takes over its
  // new target before it resets the toggle. A listener that tracks choices by id must not expect
  // an "off" for the old booster here.
  EXPECT_EQ(events, (std::vector<std::string>{"on:5001", "off:5002"}));

  view->Hide();
  // The toggle can still be switched from code after Hide, but the tile no longer passes the
  // change on, so the count stays at two.
  view->BuffToggle()->SetIsOn(true);
  EXPECT_EQ(events.size(), 2u);
}

} // namespace
} // namespace Marivel
