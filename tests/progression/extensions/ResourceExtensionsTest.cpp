/*
 * Checks how a resource's type decides whether it counts as a currency and which string id it
 * gets: a currency is named by its type, anything else by its own id. Each loop builds one
 * resource per type and asks both questions of it.
 */
#include "progression/extensions/ResourceExtensions.h"

#include "progression/rewards/Resource.h"

#include <gtest/gtest.h>

namespace Marivel {
namespace {

TEST(ResourceExtensionsTest, OnlyTheSixCurrenciesAreCurrenciesAndAreNamedByType) {
  for (const ResourceType type :
       {ResourceType::AC, ResourceType::HC, ResourceType::SO, ResourceType::SC, ResourceType::VC, ResourceType::TC}) {
    const Resource currency(type, "", 5);
    EXPECT_TRUE(ResourceExtensions::IsCurrency(currency));
    EXPECT_EQ(ResourceExtensions::IntToStringId(currency), Common::EnumName(type));
  }
  for (const ResourceType type : {ResourceType::Exp, ResourceType::Item, ResourceType::Shard, ResourceType::Buff,
                                  ResourceType::PE, ResourceType::BE}) {
    const Resource other(type, "1042", 1);
    EXPECT_FALSE(ResourceExtensions::IsCurrency(other));
    EXPECT_EQ(ResourceExtensions::IntToStringId(other), "1042");
  }
}

} // namespace
} // namespace Marivel
