/*
 * Handles friend requests, room invites and the viewing of friends' dancers as script functions
 * entered in a table by name. Handlers that name another player read or change the FriendRecords
 * rows linking the caller with that player. A request writes both rows, accepting marks both and
 * rejecting deletes both, while an invite goes into the invited player's row alone. Malformed
 * arguments are refused; well-formed calls that cannot be carried out are answered with false, an
 * empty list or an Error object.
 */
#include "platform/playfab/local/FriendRules.h"

#include "platform/playfab/client/PlayFabTime.h"
#include "platform/playfab/local/FriendRecords.h"
#include "platform/playfab/local/PlayerDocument.h"
#include "platform/playfab/local/PushRules.h"

namespace platform::playfab {

namespace {

constexpr std::size_t MaxRoomNameLength = 128;

// The id of another player named by the argument's key; nothing when absent or malformed.
std::optional<std::string> NamedPlayer(const std::optional<nlohmann::json>& argument, const char* key) {
  if (!argument || !argument->is_object() || !argument->contains(key) || !(*argument)[key].is_string())
    return std::nullopt;
  auto id = (*argument)[key].get<std::string>();
  if (id.empty() || id.size() > 100) return std::nullopt;
  return id;
}

bool PlayerExists(CloudScriptContext& context, const std::string& id) {
  auto query = context.Db().Prepare("SELECT 1 FROM players WHERE id = ?1");
  query.Bind(1, id);
  return query.Step();
}

std::string DisplayName(CloudScriptContext& context, const std::string& id) {
  auto query = context.Db().Prepare("SELECT display_name FROM players WHERE id = ?1");
  query.Bind(1, id);
  // A sender without a player row yields an empty name, so GetAllInvites still lists the invite.
  return query.Step() ? query.Text(0) : std::string();
}

CloudScriptOutcome MissingFriend() {
  return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "FriendPlayFabId must name a player");
}

// The refusal the game reads from a friend request: the backend error as a script sees it.
nlohmann::json RequestError(PlayFabErrorCode code, const std::string& message, const std::string& friendId) {
  // The code 400 and its status are the same for each refusal; error, errorCode and errorMessage
  // tell them apart.
  return {{"Error",
           {{"cloudScriptErrorCode", "CloudScriptAPIRequestError"},
            {"stack", ""},
            {"apiErrorInfo",
             {{"api", "/Server/AddFriend"},
              {"request", {{"FriendPlayFabId", friendId}}},
              {"result", nullptr},
              {"apiError",
               {{"code", 400},
                {"status", "BadRequest"},
                {"error", ErrorName(code)},
                {"errorCode", static_cast<int>(code)},
                {"errorMessage", message},
                {"errorHash", nullptr},
                {"errorDetails", nullptr}}}}}}}};
}

CloudScriptOutcome SendFriendRequest(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  const auto friendId = NamedPlayer(argument, "FriendPlayFabId");
  if (!friendId) return MissingFriend();
  const auto& me = context.Player().PlayerId();
  // Must come before the writes: with both ids equal, the two SetTag calls below would write the
  // same row.
  if (*friendId == me)
    return CloudScriptOutcome::Answer(
        RequestError(PlayFabErrorCode::InvalidParams, "You cannot befriend yourself", *friendId));
  if (!PlayerExists(context, *friendId)) {
    return CloudScriptOutcome::Answer(RequestError(PlayFabErrorCode::AccountNotFound, "User not found", *friendId));
  }
  FriendRecords friends(context.Db());
  // A row in either direction blocks a new request, so a pending request gets the same answer as a
  // friendship, and the writes below cannot reset an accepted tag.
  if (friends.Tag(me, *friendId) || friends.Tag(*friendId, me)) {
    return CloudScriptOutcome::Answer(
        RequestError(PlayFabErrorCode::UsersAlreadyFriends, "The users are already friends", *friendId));
  }
  // Both players gain a row, so both need room: one with 99 records can take the hundredth, one
  // with 100 cannot.
  if (friends.Count(me) >= FriendRecords::MaxRecords || friends.Count(*friendId) >= FriendRecords::MaxRecords) {
    return CloudScriptOutcome::Answer(
        RequestError(PlayFabErrorCode::InvalidParams, "The friend list is full", *friendId));
  }
  // IsRequestee is true in the sender's own row and false in the receiver's; AcceptFriendRequest
  // relies on this to tell the two apart.
  friends.SetTag(me, *friendId, FriendRecords::NewTag(*friendId, context.Now(), true));
  friends.SetTag(*friendId, me, FriendRecords::NewTag(me, context.Now(), false));
  context.SendPush(*friendId, PushRules::FriendRequest(context, me, *friendId));
  return CloudScriptOutcome::Answer({{"Error", nullptr}});
}

CloudScriptOutcome AcceptFriendRequest(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  const auto friendId = NamedPlayer(argument, "FriendPlayFabId");
  if (!friendId) return MissingFriend();
  const auto& me = context.Player().PlayerId();
  FriendRecords friends(context.Db());
  // The IsRequestee default below leans towards refusal: if the caller's tag came back as an empty
  // object, it counts as a sent request and cannot be accepted.
  auto mine = friends.Tag(me, *friendId);
  auto theirs = friends.Tag(*friendId, me);
  // Only the receiver accepts, and only a request still open.
  if (!mine || !theirs || mine->value("IsRequestee", true) || mine->value("IsAccepted", false)) {
    return CloudScriptOutcome::Answer(false);
  }
  // Edits both copies through pointers and leaves the other fields, such as Room and Count, as
  // they were. AreFriends needs both rows marked, so both are written back.
  for (auto* tag : {&*mine, &*theirs}) {
    (*tag)["IsAccepted"] = true;
    (*tag)["Time"] = context.Now();
  }
  friends.SetTag(me, *friendId, *mine);
  friends.SetTag(*friendId, me, *theirs);
  return CloudScriptOutcome::Answer(true);
}

// Rejects a received request, takes back a sent one or ends a friendship: both records go.
CloudScriptOutcome RejectFriendRequest(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  const auto friendId = NamedPlayer(argument, "FriendPlayFabId");
  if (!friendId) return MissingFriend();
  const auto& me = context.Player().PlayerId();
  FriendRecords friends(context.Db());
  // The caller's own row is tested for existence, not for its state, which is why one function
  // serves all three cases. A room invite stored in either row goes with it.
  if (!friends.Tag(me, *friendId)) return CloudScriptOutcome::Answer(false);
  friends.Remove(me, *friendId);
  friends.Remove(*friendId, me);
  return CloudScriptOutcome::Answer(true);
}

CloudScriptOutcome GetAllPlayerCharacters(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  const auto playerId = NamedPlayer(argument, "PlayerPlayFabId");
  if (!playerId)
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "PlayerPlayFabId must name a player");
  const auto& me = context.Player().PlayerId();
  // Own dancers, and those of players on the friend list (sent and received requests included).
  if (*playerId != me && !FriendRecords(context.Db()).Tag(me, *playerId)) {
    context.Log("Not on the friend list; no dancers shown");
    return CloudScriptOutcome::Answer(nlohmann::json::array());
  }
  PlayerStore other(context.Db(), *playerId, context.Now());
  return CloudScriptOutcome::Answer(PlayerDocument(context.Db(), other).Read(PlayerDocument::Characters));
}

