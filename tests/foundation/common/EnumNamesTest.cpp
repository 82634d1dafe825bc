/*
 * Checks the mapping between enum values and their names in both directions, and the number given
 * as text where no name is listed.
 */
#include "foundation/common/EnumNames.h"

#include <gtest/gtest.h>

namespace EnumNamesTestTypes {
// The values -1 and 1 leave a gap, so a name cannot be found by using the value as a position.
enum class CanStartLevelError { None = -1, NotEnoughEnergy = 1 };
enum Plain { First, Second };
// Has no name list on purpose, so B gives "1".
enum class Unnamed { A, B };
} // namespace EnumNamesTestTypes

COMMON_ENUM_NAMES(EnumNamesTestTypes::CanStartLevelError, None, NotEnoughEnergy)
COMMON_ENUM_NAMES(EnumNamesTestTypes::Plain, First, Second)

namespace {

using namespace EnumNamesTestTypes;

TEST(EnumNamesTest, NamesValuesAndParsing) {
  // Counts the listed names, not the span from -1 to 1.
  static_assert(Common::EnumCount<CanStartLevelError>() == 2);
  EXPECT_EQ(Common::EnumName(CanStartLevelError::None), "None");
  EXPECT_EQ(Common::EnumName(CanStartLevelError::NotEnoughEnergy), "NotEnoughEnergy");
  EXPECT_EQ(Common::EnumName(Second), "Second");
  EXPECT_EQ(Common::ParseEnumName<CanStartLevelError>("NotEnoughEnergy"), CanStartLevelError::NotEnoughEnergy);
  // Parsing is case-sensitive, and an unknown name gives no value.
  EXPECT_EQ(Common::ParseEnumName<CanStartLevelError>("notenoughenergy"), std::nullopt);
}

TEST(EnumNamesTest, ValuesWithoutANameGiveTheirNumber) {
  EXPECT_EQ(Common::EnumName(static_cast<CanStartLevelError>(7)), "7");
  EXPECT_EQ(Common::EnumName(Unnamed::B), "1");
}

} // namespace
