#include "platform/playfab/local/PendingRewardRules.h"

#include "platform/playfab/client/PlayFabTime.h"
#include "tests/platform/playfab/LocalServerSession.h"

#include <gtest/gtest.h>

namespace platform::playfab {
namespace {

using servertest::ClockedSettings;
using servertest::Session;

class PendingRules : public ::testing::Test {
protected:
  std::int64_t now = servertest::Start;
  std::shared_ptr<LocalServer> server = std::make_shared<LocalServer>(ClockedSettings(now));
  Session me{server};
};

TEST_F(PendingRules, CollectById) {
  ASSERT_TRUE(server->AddPendingReward(me.Id(), "SC", 10, 2));
  ASSERT_TRUE(server->AddPendingReward(me.Id(), "SC", 20, 2));
  ASSERT_TRUE(server->AddPendingReward(me.Id(), "HC", 3, 3));
  EXPECT_FALSE(server->AddPendingReward("nobody", "SC", 1, 2));
  EXPECT_FALSE(server->AddPendingReward(me.Id(), "SC", 0, 2));
  const auto list = *me.Script("getPendingRewards");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1]["Amount"], 20);
  EXPECT_EQ(list[1]["Source"], "SocialHub");
  EXPECT_EQ(list[1]["ReceivedTime"], now / 1000);

  const auto second = list[1]["RewardId"];
  EXPECT_EQ(me.Script("collectPendingReward", second)->size(), 2u);
  EXPECT_EQ(me.Balances().at("SC"), 520);
  // The same id again at once is a replay after a lost answer: answered again, nothing more.
  EXPECT_EQ(me.Script("collectPendingReward", second)->size(), 2u);
  EXPECT_EQ(me.Balances().at("SC"), 520);
  // The old list's third reward is still the one taken, though it now stands second.
  EXPECT_EQ(me.Script("collectPendingReward", list[2]["RewardId"])->size(), 1u);
  EXPECT_EQ(me.Balances().at("HC"), 53);
  EXPECT_EQ(me.Balances().at("SC"), 520);

  std::optional<PlayFabError> error;
  for (const auto& stale : {nlohmann::json("0123456789abcdef"), nlohmann::json(0), nlohmann::json("")}) {
    EXPECT_FALSE(me.Script("collectPendingReward", stale, &error)) << stale;
    EXPECT_TRUE(error.has_value());
  }
  EXPECT_TRUE(me.Script("collectAllPendingRewards")->empty());
  EXPECT_EQ(me.Balances().at("SC"), 530);
  EXPECT_TRUE(me.Document()["PendingRewards"].empty());
  // Collected by "all": its id is stale now, and refused once the replay window has passed.
  now += 60'000;
  EXPECT_FALSE(me.Script("collectPendingReward", list[0]["RewardId"], &error));
  EXPECT_EQ(me.Balances().at("SC"), 530);
}

} // namespace
} // namespace platform::playfab
