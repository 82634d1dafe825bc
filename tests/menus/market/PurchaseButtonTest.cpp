/*
 * Checks the price text of a purchase button, which of its two actions a click runs, and its
 * can-buy markers. The fixture creates an account with known balances before building the button,
 * and Click sets new prices, presses the button and returns the name of the action that ran.
 */
#include "menus/market/PurchaseButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/progression/AccountTestSupport.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

class PurchaseButtonTest : public ::testing::Test {
protected:
  void SetUp() override {
    account = Testing::MakeLocalAccount(std::make_shared<Testing::FakeAccountBackend>());
    // The price tests sit right at these balances: 300 SC and 5 HC.
    account->SetCurrencies({{"SC", 300}, {"HC", 5}}, {});
    engine::GameObject* parent = engine::GameObject::Create("Panel");
    parent->AddComponent<engine::RectTransform>();
    button = PurchaseButton::Build(*parent, "Buy", {0.0f, 0.0f}, {300.0f, 100.0f});
  }

  // Which action a click runs for these prices.
  std::string Click(std::vector<Resource> prices) {
    // The actions write to this local, so the click must happen before the function returns. An
    // empty result would mean that neither ran.
    std::string ran;
    button->Initialize(
        "", std::move(prices), [&ran] { ran = "success"; }, [&ran] { ran = "failure"; });
    button->GetButton()->OnClick().Invoke();
    return ran;
  }

  std::shared_ptr<PlayerAccount> account;
  PurchaseButton* button = nullptr;
};

TEST_F(PurchaseButtonTest, PriceLabelShowsEachAmountWithItsIcon) {
  button->Initialize("Buy", {{ResourceType::SC, "", 250}, {ResourceType::HC, "", -4}}, nullptr, nullptr);
  EXPECT_EQ(button->PriceLabel()->GetText(), "Buy 250 <sprite=2> 0 <sprite=3>") << "a negative amount shows as 0";
  // An empty caption leaves no space before the amount.
  button->Initialize("", {{ResourceType::HC, "", 5}}, nullptr, nullptr);
  EXPECT_EQ(button->PriceLabel()->GetText(), "5 <sprite=3>");
}

TEST_F(PurchaseButtonTest, SuccessOnlyWhenEveryPriceIsAffordable) {
  // Prices equal to the balances pass. With 6 HC against 5 the whole purchase fails, although the
  // SC part is covered.
  EXPECT_EQ(Click({{ResourceType::SC, "", 300}, {ResourceType::HC, "", 5}}), "success");
  EXPECT_EQ(Click({{ResourceType::SC, "", 300}, {ResourceType::HC, "", 6}}), "failure");
  // Comparing with the balance alone would let -1 through, so the sign has to be checked too.
  EXPECT_EQ(Click({{ResourceType::SC, "", -1}}), "failure") << "a negative amount is never affordable";
}

TEST_F(PurchaseButtonTest, CanBuyShowsOneMarkerAndTheReason) {
  button->SetCanBuy(false, "Not enough coins");
  EXPECT_FALSE(button->CanBuyMarker()->ActiveSelf());
  EXPECT_TRUE(button->CannotBuyMarker()->ActiveSelf());
  EXPECT_EQ(button->CannotBuyLabel()->GetText(), "Not enough coins");
  button->SetCanBuy(true, "");
  EXPECT_TRUE(button->CanBuyMarker()->ActiveSelf());
  EXPECT_FALSE(button->CannotBuyMarker()->ActiveSelf());
}

} // namespace
} // namespace Marivel
