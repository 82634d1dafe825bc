/*
 * Checks the exact text and level of what the PlayFab logger writes, by capturing the engine log
 * around each call. Plain messages and error reports carry the "[PlayFab]" prefix, script errors
 * have a line format of their own, and the LogEnabled switch silences them all.
 */
#include "backend/requests/CustomPlayFabLogger.h"

#include "engine/core/Debug.h"

#include <gtest/gtest.h>

namespace {

using Marivel::CustomPlayFabLogger;
using platform::playfab::PlayFabError;
using platform::playfab::PlayFabErrorCode;

TEST(CustomPlayFabLogger, WritesEachLevelThroughTheTemplateUnlessSwitchedOff) {
  engine::LogCapture log;
  CustomPlayFabLogger::Log("a");
  CustomPlayFabLogger::LogWarning("b");
  CustomPlayFabLogger::LogError("c");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[PlayFab] a"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[PlayFab] b"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[PlayFab] c"));

  CustomPlayFabLogger::LogEnabled = false;
  // Drops the three lines written above, so the last check sees only what is written while logging
  // is off.
  log.Clear();
  CustomPlayFabLogger::Log("a");
  CustomPlayFabLogger::LogError("prefix", PlayFabError::Make(PlayFabErrorCode::Unknown, "x"));
  CustomPlayFabLogger::LogScriptError("prefix", "f", {});
  EXPECT_TRUE(log.Entries().empty());
}

TEST(CustomPlayFabLogger, ErrorReportListsDetailsOnlyWhenThereAreSome) {
  auto error = PlayFabError::Make(PlayFabErrorCode::InvalidParams, "bad argument");
  error.ApiEndpoint = "GetUserData";
  {
    engine::LogCapture log;
    CustomPlayFabLogger::LogError("Failed.", error);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, "[PlayFab] Failed.\n" + error.GenerateErrorReport());
  }
  error.ErrorDetails = {{"Keys", {"too long", "unknown"}}, {"Value", {"empty"}}};
  engine::LogCapture log;
  CustomPlayFabLogger::LogError("Failed.", error);
  ASSERT_EQ(log.Entries().size(), 1u);
  const std::string& text = log.Entries()[0].text;
  // Details go between the message and the report, one line for each key with its values joined by
  // commas. The check pins only the start of the text; the report is looked for separately below.
  EXPECT_EQ(text.rfind("[PlayFab] Failed.\nDetails:\nKeys: too long, unknown\nValue: empty\n", 0), 0u) << text;
  EXPECT_NE(text.find(error.GenerateErrorReport()), std::string::npos);
}

TEST(CustomPlayFabLogger, ScriptErrorLineHasNoTemplate) {
  engine::LogCapture log;
  // The first argument must not appear in the line, which is built from the function name and the
  // three error fields separated by spaces.
  CustomPlayFabLogger::LogScriptError("ignored", "completeLevel", {"TypeError", "x is undefined", "at line 3"});
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].text,
            "Error while executing cloudscript <b>completeLevel</b> function: TypeError x is undefined at line 3");
  EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
}

} // namespace
