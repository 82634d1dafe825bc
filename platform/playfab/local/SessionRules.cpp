/*
 * Answers five named CloudScript calls about sessions, analytics, download settings and drop
 * tables. Register puts the file-local handlers into the table under their call names, and a call
 * then reaches its handler with a context and an optional JSON argument. Handlers that use the
 * argument check its shape first and refuse with InvalidParams before touching the database or the
 * server's JSON. Nothing is kept here between calls: a new session id goes to the player's
 * read-only data, and an event becomes a row in the events table.
 */
#include "platform/playfab/local/SessionRules.h"

#include "platform/playfab/client/PlayFabTime.h"

#include <algorithm>

namespace platform::playfab {

namespace {

CloudScriptOutcome GenerateSessionId(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  std::uniform_int_distribution<unsigned> digit(0, 15);
  std::string id;
  // Both bounds of the distribution are inclusive, so 0..15 covers the 16 characters exactly: a
  // draw of 10 adds 'a'. 32 digits of 4 bits make a 128-bit id.
  for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[digit(context.Random())];
  context.Player().SetReadOnly("SessionId", id);
  return CloudScriptOutcome::Answer(id);
}

// Analytics events are kept as sent, bounded in size; nothing reads them back.
CloudScriptOutcome LogEvent(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  // The order of the tests matters: the key is looked up only in an object, and read only once it
  // is known to exist, because reading a missing key of a const object is undefined.
  if (!argument || !argument->is_object() || !argument->contains("Type") || !(*argument)["Type"].is_string()) {
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "Type is required");
  }
  const auto data = argument->dump();
  // The limit counts the bytes of the whole serialized argument, Type included: 65536 bytes pass,
  // 65537 are refused.
  if (data.size() > 64 * 1024)
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "The event is too large");
  context.Db()
      .Prepare("INSERT INTO events(player_id, type, data, at) VALUES (?1, ?2, ?3, ?4)")
      .Bind(1, context.Player().PlayerId())
      .Bind(2, (*argument)["Type"].get<std::string>())
      .Bind(3, data)
      .Bind(4, context.Now())
      .Run();
  return CloudScriptOutcome::Answer(true);
}

// No battle cooldown is kept: the next battle may start now.
CloudScriptOutcome GetBattleCooldown(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  return CloudScriptOutcome::Answer(FormatUtc(context.Now()));
}

// Where the level and QTE files lie for a download mode: the content root joined with the
// mode's folders ("_dev" folders outside release).
CloudScriptOutcome RefreshDownloadSettings(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  // The type test comes first because get<int> throws on a string. A float such as 1.0 is refused
  // too, and the range keeps the index into Modes within its three entries.
  if (!argument || !argument->is_number_integer() || argument->get<int>() < 0 || argument->get<int>() > 2) {
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "A download mode 0..2 is expected");
  }
  static const char* Modes[] = {"Editor", "Debug", "Release"};
  const auto settings = context.ServerJson("DownloadSettings", nlohmann::json::object());
  auto mode = settings.value(Modes[argument->get<int>()], nlohmann::json::object());
  // The default above covers just a missing key. A present value of another type would make the
  // value() calls below throw, so it is treated as an empty mode: both addresses are then the bare
  // root and LevelsAmount is 0.
  if (!mode.is_object()) mode = nlohmann::json::object();
  const auto root = context.ContentRootUrl();
  return CloudScriptOutcome::Answer({{"LevelUrlPattern", root + mode.value("LevelPath", std::string())},
                                     {"QTERootUrl", root + mode.value("QTEFolder", std::string())},
                                     {"LevelsAmount", std::max(0, mode.value("LevelsAmount", 0))}});
}

// The drop tables the game shows as loot-box chances; unknown ids are left out.
CloudScriptOutcome RefreshRandomResultTables(CloudScriptContext& context,
                                             const std::optional<nlohmann::json>& argument) {
  // An empty array passes, since all_of holds for no elements, and is answered with an empty list.
  if (!argument || !argument->is_array() || argument->size() > 25 ||
      !std::all_of(argument->begin(), argument->end(), [](const nlohmann::json& id) { return id.is_string(); })) {
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "Up to 25 table ids are expected");
  }
  // This stays the version when the catalog has no rows or its first row has no CatalogVersion,
  // which json_extract reports as NULL.
  std::string version = "Items";
  if (auto query =
          context.Db().Prepare("SELECT json_extract(json, '$.CatalogVersion') FROM catalog ORDER BY position LIMIT 1");
      query.Step() && !query.IsNull(0)) {
    version = query.Text(0);
  }
  nlohmann::json listings = nlohmann::json::array();
  for (const auto& table : context.ServerJson("DropTables", nlohmann::json::array())) {
    // A table without a TableId compares as null, which equals none of the string ids, so it is
    // skipped and the lookup below finds its key. The answer follows the order of DropTables, and
    // an id asked for twice does not repeat its table.
    if (!table.is_object() ||
        std::find(argument->begin(), argument->end(), table.value("TableId", nlohmann::json())) == argument->end()) {
      continue;
    }
    listings.push_back({{"CatalogVersion", version},
                        {"TableId", table["TableId"]},
                        {"Nodes", table.value("Nodes", nlohmann::json::array())}});
  }
  return CloudScriptOutcome::Answer(listings);
}

} // namespace

void SessionRules::Register(CloudScriptTable& table) {
  table["refreshDownloadSettings"] = RefreshDownloadSettings;
  table["refreshRandomResultTables"] = RefreshRandomResultTables;
  table["generateSessionId"] = GenerateSessionId;
  table["logEvent"] = LogEvent;
  table["getBattleCooldown"] = GetBattleCooldown;
}

} // namespace platform::playfab
