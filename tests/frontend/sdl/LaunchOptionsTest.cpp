/*
 * Checks how command lines become launch options: accepted ones are read back value by value,
 * while refused ones must yield no options and a non-empty error text.
 */
#include "frontend/sdl/LaunchOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using frontend::sdl::LaunchOptionsParser;
using frontend::sdl::WindowMode;

// Takes a vector so that a test can write its arguments as a braced list; the program name is not
// among them.
frontend::sdl::LaunchOptionsResult Parse(std::vector<std::string_view> arguments) {
  return LaunchOptionsParser::Parse(arguments);
}

TEST(LaunchOptionsTest, ReadsEveryOption) {
  // "out dir/shot.png" is a single argument, so its space must survive into the path.
  auto result =
      Parse({"--screenshot", "out dir/shot.png", "--after", "2.5", "--data-dir", "profile", "--content", "../content"});
  // Stops the test before the empty options would be dereferenced, and prints the parser's error.
  ASSERT_TRUE(result.Options) << result.Error;
  EXPECT_EQ(result.Options->Mode, WindowMode::Window);
  EXPECT_EQ(result.Options->Screenshot->string(), "out dir/shot.png");
  EXPECT_DOUBLE_EQ(*result.Options->AfterSeconds, 2.5);
  EXPECT_EQ(result.Options->DataDir.string(), "profile");
  EXPECT_EQ(result.Options->ContentDir.string(), "../content");

  auto headless = Parse({"--headless", "--after", "3"});
  ASSERT_TRUE(headless.Options) << headless.Error;
  EXPECT_EQ(headless.Options->Mode, WindowMode::Headless);
  auto battle = Parse({"--headless", "--autoplay", "--level", "12"});
  ASSERT_TRUE(battle.Options) << battle.Error;
  EXPECT_EQ(battle.Options->Level, 12);
  EXPECT_TRUE(battle.Options->Autoplay);
  auto progress = Parse({"--print-progress", "--headless"});
  ASSERT_TRUE(progress.Options) << progress.Error;
  EXPECT_TRUE(progress.Options->PrintProgress);
  // A level that was not given stays empty instead of turning into a number.
  EXPECT_FALSE(progress.Options->Level);
  EXPECT_TRUE(Parse({"--help"}).Options->ShowHelp);
  EXPECT_TRUE(Parse({}).Options);
}

TEST(LaunchOptionsTest, RefusesBadCommandLines) {
  // Some entries are refused for their combination, not for a malformed value: "--screenshot"
  // passes together with "--after" in the test above, but not alone, nor with "--headless" added.
  // A repeated "--after" fails although 1 and 2 are both readable numbers.
  const std::vector<std::vector<std::string_view>> cases = {
      {"--fullscreen"},
      {"--after"},
      {"--after", "soon"},
      {"--after", "-1"},
      {"--after", "1e9"},
      {"--after", "nan"},
      {"--after", "2s"},
      {"--data-dir", ""},
      {"--content", "a\nb"},
      {"--screenshot", "shot.png"},
      {"--headless", "--screenshot", "shot.png", "--after", "1"},
      {"--after", "1", "--after", "2"},
      {"--level", "-1"},
      {"--level", "two"},
      {"--level", "3.5"},
      {"--level", "100000"},
      {"--level", "1", "--level", "2"},
      {"--autoplay"},
      {"--autoplay", "--autoplay", "--level", "0"},
      {"--print-progress", "--level", "0"},
  };
  for (const auto& arguments : cases) {
    auto result = Parse(arguments);
    // Every case has at least one argument, which front() relies on to label a failure.
    EXPECT_FALSE(result.Options) << arguments.front();
    EXPECT_FALSE(result.Error.empty());
  }
}

} // namespace
