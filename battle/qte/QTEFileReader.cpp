#include "battle/qte/QTEFileReader.h"

#include "battle/qte/EventsPreset.h"
#include "engine/core/Debug.h"
#include "foundation/serialization/JsonSerializer.h"

#include <cmath>
#include <exception>

namespace Marivel {
namespace {

using Common::Serialization::JsonSerializer;

bool IsTime(float value) { return std::isfinite(value) && value >= 0.0f && value <= QTEFileReader::MAX_TIME; }

// Why the event cannot be danced, or empty when it can.
std::string CheckEvent(const EventModel& e) {
  const int type = static_cast<int>(e.EventType());
  if (type < static_cast<int>(EventTypes::Tap) || type > static_cast<int>(EventTypes::Showtime)) {
    return "unknown event type " + std::to_string(type);
  }
  if (!IsTime(e.SpawnDelay())) {
    return "SpawnDelay " + std::to_string(e.SpawnDelay()) + " is not a time";
  }
  if (!IsTime(e.LifeTime())) {
    return "LifeTime " + std::to_string(e.LifeTime()) + " is not a time";
  }
  if (!IsTime(e.GoalTime())) {
    return "GoalTime " + std::to_string(e.GoalTime()) + " is not a time";
  }
  if (!std::isfinite(e.Score()) || !std::isfinite(e.Angle()) || !std::isfinite(e.PositionXFirst()) ||
      !std::isfinite(e.PositionYFirst()) || !std::isfinite(e.PositionXSecond()) || !std::isfinite(e.PositionYSecond())) {
    return "a value is not a finite number";
  }
  if (e.Lives() > QTEFileReader::MAX_LIVES) {
    return "Lives " + std::to_string(e.Lives()) + " is above " + std::to_string(QTEFileReader::MAX_LIVES);
  }
  return {};
}

QTEFileReader::Result Refuse(std::string_view source, std::string reason) {
  engine::Debug::LogError("QTE file " + std::string(source) + " refused: " + reason);
  QTEFileReader::Result result;
  result.Error = std::move(reason);
  return result;
}

} // namespace

int QTEFileReader::NestingDepth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      ++depth;
      if (depth > deepest) {
        deepest = depth;
        if (deepest > limit) {
          return deepest;
        }
      }
    } else if ((c == '}' || c == ']') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

QTEFileReader::Result QTEFileReader::Read(std::string_view text, std::string_view source) {
  if (text.size() > MAX_FILE_BYTES) {
    return Refuse(source, "larger than " + std::to_string(MAX_FILE_BYTES) + " bytes");
  }
  if (NestingDepth(text, MAX_NESTING_DEPTH) > MAX_NESTING_DEPTH) {
    return Refuse(source, "nested deeper than " + std::to_string(MAX_NESTING_DEPTH) + " levels");
  }
  EventsPreset preset;
  try {
    const auto tree = JsonSerializer::Parse(text);
    if (!tree.is_object()) {
      return Refuse(source, "the root is not an object");
    }
    const auto found = tree.find("Events");
    if (found == tree.end() || !found->is_array()) {
      return Refuse(source, "no Events array");
    }
    if (found->size() > MAX_EVENTS) {
      return Refuse(source, std::to_string(found->size()) + " events, more than " + std::to_string(MAX_EVENTS));
    }
    preset = JsonSerializer::Deserialize<EventsPreset>(text);
  } catch (const std::exception& error) {
    return Refuse(source, error.what());
  }
  for (std::size_t i = 0; i < preset.Events.size(); ++i) {
    const EventModelPtr& e = preset.Events[i];
    if (e == nullptr) {
      return Refuse(source, "event " + std::to_string(i) + " is null");
    }
    if (std::string problem = CheckEvent(*e); !problem.empty()) {
      return Refuse(source, "event " + std::to_string(i) + ": " + problem);
    }
  }
  // A pass count below 2 means one pass, whatever the file wrote.
  for (const EventModelPtr& e : preset.Events) {
    if (e->Lives() < 2) {
      e->SetLives(1);
    }
  }
  Result result;
  result.Events = std::move(preset.Events);
  return result;
}

} // namespace Marivel
