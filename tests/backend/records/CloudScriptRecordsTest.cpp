/*
 * Feeds JSON answers of cloud-script functions through JsonSerializer into the typed records and
 * checks the fields and the texts derived from them. The cases cover error codes and their
 * messages, a nested error object, missing arrays, date conversion and the merging of timed
 * rewards. Each test builds its own records and needs no backend, so the tests share no state and
 * can run in any order.
 */
#include "backend/records/DailyRewardAndStreakData.h"
#include "backend/records/FireBasePlayerData.h"
#include "backend/records/FriendRequestResult.h"
#include "backend/records/RefreshDailyQuestsResult.h"
#include "backend/records/StartArenaBattleResult.h"
#include "backend/records/StartLevelResult.h"
#include "backend/records/TimedRewardResultJson.h"
#include "backend/records/UnlockDanceValleyChapterResult.h"
#include "foundation/serialization/JsonSerializer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Marivel;
using Common::Serialization::JsonException;
using Common::Serialization::JsonSerializer;

TEST(CloudScriptRecords, ErrorCodesGiveTheirTextsAndUnknownCodesTheLastRow) {
  struct Case {
    const char* json;
    const char* text;
  };
  // A code may come as a number or as its name: 1 and "NotEnoughEnergy" must give the same text.
  // Code 3 has no text of its own and gets the fallback.
  const Case starts[] = {{R"({"CanStart":false,"ErrorCode":1})", "You are out of energy."},
                         {R"({"CanStart":false,"ErrorCode":"NotEnoughEnergy"})", "You are out of energy."},
                         {R"({"CanStart":true,"ErrorCode":"None"})", "No error."},
                         {R"({"CanStart":false,"ErrorCode":3})", "Unknown error"}};
  for (const auto& c : starts) {
    EXPECT_EQ(JsonSerializer::Deserialize<StartLevelResult>(c.json).ErrorMessage(), c.text) << c.json;
  }
  const Case unlocks[] = {
      {R"({"CouldUnlock":false,"ErrorCode":1})", "Failed to unlock chapter. Reason: chapter is already unlocked"},
      {R"({"CouldUnlock":false,"ErrorCode":2})", "Failed to unlock chapter. Reason: you do no have enough currency"},
      {R"({"CouldUnlock":false,"ErrorCode":3})", "Failed to unlock chapter. Reason unknown"}};
  for (const auto& c : unlocks) {
    EXPECT_EQ(JsonSerializer::Deserialize<UnlockDanceValleyChapterResult>(c.json).ErrorText(), c.text) << c.json;
  }
  StartArenaBattleResult arena;
  // The cast sets the field directly, without the JSON reader, so this checks that the message
  // lookup itself copes with a value outside its table.
  arena.ErrorCode = static_cast<ArenaError>(9);
  EXPECT_EQ(arena.ErrorMessage(), "Unknown error");
}

TEST(CloudScriptRecords, FriendRequestErrorIsReadFromLowerCamelCaseKeys) {
  // The outer key "Error" keeps its capital, while the keys inside it start in lower case. The
  // "request" object is kept as free-form JSON and can be indexed by key.
  const auto result =
      JsonSerializer::Deserialize<FriendRequestResult>(R"({"Error":{"cloudScriptErrorCode":"CloudScriptAPIRequestError",
      "stack":"at send","apiErrorInfo":{"api":"/Server/AddFriend","request":{"PlayFabId":"x"},
      "apiError":{"code":400,"status":"BadRequest","error":"UsersAlreadyFriends","errorCode":1183,"errorMessage":"already"}}}})");
  ASSERT_NE(result.Error, nullptr);
  EXPECT_TRUE(result.IsAlreadyFriends());
  EXPECT_EQ(result.Error->ApiErrorInfo->Api, "/Server/AddFriend");
  EXPECT_EQ(result.Error->ApiErrorInfo->Request["PlayFabId"], "x");
  // Searching backwards from position 0 can only match at the start, so this is a prefix check;
  // the text after the API name is left open.
  EXPECT_EQ(result.ToString().rfind(
                "Error: CloudScriptErrorCode: CloudScriptAPIRequestError, Stack: at send, ApiErrorInfo: Api: "
                "/Server/AddFriend",
                0),
            0u);
  // An answer with no error object must simply give false.
  EXPECT_FALSE(JsonSerializer::Deserialize<FriendRequestResult>("{}").IsAlreadyFriends());
}

TEST(CloudScriptRecords, PlayerDocumentFromAnEmptyObjectHasEmptyArrays) {
  const auto data = JsonSerializer::Deserialize<FireBasePlayerData>("{}");
  EXPECT_TRUE(data.PlayerCharacters.empty());
  EXPECT_TRUE(data.Personnel.empty());
  EXPECT_TRUE(data.PendingRewards.empty());
  // The labels are printed even when there is nothing to list after them.
  EXPECT_EQ(data.ToString(), "Characters: , Personnel: , PendingRewards: ");
}

TEST(CloudScriptRecords, DatesAreReadAsUtcAndBadDatesThrow) {
  // The grant time has an offset of two hours, so 02:00+02:00 must become 00:00 UTC, printed with
  // seven fraction digits and a Z. The numeric source 6 must be read as DailyReward.
  const auto data = JsonSerializer::Deserialize<DailyRewardAndStreakData>(
      R"({"CanHaveReward":true,"Streak":3,"Status":1,"NextEligibleGrant":"2024-03-01T02:00:00+02:00",
          "Reward":{"Id":"SC","Amount":100,"Source":6}})");
  EXPECT_EQ(data.ToString(),
            "CanHaveReward: True, Streak: 3, Status: 1, NextEligibleGrant: 2024-03-01T00:00:00.0000000Z, "
            "Reward: " +
                data.Reward->ToString());
  EXPECT_EQ(data.Reward->Source, ResourceSource::DailyReward);
  // An unreadable date must fail the whole record instead of leaving a default date in it.
  EXPECT_THROW(JsonSerializer::Deserialize<RefreshDailyQuestsResult>(R"({"NextRefreshDate":"tomorrow"})"),
               JsonException);
}

TEST(CloudScriptRecords, TimedRewardsOfTheSameIdAndSourceAreMerged) {
  auto result = JsonSerializer::Deserialize<Assets::InternalAssets::Scripts::TimedRewards::TryGetTimedRewardResult>(
      R"({"NextRewardIndex":2,"GetReward":true,"TimeOfNextReward":"2024-01-01T00:00:00Z","Rewards":[
          {"Id":"SC","Amount":50,"Source":"TimedReward"},{"Id":"SC","Amount":25,"Source":"TimedReward"},
          {"Id":"SC","Amount":5,"Source":"Market"}]})");
  EXPECT_EQ(result.NextRewardIndex, 2);
  // Merges in place: the two SC rewards from TimedReward become one of 50 + 25 = 75, while the SC
  // reward from Market stays separate because its source differs.
  TimedRewardResults::ShrinkRewards(result);
  ASSERT_EQ(result.Rewards.size(), 2u);
  EXPECT_EQ(result.Rewards[0].Amount, 75);
  EXPECT_EQ(result.Rewards[1].Source, ResourceSource::Market);
}

} // namespace
