/*
 * Takes the market from its tabs and tiles to the money and items that change hands. A test opens
 * the screen, finds a tile by its offer id, presses its button and waits for the popup that ends
 * the purchase, either the received items or a warning. Each account starts with 500 SC and 50 HC,
 * so balances are compared exactly, and after Refresh() they are the backend's own figures. The
 * last test needs no running game and checks the price and icon rules on values made by hand.
 */
#include "tests/game/economy/EconomyWorld.h"

#include "game/battle/BattleComposition.h"
#include "engine/ui/Text.h"
#include "foundation/analytics/GameEvents.h"
#include "foundation/events/EventHolder.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "foundation/popups/WarningPopupView.h"
#include "menus/market/ItemsProbabilitiesPopup.h"
#include "menus/market/MarketPopup.h"
#include "menus/rewards/ReceivedItemsPopup.h"

#include <algorithm>
#include <vector>

namespace economytest {
namespace {

using Marivel::MarketCategory;
using Marivel::MarketItemView;
using Marivel::MarketPopup;
using Marivel::ResourceType;

// Every text under a dialog, joined, for the "says why" checks.
std::string TextsOf(engine::GameObject* root) {
  std::vector<engine::Text*> texts;
  root->GetComponentsInChildren<engine::Text>(texts);
  std::string all;
  // The line break keeps the end of one text and the start of the next from forming a match that
  // no single text holds.
  for (const engine::Text* text : texts) all += text->GetText() + "\n";
  return all;
}

class Market : public EconomyWorld {
protected:
  // Returns only when tiles exist, because the offers arrive some frames after the popup does.
  MarketPopup* Open() {
    MarketPopup* market = Dialogs()->OpenMarketPopup(true);
    EXPECT_NE(market, nullptr);
    EXPECT_TRUE(RunUntil([market] { return !market->ItemViews().empty(); }));
    return market;
  }
  // Searches the tiles shown at the moment, so the right tab must be selected and filled first. It
  // gives nullptr until then, which the real-money test uses as its sign to keep waiting.
  static MarketItemView* Tile(MarketPopup* market, const std::string& id) {
    for (MarketItemView* view : market->ItemViews()) {
      if (view->Target().Id == id) return view;
    }
    return nullptr;
  }
  static bool Blocked() { return Dialogs()->GetDialog<Marivel::ClickPreventerPopup>() != nullptr; }
};

TEST_F(Market, OpensOnChestsReadsEachStoreOnceAndShowsItsCurrencies) {
  MarketPopup* market = Open();
  ASSERT_EQ(market->TabViews().size(), 5u);
  EXPECT_EQ(market->ActiveCategory(), MarketCategory::Chests);
  EXPECT_EQ(market->ItemViews().size(), 3u);
  EXPECT_EQ(market->TopBar()->Currencies(), (std::vector<ResourceType>{ResourceType::HC, ResourceType::SC}));

  std::vector<MarketCategory> changes;
  auto listening = market->OnActiveTabChangedEvent().Connect([&](MarketCategory c) { changes.push_back(c); });
  market->SelectTab(MarketCategory::Market);
  // One switch fires the event twice: first for the tab being left, Chests, then for the one
  // entered, Market.
  EXPECT_EQ(changes, (std::vector<MarketCategory>{MarketCategory::Chests, MarketCategory::Market}));
  // The tabs hold 3, 11 and 4 tiles. As the counts differ, a wait for the new count cannot end on
  // tiles left over from the previous tab.
  ASSERT_TRUE(RunUntil([&] { return market->ItemViews().size() == 11u; }));

  // Back to the chests: the kept offers at once, no new read.
  market->SelectTab(MarketCategory::Chests);
  // No frame runs between the switch and this check, so the three tiles must be built inside
  // SelectTab().
  EXPECT_EQ(market->ItemViews().size(), 3u);
  EXPECT_EQ(market->ItemViews().front()->Target().Id, "7001");

  market->SelectTab(MarketCategory::Currency);
  ASSERT_TRUE(RunUntil([&] { return market->ItemViews().size() == 4u; }));
  EXPECT_EQ(market->TopBar()->Currencies(), std::vector<ResourceType>{ResourceType::HC});
  EXPECT_NE(market->ItemViews().front()->PriceText()->GetText().find("USD"), std::string::npos);
}

TEST_F(Market, OnlyLootBoxesListTheirChancesAndTheChancesShowTwoDecimals) {
  MarketPopup* market = Open();
  // Both offers stand on the chests tab, but only 7101 has a contents button to press; on 7001 it
  // is hidden.
  EXPECT_FALSE(Tile(market, "7001")->ContentButton()->gameObject()->ActiveSelf());
  MarketItemView* chest = Tile(market, "7101");
  ASSERT_TRUE(chest->ContentButton()->gameObject()->ActiveSelf());
  chest->ContentButton()->OnClick().Invoke();
  auto* popup = Dialogs()->GetDialog<Marivel::ItemsProbabilitiesPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ShownRows(), 4);
  EXPECT_NE(popup->ProbabilityLabel(0)->GetText().find('%'), std::string::npos);
  // Two decimals both ways: 33.333 loses its third digit, and 12.5 gains a zero.
  EXPECT_EQ(Marivel::ItemsProbabilitiesPopup::ProbabilityText(33.333f), "33.33%");
  EXPECT_EQ(Marivel::ItemsProbabilitiesPopup::ProbabilityText(12.5f), "12.50%");
}

TEST_F(Market, BuyingAChestMovesMoneyAndItemsOnceAndShowsThem) {
  MarketPopup* market = Open();
  // Which booster the chest gives is left to the draw, so the four ids are summed: whichever comes
  // out, the total rises by exactly one.
  const int boostersBefore = [] {
    int n = 0;
    for (const char* id : {"5001", "5002", "5003", "5004"}) n += Account()->Inventory.GetAmountOfItem(id);
    return n;
  }();
  struct Bought {
    std::string id;
    int amount;
    ResourceType type;
  };
  std::vector<Bought> bought;
  Common::EventsSystem::EventHolder<Marivel::GameEvents>::Dispatcher().AddListener<std::string, int, ResourceType>(
      Marivel::GameEvents::BoughtSomething, [&](const std::string& id, const int& amount, const ResourceType& type) {
        bought.push_back({id, amount, type});
      });
  int closed = 0;
  auto listening = market->OnPurchaseDialogClosedEvent().Connect([&] { ++closed; });

  Tile(market, "7101")->BuyButton()->OnClick().Invoke();
  // Checked before any frame runs: the blocker must be up by the end of the press, or a second
  // press could start another purchase.
  EXPECT_TRUE(Blocked()) << "the screen waits for the backend behind the blocker";
  ASSERT_TRUE(RunUntil([] { return Dialogs()->GetDialog<Marivel::ReceivedItemsPopup>() != nullptr; }));
  EXPECT_FALSE(Blocked());
  // Read before any Refresh(), so the purchase itself must have brought the account to 350.
  EXPECT_EQ(Balance("SC"), 500 - 150);
  int boostersAfter = 0;
  for (const char* id : {"5001", "5002", "5003", "5004"}) boostersAfter += Account()->Inventory.GetAmountOfItem(id);
  EXPECT_EQ(boostersAfter, boostersBefore + 1) << "one booster drawn from the chest";
  auto* received = Dialogs()->GetDialog<Marivel::ReceivedItemsPopup>();
  ASSERT_EQ(received->TopRow()->Views().size(), 1u);
  EXPECT_EQ(received->TopRow()->Views().front()->Target().Amount, 1);
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0].id, "7101");
  // The event's number is the price paid, 150 SC, and not how many items were bought.
  EXPECT_EQ(bought[0].amount, 150);
  EXPECT_EQ(bought[0].type, ResourceType::SC);

  received->CloseButton()->OnClick().Invoke();
  Settle(2);
  EXPECT_EQ(closed, 1);
  // A second charge would leave 200, and only a new answer from the backend is sure to show it.
  Refresh();
  EXPECT_EQ(Balance("SC"), 350) << "paid once";
}

