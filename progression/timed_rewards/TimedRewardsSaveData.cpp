/*
 * Converts a timed-reward record to log text and to and from JSON, with times passing through the
 * same ISO text helper both ways. Reading merges into the given record: a field absent from the
 * object keeps its present value, and a malformed one throws JsonException.
 */
#include "progression/timed_rewards/TimedRewardsSaveData.h"

#include "engine/time/DateTimeText.h"

namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards {

std::string TimedRewardsSaveData::ToString() const {
  return "Index: " + std::to_string(Index) + ", TimeOfNextReward: " + engine::DateTimeText::FormatIso(TimeOfNextReward);
}

} // namespace Marivel::Assets::InternalAssets::Scripts::TimedRewards

namespace Common::Serialization {

using Marivel::Assets::InternalAssets::Scripts::TimedRewards::TimedRewardsSaveData;

Json JsonConverter<TimedRewardsSaveData>::Write(const TimedRewardsSaveData& value) {
  return Json{{"Index", value.Index}, {"TimeOfNextReward", engine::DateTimeText::FormatIso(value.TimeOfNextReward)}};
}

void JsonConverter<TimedRewardsSaveData>::Read(const Json& json, TimedRewardsSaveData& value) {
  if (!json.is_object()) {
    throw JsonException("TimedRewardsSaveData: expected an object");
  }
  // A null Index counts as present and throws, unlike a null time, which is skipped as if absent.
  if (const auto index = json.find("Index"); index != json.end()) {
    if (!index->is_number_integer()) {
      throw JsonException("TimedRewardsSaveData: Index is not an integer");
    }
    value.Index = index->get<int>();
  }
  if (const auto time = json.find("TimeOfNextReward"); time != json.end() && !time->is_null()) {
    // A value that is not a string becomes nullopt, so a number and unreadable text end in the
    // same exception.
    const auto parsed = time->is_string() ? engine::DateTimeText::ParseIso(time->get<std::string>()) : std::nullopt;
    if (!parsed.has_value()) {
      throw JsonException("TimedRewardsSaveData: TimeOfNextReward is not an ISO 8601 time");
    }
    value.TimeOfNextReward = *parsed;
  }
}

} // namespace Common::Serialization
