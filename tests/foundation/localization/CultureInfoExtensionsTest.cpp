/*
 * Checks that an engine language maps to a culture with a region, such as "en-US", and that a
 * language without a match falls back with a warning.
 */
#include "foundation/localization/CultureInfoExtensions.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

namespace {

using engine::SystemLanguage;
using Marivel::Localization::CultureInfoExtensions;

TEST(CultureInfoExtensions, FindsTheSpecificCultureOfTheLanguage) {
  EXPECT_EQ(CultureInfoExtensions::GetCultureInfoByName(SystemLanguage::English).Name, "en-US");
  EXPECT_EQ(CultureInfoExtensions::GetCultureInfoByName(SystemLanguage::Russian).Name, "ru-RU");
}

TEST(CultureInfoExtensions, UnknownLanguageGetsTheInvariantCulture) {
  engine::LogCapture log;
  // The invariant culture has an empty name, so the caller still gets a usable value.
  EXPECT_EQ(CultureInfoExtensions::GetCultureInfoByName(SystemLanguage::Unknown).Name, "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "No culture is named after the language Unknown; using the invariant culture"));
}

} // namespace
