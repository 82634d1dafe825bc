/*
 * Checks the shape of the text Guid::NewText makes, and that a seeded generator gives the same
 * text each time.
 */
#include "engine/random/Guid.h"

#include "engine/random/SeededRandom.h"

#include <gtest/gtest.h>

#include <string>

using engine::Guid;

namespace {

// 8-4-4-4-12 lower-case hex, version nibble 4, variant nibble 8 to b.
bool HasVersionFourShape(const std::string& text) {
  // Comes first so that the fixed positions read below lie within the text.
  if (text.size() != 36) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Groups of 8, 4, 4, 4 and 12 put the dashes here: 8, then 8 + 1 + 4 = 13, and so on.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  return text[14] == '4' && std::string("89ab").find(text[19]) != std::string::npos;
}

} // namespace

TEST(Guid, TextIsLowerCaseVersionFourInFiveGroups) {
  for (int i = 0; i < 50; ++i) {
    const std::string text = Guid::NewText();
    ASSERT_TRUE(HasVersionFourShape(text)) << text;
  }
  EXPECT_NE(Guid::NewText(), Guid::NewText());

  engine::SeededRandom seeded(42);
  EXPECT_EQ(Guid::NewText(seeded), "bdd73226-2feb-4e95-a8ef-e333b266f103");
  EXPECT_FALSE(HasVersionFourShape("BDD73226-2FEB-4E95-A8EF-E333B266F103"));
}