TEST_F(Market, ARefusedPurchaseChangesNothingAndSaysWhy) {
  MarketPopup* market = Open();
  Tile(market, "7001")->BuyButton()->OnClick().Invoke(); // 2000 SC of 500
  // The warning marks the end of the refused purchase, so the checks after it do not run while an
  // answer is still due.
  ASSERT_TRUE(RunUntil([] { return Dialogs()->GetDialog<Marivel::WarningPopupView>() != nullptr; }));
  EXPECT_FALSE(Blocked());
  auto* warning = Dialogs()->GetDialog<Marivel::WarningPopupView>();
  EXPECT_NE(TextsOf(warning->gameObject()).find("Insufficient funds"), std::string::npos)
      << TextsOf(warning->gameObject());
  EXPECT_EQ(Dialogs()->GetDialog<Marivel::ReceivedItemsPopup>(), nullptr);
  // Fetches inventory and balances again, so an item or a charge recorded only on the backend
  // would show up too.
  Refresh();
  EXPECT_EQ(Balance("SC"), 500);
  EXPECT_EQ(Account()->Inventory.GetAmountOfItem("7001"), 0);
}

TEST_F(Market, ALostConnectionDuringAPurchaseClosesTheBlocker) {
  MarketPopup* market = Open();
  // Set after Open(), so the offers are already loaded and the purchase is what meets the
  // failures. With 50 in a row, a call repeated after a failure fails as well.
  Server().FailNextCalls(50);
  Tile(market, "7101")->BuyButton()->OnClick().Invoke();
  ASSERT_TRUE(RunUntil([] { return !Blocked(); }));
  // A blocker that is gone does not say how the purchase ended; the warning shows that it ended as
  // a failure and that the player was told.
  EXPECT_NE(Dialogs()->GetDialog<Marivel::WarningPopupView>(), nullptr);
}

