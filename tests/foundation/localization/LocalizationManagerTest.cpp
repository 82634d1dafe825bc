/*
 * Feeds small tab-separated sheets to the static localization table and checks lookups,
 * formatting, log messages and the change event. A load replaces the entries of the one before, so
 * a test that needs particular keys loads its own sheet first. Lookups go through the same path
 * whether they come from a plain key, a format call or an enum value: the key is matched in upper
 * case, and a miss returns the key as it was passed. Bad input is logged and skipped, and the load
 * still finishes with one event.
 */
#include "foundation/localization/LocalizationManager.h"

#include "engine/core/Debug.h"
#include "foundation/common/EnumNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LogCapture;
using engine::LogLevel;
using Marivel::Localization::FormatArgument;
using Marivel::Localization::LocalizationManager;

// The value's name becomes the tail of the resource key, so SC is looked up as RESOURCE_TYPE_SC.
enum class Currency { SC, HC };

} // namespace

COMMON_ENUM_NAMES(Currency, SC, HC)

namespace {

TEST(LocalizationManager, LoadsLinesSkipsBadOnesAndDropsTheHeader) {
  LogCapture log;
  int changes = 0;
  LocalizationManager::OnLocalizationChangedEvent().Add([&] { ++changes; });

  LocalizationManager::SetLocalizationFileData("KEYS\tEnglish\nMARKET_WINDOWTITLE\tMarket\r\nNO_TAB_HERE\n"
                                               "TWO\tTABS\tHERE\nMULTI\tfirst\\nsecond\\tthird\n");

  // The lower case lookup finds the upper case entry, and the exact match shows that the carriage
  // return before the line feed is not kept in the value.
  EXPECT_EQ(LocalizationManager::GetLocalizedString("market_windowtitle"), "Market");
  EXPECT_EQ(LocalizationManager::GetLocalizedString("MULTI"), "first\nsecond\tthird");
  EXPECT_EQ(LocalizationManager::GetLocalizedString("KEYS"), "KEYS");
  EXPECT_EQ(LocalizationManager::EntryCount(), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The line 2 \"NO_TAB_HERE\" is not a tab separated line! Ignoring"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The line 3 \"TWO\tTABS\tHERE\" is not a tab separated line! Ignoring"));
  // The line feed at the end leaves an empty last line, reported like any other.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The line 5 \"\" is not a tab separated line! Ignoring"));
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(LocalizationManager::HasLocalizationFile());
}

TEST(LocalizationManager, ByteOrderMarkSkipped) {
  // The first sheet has no header, so a mark left in place would become part of the key TITLE. In
  // the second it would hide KEYS and give three entries. The hex escape ends at T or K; a key
  // starting with A to F would be swallowed by it.
  for (const std::string& sheet : {std::string("\xEF\xBB\xBFTITLE\tDance\nOTHER\tOn"),
                                   std::string("\xEF\xBB\xBFKEYS\tEnglish\nTITLE\tDance\nOTHER\tOn")}) {
    LocalizationManager::SetLocalizationFileData(sheet);
    EXPECT_EQ(LocalizationManager::GetLocalizedString("TITLE"), "Dance") << sheet;
    EXPECT_EQ(LocalizationManager::EntryCount(), 2u) << "the header is dropped: " << sheet;
  }
}

TEST(LocalizationManager, MissingKeyShowsTheKeyAsWrittenWithAWarning) {
  LogCapture log;
  EXPECT_EQ(LocalizationManager::GetLocalizedString("Absent_Key"), "Absent_Key");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Could not find key Absent_Key!"));
}

