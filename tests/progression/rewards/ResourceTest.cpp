/*
 * Checks the adding rules of resources and the text and amount flag of reward data. Two resources
 * add up only when type and item id agree; otherwise the sum throws, and ExpectMessage compares
 * the exception's text to tell which rule was broken.
 */
#include "progression/rewards/Resource.h"

#include "progression/rewards/ResourceWithProbability.h"
#include "progression/rewards/RewardData.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Marivel;

// Fails when the action throws nothing or throws with another text. Only std::invalid_argument is
// caught here, so an exception of another type goes on to the test framework.
void ExpectMessage(const std::function<void()>& action, const std::string& message) {
  try {
    action();
    ADD_FAILURE() << "no exception";
  } catch (const std::invalid_argument& error) {
    EXPECT_EQ(error.what(), message);
  }
}

TEST(ResourceTest, AdditionNeedsTheSameTypeAndItem) {
  const Resource sum = Resource(ResourceType::Item, "12", 2) + Resource(ResourceType::Item, "12", 3);
  EXPECT_EQ(sum.Amount(), 5);
  EXPECT_EQ(sum.ToString(), "type: Item, itemId: 12, amount: 5");
  ExpectMessage([] { (void)(Resource(ResourceType::Item, "12", 1) + Resource(ResourceType::Item, "13", 1)); },
                "operands are of different types");
  // The type test comes first.
  ExpectMessage([] { (void)(Resource(ResourceType::SC, "a", 1) + Resource(ResourceType::HC, "b", 1)); },
                "operands are of different resource types");
}

TEST(ResourceTest, ProbabilityAdditionAveragesChanceAndNeedsBothGuaranteed) {
  // Amounts are summed, 10 + 5 = 15, but chances are averaged, (0.2 + 0.6) / 2 = 0.4, and one
  // operand that isn't guaranteed makes the sum not guaranteed.
  const auto sum = ResourceWithProbability(ResourceType::SC, "", 10, true, 0.2f) +
                   ResourceWithProbability(ResourceType::SC, "", 5, false, 0.6f);
  EXPECT_EQ(sum.Amount(), 15);
  EXPECT_FLOAT_EQ(sum.Chance(), 0.4f);
  EXPECT_FALSE(sum.FirstTimeGuaranteed());
  ExpectMessage(
      [] {
        (void)(ResourceWithProbability(ResourceType::SC, "", 1, true, 1) +
               ResourceWithProbability(ResourceType::HC, "", 1, true, 1));
      },
      "operands are of different resource types");
}

TEST(ResourceTest, RewardDataShowsAnAmountAboveZero) {
  EXPECT_FALSE(RewardData("a", "", 0).ShowAmount());
  EXPECT_TRUE(RewardData("a", "", 1).ShowAmount());
  EXPECT_EQ(RewardData("Gold", "SC", 3).ToString(),
            "DisplayName: Gold, SpriteAddressable: SC, Amount: 3, ShowAmount: True");
}

} // namespace
