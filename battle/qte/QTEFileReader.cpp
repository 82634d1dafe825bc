#include "battle/qte/QTEFileReader.h"

#include "battle/qte/EventsPreset.h"
#include "engine/core/Debug.h"
#include "foundation/serialization/JsonSerializer.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <tuple>
#include <variant>

namespace Marivel {
namespace {

using Common::Serialization::JsonSerializer;

// --- The quick read of plain files -------------------------------------------------------------
// A long level's file is a megabyte of JSON; building a tree of it and converting the tree took
// many times longer than reading it straight into events. Anything outside the plain shape the
// level tools write gives up, and the general reading takes over.

using EventMember = std::variant<float EventModel::*, int EventModel::*, bool EventModel::*, std::string EventModel::*,
                                 EventTypes EventModel::*, std::shared_ptr<EventModel> EventModel::*>;

struct EventKey {
  std::string_view name;
  EventMember member;
};

// The file keys of an event, in the order EventModel lists them (the order the tools write).
// Built once from that list and never changed, so there is nothing to reset.
const std::vector<EventKey>& EventKeys() {
  static const std::vector<EventKey> keys = std::apply(
      [](const auto&... fields) {
        return std::vector<EventKey>{EventKey{fields.name, EventMember(fields.member)}...};
      },
      EventModel::Fields());
  return keys;
}

class PlainScanner {
public:
  explicit PlainScanner(std::string_view text) : text(text) {}

  bool Take(char c) {
    SkipSpace();
    if (at < text.size() && text[at] == c) {
      ++at;
      return true;
    }
    return false;
  }

  bool AtEnd() {
    SkipSpace();
    return at == text.size();
  }

  // A text of printable ASCII without escapes; anything else is left to the general reading.
  bool Text(std::string_view& out) {
    if (!Take('"')) return false;
    const std::size_t start = at;
    for (; at < text.size(); ++at) {
      const auto c = static_cast<unsigned char>(text[at]);
      if (c == '"') {
        out = text.substr(start, at - start);
        ++at;
        return true;
      }
      if (c == '\\' || c < 0x20 || c >= 0x80) return false;
    }
    return false;
  }