// Friends' dancers can be lent once per friend each UTC day.
CloudScriptOutcome TryRefreshFriendsCharacterUsage(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  auto& player = context.Player();
  const auto record = player.ReadOnlyJson("FriendsUsageRefresh", nlohmann::json::object());
  // The default of -1 makes an empty record differ from today's index, so the first call
  // refreshes. With Day 200 stored, another call on day 200 changes nothing and one on day 201
  // clears the list.
  const bool refresh = !record.is_object() || record.value("Day", std::int64_t{-1}) != context.DayIndex();
  if (refresh) {
    // StartStoryLevel adds each friend whose help was used to this list and turns down those
    // already in it; emptying it makes them available again.
    player.SetReadOnly("FriendsAskedForHelp", "[]");
    player.SetReadOnly("FriendsUsageRefresh", nlohmann::json{{"Day", context.DayIndex()}}.dump());
  }
  return CloudScriptOutcome::Answer(
      {{"NextRefreshTime", FormatUtc(context.NextDayStart())}, {"WasRefreshed", refresh}});
}

CloudScriptOutcome SendInviteRequest(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  const auto friendId = NamedPlayer(argument, "FriendPlayFabId");
  if (!friendId) return MissingFriend();
  const auto room = argument->value("Room", nlohmann::json());
  if (!room.is_null() && (!room.is_string() || room.get<std::string>().size() > MaxRoomNameLength)) {
    return CloudScriptOutcome::Refuse(PlayFabErrorCode::InvalidParams, "Room must be a short room name");
  }
  const auto& me = context.Player().PlayerId();
  FriendRecords friends(context.Db());
  // AreFriends also proves that the friend's row exists, which the dereference of Tag below
  // depends on. The null test comes before get, which throws on a null value.
  if (room.is_null() || room.get<std::string>().empty() || !friends.AreFriends(me, *friendId)) {
    context.Log("No invite: not in a room or not a friend");
    return CloudScriptOutcome::Answer(false);
  }
  // The invite lives in the record the invited player holds for the inviter.
  auto tag = *friends.Tag(*friendId, me);
  tag["Room"] = room;
  tag["IsExpired"] = false;
  tag["Time"] = context.Now();
  // Counts up over repeated invites, from 2 to 3 say, and stops at MaxAmount. DeleteInvite leaves
  // it alone, so the number carries on after an invite is removed.
  tag["Count"] = std::min<std::int64_t>(tag.value("Count", std::int64_t{0}) + 1, PlayerStore::MaxAmount);
  friends.SetTag(*friendId, me, tag);
  return CloudScriptOutcome::Answer(true);
}

