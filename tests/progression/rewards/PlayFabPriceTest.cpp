/*
 * Checks that a price's text is its amount followed by a sprite tag, chosen by currency name in
 * either letter case, with sprite 0 for a name like "nothing".
 */
#include "progression/rewards/PlayFabPrice.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

TEST(PlayFabPriceTest, IconTextNamesTheCurrencyWhateverItsLetterCase) {
  struct Case {
    const char* name;
    const char* text;
  };
  for (const Case& c :
       {Case{"HC", "50 <sprite=3> "}, Case{"hc", "50 <sprite=3> "}, Case{"nothing", "50 <sprite=0> "}}) {
    PlayFabPrice price;
    price.Name = c.name;
    price.Amount = 50;
    EXPECT_EQ(price.GetAmountAndIconString(), c.text) << c.name;
  }
}

} // namespace
} // namespace Marivel
