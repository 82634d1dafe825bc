/*
 * Exercises the static calls of engine::Application: which addresses OpenURL accepts, how a locale
 * name becomes a system language, how quit and store requests are counted, and when debug panels
 * show. The calls work on state held by the class and not by an object, so what one call sets is
 * what later calls see. Reset puts that state back, and the checks for exact counts need it to be
 * fresh when a test begins.
 */
#include "engine/platform/Application.h"

#include "engine/core/Debug.h"
#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>

namespace {

TEST(ApplicationTest, OpenUrlPassesOnlyWebPages) {
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.org/page?a=1", true}, {"HTTP://example.org", true},
      {"file:///etc/passwd", false},          {"javascript:alert(1)", false},
      {"intent://scan/#Intent;end", false},   {"https://", false},
      {"https://example.org/a b", false},     {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // A capture made anew for each address ties the warning check to that address alone.
    engine::LogCapture log;
    EXPECT_EQ(engine::Application::OpenURL(c.url), c.opened);
    // Checked in both directions: a refused address must log the warning with the address in
    // quotes, and an opened one must not.
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning,
                           "OpenURL refused (only http and https pages open): '" + std::string(c.url) + "'"),
              !c.opened);
  }
  // Two of the eight addresses are accepted, and refused ones must leave no entry in the list.
  EXPECT_EQ(engine::Application::OpenedUrls().size(), 2u);
}

// The region and encoding after the language do not get in the way: "ru_RU.UTF-8" gives Russian.
// "C" and the empty text name no language and give Unknown.
TEST(ApplicationTest, SystemLanguageComesFromTheLocaleAndCanBeSet) {
  EXPECT_EQ(engine::SystemLanguageFromLocale("ru_RU.UTF-8"), engine::SystemLanguage::Russian);
  EXPECT_EQ(engine::SystemLanguageFromLocale("en_GB"), engine::SystemLanguage::English);
  EXPECT_EQ(engine::SystemLanguageFromLocale("C"), engine::SystemLanguage::Unknown);
  EXPECT_EQ(engine::SystemLanguageFromLocale(""), engine::SystemLanguage::Unknown);
  engine::Application::SetSystemLanguage(engine::SystemLanguage::Russian);
  EXPECT_EQ(engine::Application::GetSystemLanguage(), engine::SystemLanguage::Russian);
}

TEST(ApplicationTest, RequestsAreRecordedAndResetBetweenRuns) {
  engine::Application::Quit();
  engine::Application::OpenStorePage();
  EXPECT_EQ(engine::Application::QuitRequestCount(), 1);
  EXPECT_EQ(engine::Application::StorePageRequestCount(), 1);
  // Without NDEBUG, Reset has to turn this false back into true, since the default follows how the
  // code was compiled.
  engine::Application::SetDebugBuild(false);
  engine::Application::Reset();
  EXPECT_EQ(engine::Application::QuitRequestCount(), 0);
#ifdef NDEBUG
  EXPECT_FALSE(engine::Application::IsDebugBuild());
#else
  EXPECT_TRUE(engine::Application::IsDebugBuild());
#endif
}

TEST(ApplicationTest, DebugPanelsShowInADebugBuildUnlessHidden) {
  struct Case {
    bool debugBuild;
    engine::DebugPanels panels;
    bool shown;
  };
  for (const Case& c : {Case{true, engine::DebugPanels::Shown, true}, Case{true, engine::DebugPanels::Hidden, false},
                        Case{false, engine::DebugPanels::Shown, false}}) {
    engine::Application::SetDebugBuild(c.debugBuild);
    engine::Application::SetDebugPanels(c.panels);
    EXPECT_EQ(engine::Application::ShowsDebugPanels(), c.shown) << c.debugBuild;
    EXPECT_EQ(engine::Application::IsDebugBuild(), c.debugBuild) << "hiding the panels keeps the build what it is";
  }
  engine::Application::Reset();
  // Reset in an NDEBUG build leaves the debug flag false, which alone would hide the panels, so
  // the flag is set before asking.
  engine::Application::SetDebugBuild(true);
  EXPECT_TRUE(engine::Application::ShowsDebugPanels()) << "a new run shows them again";
}

} // namespace
