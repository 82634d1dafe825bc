/*
 * Converts time points to and from ISO 8601 text for JSON, and supplies the value texts of the
 * records' ToString.
 */
#include "backend/records/DateTimeJson.h"

#include "engine/time/DateTimeText.h"

namespace Common::Serialization {

using TimePoint = std::chrono::system_clock::time_point;

Json JsonConverter<TimePoint>::Write(const TimePoint& value) { return Json(engine::DateTimeText::FormatIso(value)); }

void JsonConverter<TimePoint>::Read(const Json& json, TimePoint& value) {
  // Null counts as no time, not as an error; written back, it becomes ISO text.
  if (json.is_null()) {
    value = TimePoint{};
    return;
  }
  // A value that is not text ends in the same exception as unreadable text.
  const auto parsed = json.is_string() ? engine::DateTimeText::ParseIso(json.get<std::string>()) : std::nullopt;
  if (!parsed) {
    throw JsonException("expected an ISO 8601 date-time, found " + json.dump());
  }
  value = *parsed;
}

} // namespace Common::Serialization

namespace Marivel {

std::string RecordText(bool value) { return value ? "True" : "False"; }

std::string RecordText(std::chrono::system_clock::time_point value) { return engine::DateTimeText::FormatIso(value); }

} // namespace Marivel
