#include "platform/playfab/local/DebugRules.h"

#include "tests/platform/playfab/LocalServerSession.h"

#include <gtest/gtest.h>

#include <functional>

namespace platform::playfab {
namespace {

using servertest::Session;
using servertest::Settings;

// Release servers refusing these is checked with the other server-wide rules.
TEST(DebugRules, CheatsUnlockEverythingOnADebugServer) {
  struct Case {
    const char* function;
    std::function<void(Session&)> check;
  };
  const Case cases[] = {
      {"unlockAllCharacters",
       [](Session& me) {
         for (const char* id : {"1001", "1002", "1003", "1004"}) EXPECT_EQ(me.Owned(id), 1) << id;
       }},
      {"unlockAllTrainers",
       [](Session& me) {
         for (const char* id : {"2001", "2002"}) EXPECT_EQ(me.Owned(id), 1) << id;
         EXPECT_EQ(me.Owned("1001"), 0);
       }},
      {"unlockAllLevels",
       [](Session& me) {
         const auto levels = me.ReadOnly("CompletedLevels");
         EXPECT_EQ(levels.size(), 31u); // every shipped level file
         for (const auto& level : levels) EXPECT_EQ(level["R"], "S") << level;
         EXPECT_EQ(me.ReadOnly("CompletedChapters"), nlohmann::json({1, 2, 3}));
         EXPECT_EQ(me.ReadOnly("UnlockedDVChapters"), nlohmann::json({1, 2, 3}));
         // Every story level can now be started, the last heroic one too.
         EXPECT_EQ((*me.Script("startStoryLevelTest", nlohmann::json{{"LevelId", 21}}))["CanStart"], true);
       }},
  };
  for (const auto& c : cases) {
    Session me(std::make_shared<LocalServer>(Settings(ServerBuild::Debug)));
    ASSERT_EQ(me.Script(c.function), true) << c.function;
    c.check(me);
    // A second run grants nothing twice.
    me.Script(c.function);
    c.check(me);
  }
}

} // namespace
} // namespace platform::playfab