CloudScriptOutcome DeleteInvite(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  const auto friendId = NamedPlayer(argument, "FriendPlayFabId");
  if (!friendId) return MissingFriend();
  FriendRecords friends(context.Db());
  // Reads the row the caller holds for the friend, so this removes an invite received, not one
  // sent.
  auto tag = friends.Tag(context.Player().PlayerId(), *friendId);
  if (!tag) return CloudScriptOutcome::Answer(false);
  (*tag)["Room"] = nullptr;
  friends.SetTag(context.Player().PlayerId(), *friendId, *tag);
  return CloudScriptOutcome::Answer(true);
}

CloudScriptOutcome ExpireInvite(CloudScriptContext& context, const std::optional<nlohmann::json>& argument) {
  const auto friendId = NamedPlayer(argument, "FriendPlayFabId");
  if (!friendId) return MissingFriend();
  FriendRecords friends(context.Db());
  // The row is the friend's here, the reverse of DeleteInvite: the inviter expires an invite it
  // sent. Room stays set, so GetAllInvites keeps listing it with IsExpired true until a new invite
  // clears the flag.
  auto tag = friends.Tag(*friendId, context.Player().PlayerId());
  if (!tag) return CloudScriptOutcome::Answer(false);
  (*tag)["IsExpired"] = true;
  friends.SetTag(*friendId, context.Player().PlayerId(), *tag);
  return CloudScriptOutcome::Answer(true);
}

CloudScriptOutcome GetAllInvites(CloudScriptContext& context, const std::optional<nlohmann::json>&) {
  nlohmann::json invites = nlohmann::json::array();
  for (const auto& [sender, tag] : FriendRecords(context.Db()).All(context.Player().PlayerId())) {
    // NewTag starts with a null Room and DeleteInvite puts null back, so null means no invite. The
    // contains test must come first, since indexing a const object by a missing key is undefined
    // in nlohmann.
    if (!tag.contains("Room") || tag["Room"].is_null()) continue;
    invites.push_back({{"SenderId", sender},
                       {"SenderName", DisplayName(context, sender)},
                       {"Tags",
                        {{"Time", tag.value("Time", std::int64_t{0})},
                         {"IsExpired", tag.value("IsExpired", false)},
                         {"Count", tag.value("Count", 0)},
                         {"Room", tag["Room"]}}}});
  }
  return CloudScriptOutcome::Answer(invites);
}

} // namespace

// The handlers have internal linkage, so other files reach them only through this table; a new one
// needs its own entry here.
void FriendRules::Register(CloudScriptTable& table) {
  table["sendFriendRequest"] = SendFriendRequest;
  table["acceptFriendRequest"] = AcceptFriendRequest;
  table["rejectFriendRequest"] = RejectFriendRequest;
  table["getAllPlayerCharacters"] = GetAllPlayerCharacters;
  table["tryRefreshFriendsCharacterUsage"] = TryRefreshFriendsCharacterUsage;
  table["sendInviteRequest"] = SendInviteRequest;
  table["deleteInvite"] = DeleteInvite;
  table["expireInvite"] = ExpireInvite;
  table["getAllInvites"] = GetAllInvites;
}

} // namespace platform::playfab
