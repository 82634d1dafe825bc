// Inputs found by fuzzing the localization files (fuzz/localization.cpp), kept so the faults stay fixed.
#include "foundation/localization/CompositeFormat.h"

#include "engine/core/Debug.h"
#include "foundation/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using engine::LogCapture;
using engine::LogLevel;
using Marivel::Localization::CompositeFormat;
using Marivel::Localization::LocalizationManager;

// A text's width of half a billion once asked for that many bytes of padding (and a width of
// INT_MIN had no absolute value): every width past MaxWidth is now a broken format.
TEST(CompositeFormatRegression, AWidthPastTheLimitIsABrokenFormatNotAnAllocation) {
  struct Case {
    const char* format;
    bool formats;
  };
  const Case cases[] = {
      {"{0,999999}", true},     {"{0,-999999}", true},     {"{0,1000000}", false},     {"{0,-1000000}", false},
      {"{0,536382829}", false}, {"{0,2147483647}", false}, {"{0,-2147483648}", false},
  };
  for (const auto& c : cases) {
    const auto text = CompositeFormat::TryFormat(c.format, {7});
    EXPECT_EQ(text.has_value(), c.formats) << c.format;
    if (text) {
      EXPECT_EQ(text->size(), 999999u) << c.format;
      EXPECT_EQ(c.format[3] == '-' ? text->front() : text->back(), '7') << c.format;
    }
  }
}

TEST(CompositeFormatRegression, TheFoundFileLoadsAndItsTextIsShownUnformatted) {
  std::ifstream file(std::string(MARIVEL_SOURCE_DIR) + "/tests/fixtures/fuzz/localization-huge-width.tsv",
                     std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  ASSERT_FALSE(text.str().empty());
  LocalizationManager::SetLocalizationFileData(text.str());
  const std::string key = "PUP_OKBUTTONTEXT_FIVE_DESCR22222222222222)FIRMATIOL_PLAYER{{D";
  const std::string value = LocalizationManager::GetLocalizedString(key);
  ASSERT_NE(value.find("Player ID: {000000,0536382829"), std::string::npos);
  LogCapture log;
  EXPECT_EQ(LocalizationManager::GetFormatLocalizedString(key, {std::string("Ann"), 12, 3.5f}), value);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The text of " + key + " does not fit its 3 argument(s): " + value));
}

} // namespace
