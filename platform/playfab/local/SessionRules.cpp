#include "platform/playfab/local/SessionRules.h"

#include "platform/playfab/client/PlayFabTime.h"

namespace platform::playfab {

namespace {

CloudScriptOutcome GenerateSessionId(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  std::uniform_int_distribution<unsigned> digit(0, 15);
  std::string id;
  for (int i = 0; i < 32; ++i) id += "0123456789abcdef"[digit(context.Random())];
  context.Player().SetReadOnly("SessionId", id);
  return CloudScriptOutcome::Answer(id);
}

// Analytics events are kept as sent, bounded in size; nothing reads them back.
CloudScriptOutcome LogEvent(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  if (!argument || !argument->is_object() || !argument->contains("Type") || !(*argument)["Type"].is_string()) {
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "Type is required");
  }
  const auto data = argument->dump();
  if (data.size() > 64 * 1024) return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "The event is too large");
  context.Db().Prepare("INSERT INTO events(player_id, type, data, at) VALUES (?1, ?2, ?3, ?4)")
      .Bind(1, context.Player().PlayerId()).Bind(2, (*argument)["Type"].get<std::string>()).Bind(3, data)
      .Bind(4, context.Now()).Run();
  return CloudScriptOutcome::Answer(true);
}

// No battle cooldown is kept: the next battle may start now.
CloudScriptOutcome GetBattleCooldown(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  return CloudScriptOutcome::Answer(FormatUtc(context.Now()));
}

} // namespace

void SessionRules::Register(CloudScriptTable& table) {
  table["generateSessionId"] = GenerateSessionId;
  table["logEvent"] = LogEvent;
  table["getBattleCooldown"] = GetBattleCooldown;
}

} // namespace platform::playfab