  bool Read(float& value) {
    std::string_view token;
    bool whole = false;
    if (!Number(token, whole)) return false;
    double number = 0.0;
    if (whole) {
      // Whole numbers are held as integers and then widened, as the general reading does.
      std::int64_t integer = 0;
      if (!Parse(token, integer)) return false;
      number = static_cast<double>(integer);
    } else if (!Parse(token, number)) {
      return false;
    }
    if (std::abs(number) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    value = static_cast<float>(number);
    return true;
  }

  bool Read(int& value) {
    std::string_view token;
    bool whole = false;
    std::int64_t integer = 0;
    if (!Number(token, whole) || !whole || !Parse(token, integer)) return false;
    if (integer < std::numeric_limits<int>::min() || integer > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(integer);
    return true;
  }

  bool Read(bool& value) {
    if (Word("true")) {
      value = true;
      return true;
    }
    if (Word("false")) {
      value = false;
      return true;
    }
    return false;
  }

  bool Read(std::string& value) {
    if (Word("null")) {
      value.clear();
      return true;
    }
    std::string_view found;
    if (!Text(found)) return false;
    value.assign(found);
    return true;
  }

  bool Read(EventTypes& value) {
    std::string_view name;
    if (!Text(name)) return false;
    const auto named = Common::ParseEnumName<EventTypes>(name);
    if (!named) return false;
    value = *named;
    return true;
  }

  // Only "no linked event": a linked event written out in full is for the general reading.
  bool Read(std::shared_ptr<EventModel>& value) {
    if (!Word("null")) return false;
    value.reset();
    return true;
  }

private:
  void SkipSpace() {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t')) ++at;
  }

  bool Word(std::string_view word) {
    SkipSpace();
    if (text.substr(at, word.size()) != word) return false;
    at += word.size();
    return true;
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  // A number as JSON writes it: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
  bool Number(std::string_view& token, bool& whole) {
    SkipSpace();
    const std::size_t start = at;
    if (at < text.size() && text[at] == '-') ++at;
    if (at >= text.size() || !Digit(text[at])) return false;
    if (text[at] == '0') {
      ++at;
    } else {
      while (at < text.size() && Digit(text[at])) ++at;
    }
    whole = true;
    if (at < text.size() && text[at] == '.') {
      ++at;
      if (at >= text.size() || !Digit(text[at])) return false;
      while (at < text.size() && Digit(text[at])) ++at;
      whole = false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
      ++at;
      if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
      if (at >= text.size() || !Digit(text[at])) return false;
      while (at < text.size() && Digit(text[at])) ++at;
      whole = false;
    }
    token = text.substr(start, at - start);
    return true;
  }

  template <typename T>
  static bool Parse(std::string_view token, T& value) {
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    return result.ec == std::errc() && result.ptr == token.data() + token.size();
  }

  std::string_view text;
  std::size_t at = 0;
};

// The key's entry; `next` is where the previous key's entry ended, the usual place of this one.
const EventKey* FindKey(std::string_view name, std::size_t& next) {
  const auto& keys = EventKeys();
  if (next < keys.size() && keys[next].name == name) return &keys[next++];
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].name == name) {
      next = i + 1;
      return &keys[i];
    }
  }
  return nullptr;
}

bool ScanEvent(PlainScanner& in, EventModel& event) {
  if (!in.Take('{')) return false;
  if (in.Take('}')) return true;
  std::size_t next = 0;
  do {
    std::string_view name;
    if (!in.Text(name) || !in.Take(':')) return false;
    const EventKey* key = FindKey(name, next);
    if (key == nullptr || !std::visit([&](auto member) { return in.Read(event.*member); }, key->member)) return false;
  } while (in.Take(','));
  return in.Take('}');
}

// ------------------------------------------------------------------------------------------------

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
      !std::isfinite(e.PositionYFirst()) || !std::isfinite(e.PositionXSecond()) ||
      !std::isfinite(e.PositionYSecond())) {
    return "a value is not a finite number";
  }
  if (!(e.Score() >= 0.0f && e.Score() <= QTEFileReader::MAX_SCORE)) {
    return "Score " + std::to_string(e.Score()) + " is not between 0 and " +
           std::to_string(static_cast<int>(QTEFileReader::MAX_SCORE));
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

std::optional<std::vector<EventModelPtr>> QTEFileReader::ScanPlainFile(std::string_view text) {
  PlainScanner in(text);
  std::string_view key;
  if (!in.Take('{') || !in.Text(key) || key != "Events" || !in.Take(':') || !in.Take('[')) return std::nullopt;
  std::vector<EventModelPtr> events;
  if (!in.Take(']')) {
    do {
      // Too many events is the general reading's refusal to word.
      if (events.size() >= MAX_EVENTS) return std::nullopt;
      auto event = std::make_shared<EventModel>();
      if (!ScanEvent(in, *event)) return std::nullopt;
      events.push_back(std::move(event));
    } while (in.Take(','));
    if (!in.Take(']')) return std::nullopt;
  }
  if (!in.Take('}') || !in.AtEnd()) return std::nullopt;
  return events;
}

QTEFileReader::Result QTEFileReader::Read(std::string_view text, std::string_view source) {
  if (text.size() > MAX_FILE_BYTES) {
    return Refuse(source, "larger than " + std::to_string(MAX_FILE_BYTES) + " bytes");
  }
  EventsPreset preset;
  if (auto scanned = ScanPlainFile(text)) {
    // A plain file nests three levels deep, so it needs no depth check.
    preset.Events = std::move(*scanned);
  } else {
    if (JsonSerializer::NestsDeeperThan(text, MAX_NESTING_DEPTH)) {
      return Refuse(source, "nested deeper than " + std::to_string(MAX_NESTING_DEPTH) + " levels");
    }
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
      // The checked tree itself: parsing a long file is most of the cost of reading it.
      preset = JsonSerializer::DeserializeTree<EventsPreset>(tree);
    } catch (const std::exception& error) {
      return Refuse(source, error.what());
    }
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
