/*
 * Converts a timed reward result to and from JSON by way of a local record, Wire, that has the
 * Fields list the shared serializer works from. Writing copies the result into a Wire; reading
 * fills a Wire and copies it back.
 */
#include "backend/records/TimedRewardResultJson.h"

#include "backend/records/DateTimeJson.h"
#include "progression/extensions/GenericCollectionExtensions.h"

namespace {

using Marivel::Assets::InternalAssets::Scripts::TimedRewards::TryGetTimedRewardResult;

// The record's keys, so the shared reader fills it like any other record.
struct Wire {
  // The order of these members matters: Write and Read fill Wire by position, so a reordering must
  // be repeated in both.
  int NextRewardIndex = 0;
  bool GetReward = false;
  std::vector<Marivel::GameLevelReward> Rewards;
  std::chrono::system_clock::time_point TimeOfNextReward{};

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("NextRewardIndex", &Wire::NextRewardIndex), Field("GetReward", &Wire::GetReward),
                           Field("Rewards", &Wire::Rewards), Field("TimeOfNextReward", &Wire::TimeOfNextReward));
  }
};

} // namespace

namespace Common::Serialization {

Json JsonConverter<TryGetTimedRewardResult>::Write(const TryGetTimedRewardResult& value) {
  Wire wire{value.NextRewardIndex, value.GetReward, value.Rewards, value.TimeOfNextReward};
  return detail::ToJson(wire);
}

void JsonConverter<TryGetTimedRewardResult>::Read(const Json& json, TryGetTimedRewardResult& value) {
  // Starts from the target's current values, so whatever the reader leaves alone is copied back
  // unchanged.
  Wire wire{value.NextRewardIndex, value.GetReward, value.Rewards, value.TimeOfNextReward};
  detail::FromJson(json, wire, detail::JsonPath{});
  // The target is touched only after FromJson has returned; if that throws, it keeps its old
  // content.
  value.NextRewardIndex = wire.NextRewardIndex;
  value.GetReward = wire.GetReward;
  value.Rewards = std::move(wire.Rewards);
  value.TimeOfNextReward = wire.TimeOfNextReward;
}

} // namespace Common::Serialization

namespace Marivel {

// Read does not merge, so a caller that wants merged rewards runs this afterwards.
void TimedRewardResults::ShrinkRewards(TryGetTimedRewardResult& result) {
  result.Rewards =
      Assets::InternalAssets::Scripts::Common::Extensions::GenericCollectionExtensions::ShrinkGameLevelRewards(
          result.Rewards);
}

} // namespace Marivel