TEST(LocalizationManager, ADuplicateKeyKeepsTheFirstEntryAndTheLoadFinishes) {
  LogCapture log;
  int changes = 0;
  LocalizationManager::OnLocalizationChangedEvent().Add([&] { ++changes; });

  LocalizationManager::SetLocalizationFileData("TITLE\tFirst\nTITLE\tSecond\nOTHER\tStill loaded");

  EXPECT_EQ(LocalizationManager::GetLocalizedString("TITLE"), "First");
  EXPECT_EQ(LocalizationManager::GetLocalizedString("OTHER"), "Still loaded");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The line 1 repeats the key \"TITLE\"; keeping its first value"));
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(LocalizationManager::HasLocalizationFile());
}

TEST(LocalizationManager, HeaderOnlyFileRaisesTheEventButHasNoFile) {
  int changes = 0;
  LocalizationManager::OnLocalizationChangedEvent().Add([&] { ++changes; });
  LocalizationManager::SetLocalizationFileData("KEYS\tEnglish");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(LocalizationManager::EntryCount(), 0u);
  // This needs the flag to be unset when the test starts, because a load without entries does not
  // clear a flag set earlier.
  EXPECT_FALSE(LocalizationManager::HasLocalizationFile());
}

TEST(LocalizationManager, ReloadReplacesTheTableButTheFileFlagStays) {
  LocalizationManager::SetLocalizationFileData("A\t1");
  // The second sheet holds just a header, so it empties the table while the flag from the first
  // load remains.
  LocalizationManager::SetLocalizationFileData("KEYS\tx");
  EXPECT_EQ(LocalizationManager::EntryCount(), 0u);
  EXPECT_TRUE(LocalizationManager::HasLocalizationFile());
}

TEST(LocalizationManager, FormatsNumberedPlaceholders) {
  LocalizationManager::SetLocalizationFileData("ONE\tYou need {0} {1}, you have {2}\nMULT\tx{0:0.0}\nDAY\tDay {0:D2}\n"
                                               "BRACES\t{{{0}}}\nPRICE\t{0} <sprite={1}>");
  struct Case {
    const char* key;
    std::vector<FormatArgument> arguments;
    std::string expected;
  };
  // The format part rounds and pads: 1.26 with 0.0 gives 1.3, the integer 3 gives 3.0, and 7 with
  // D2 gives 07. In BRACES the doubled braces become single ones around the argument, so x gives
  // {x}.
  const std::vector<Case> cases = {
      {"ONE", {5, "energy", 2}, "You need 5 energy, you have 2"},
      {"MULT", {1.26f}, "x1.3"},
      {"MULT", {3}, "x3.0"},
      {"DAY", {7}, "Day 07"},
      {"BRACES", {"x"}, "{x}"},
      {"PRICE", {120, 2}, "120 <sprite=2>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LocalizationManager::GetFormatLocalizedString(c.key, c.arguments), c.expected) << c.key;
  }
}

TEST(LocalizationManager, AFormatThatDoesNotFitIsShownUnformattedAndLogged) {
  // BAD asks for a second argument when one is passed, and OPEN never closes its placeholder. Each
  // logs one error, which makes the two counted below.
  LocalizationManager::SetLocalizationFileData("BAD\tNeeds {1} but has one\nOPEN\tBroken {0");
  LogCapture log;
  EXPECT_EQ(LocalizationManager::GetFormatLocalizedString("BAD", {1}), "Needs {1} but has one");
  EXPECT_EQ(LocalizationManager::GetFormatLocalizedString("OPEN", {1}), "Broken {0");
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(LocalizationManager, ResourceNamesUseTheLowerCaseKeyUpperCasedForLookup) {
  LocalizationManager::SetLocalizationFileData("RESOURCE_TYPE_SC\tCoins");
  EXPECT_EQ(LocalizationManager::GetLocalizedResourceName(Currency::SC), "Coins");
  LogCapture log;
  // The fallback text and the warning carry the lower case key, not the upper case form used for
  // the search.
  EXPECT_EQ(LocalizationManager::GetLocalizedResourceName(Currency::HC), "resource_type_hc");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Could not find key resource_type_hc!"));
}

} // namespace
