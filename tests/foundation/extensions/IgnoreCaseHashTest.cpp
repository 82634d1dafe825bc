/*
 * Uses the case-ignoring hash, equality and ordering functors as parameters of standard maps,
 * where spellings that differ only in letter case must share one entry.
 */
#include "foundation/extensions/IgnoreCaseHash.h"

#include "foundation/extensions/IgnoreCaseEqual.h"
#include "foundation/extensions/IgnoreCaseLess.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

using namespace Marivel;

TEST(IgnoreCase, MapsKeyedIgnoringCaseMergeAndFindEitherSpelling) {
  std::unordered_map<std::string, int, IgnoreCaseHash, IgnoreCaseEqual> amounts;
  amounts["Hat_01"] += 1;
  amounts["HAT_01"] += 2;
  amounts["shoe"] += 1;
  EXPECT_EQ(amounts.size(), 2u);
  EXPECT_EQ(amounts.at("hat_01"), 3);
  // Keys that compare equal must also hash alike, or the unordered map could search the wrong
  // bucket and miss the entry.
  EXPECT_EQ(IgnoreCaseHash{}("Hat_01"), IgnoreCaseHash{}("hAT_01"));
  EXPECT_NE(amounts.find(std::string_view("SHOE")), amounts.end()); // no copy for the lookup

  std::map<std::string, int, IgnoreCaseLess> ordered{{"b", 1}, {"A", 2}, {"a", 3}, {"C", 4}};
  EXPECT_EQ(ordered.size(), 3u); // "a" collides with "A"
  EXPECT_EQ(ordered.begin()->first, "A");
  EXPECT_EQ(ordered.count(std::string_view("c")), 1u);
}