TEST_F(Market, ARealMoneyPackIsGrantedOnceAfterItsReceiptIsChecked) {
  MarketPopup* market = Open();
  market->SelectTab(MarketCategory::Currency);
  ASSERT_TRUE(RunUntil([&] { return Tile(market, "7201") != nullptr; }));
  Tile(market, "7201")->BuyButton()->OnClick().Invoke();
  ASSERT_TRUE(RunUntil([] { return Dialogs()->GetDialog<Marivel::ReceivedItemsPopup>() != nullptr; }));
  // The pack adds 80 HC to the 50 of a new account.
  EXPECT_EQ(Balance("HC"), 50 + 80);
  // Leaves time for a second grant to land before the balance is fetched again; it would make 210.
  Settle();
  Refresh();
  EXPECT_EQ(Balance("HC"), 130) << "granted once";
}

TEST_F(Market, TheMarketSceneAndTheBattlesOutOfHpOfferOpenIt) {
  engine::SceneManager::LoadScene("MarketMenu");
  ASSERT_TRUE(RunUntil([] { return Dialogs()->GetDialog<MarketPopup>() != nullptr; }));
  MarketPopup* market = Dialogs()->GetDialog<MarketPopup>();
  EXPECT_TRUE(market->HomeButton()->gameObject()->ActiveSelf());
  market->BackButton()->OnClick().Invoke();
  // The closed market needs these frames to go. Otherwise the lookup after the battle's call could
  // return this one, home button included, instead of the new one.
  Settle(2);
  EXPECT_EQ(Dialogs()->GetDialog<MarketPopup>(), nullptr);

  // The battle reaches the market through the composition, without the home button.
  int back = 0;
  // The callback given here belongs to the back button: it must run once, within the press, as no
  // frame follows before the count is checked.
  ASSERT_TRUE(Marivel::Game::BattleComposition::GamePorts().Menus->OpenMarketPopup([&] { ++back; }));
  market = Dialogs()->GetDialog<MarketPopup>();
  ASSERT_NE(market, nullptr);
  EXPECT_FALSE(market->HomeButton()->gameObject()->ActiveSelf());
  market->BackButton()->OnClick().Invoke();
  EXPECT_EQ(back, 1);
}

TEST(MarketItemModel, PaysTheFirstCurrencyPriceAboveZero) {
  Marivel::MarketItemModel entry;
  // The HC price of 0 comes first and is passed over, so 50 SC is what gets paid. The price string
  // still lists both, in the order of the list.
  entry.Prices = {Marivel::Resource(ResourceType::HC, "", 0), Marivel::Resource(ResourceType::SC, "", 50)};
  ASSERT_NE(entry.PaidPrice(), nullptr);
  EXPECT_EQ(entry.PaidPrice()->Type(), ResourceType::SC);
  EXPECT_EQ(entry.PaidPrice()->Amount(), 50);
  EXPECT_EQ(entry.GetPriceString(), "0 <sprite=3> 50 <sprite=2>");
  // The amount of 3 is above zero, yet a price in shards leaves nothing to pay in currency, so the
  // result is null and callers must check for it.
  entry.Prices = {Marivel::Resource(ResourceType::Shard, "4001", 3)};
  EXPECT_EQ(entry.PaidPrice(), nullptr) << "an item is no currency";
  // Width and height are limited separately: 512 by 128 in a 200 by 200 box becomes 200 by 128, so
  // the proportions are not kept.
  EXPECT_EQ(MarketItemView::ClampedIconSize({512.0f, 128.0f}, {200.0f, 200.0f}).x, 200.0f);
  EXPECT_EQ(MarketItemView::ClampedIconSize({512.0f, 128.0f}, {200.0f, 200.0f}).y, 128.0f);
}

} // namespace
} // namespace economytest
