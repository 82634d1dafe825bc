/*
 * Reads room invites out of the friend records, accepts or deletes them, and formats their time.
 * OfAccount passes the account's friends to Listed, and Accept searches that same result, so an
 * invite has to be in the current friend list to be joined. Accept itself does not call Delete;
 * that is left to the caller. The one state held here is the optional joiner, which a registered
 * static reset clears.
 */
#include "multiplayer/invites/RoomInvites.h"

#include "backend/cloudscript/PlayFabCloudScriptManager.h"
#include "backend/user/PlayFabUserManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "engine/core/StaticResets.h"
#include "foundation/extensions/IgnoreCaseEqual.h"
#include "foundation/localization/LocalizationManager.h"
#include "multiplayer/lobby/NetworkingLobby.h"
#include "progression/account/PlayerAccount.h"

#include <chrono>
#include <cstdio>

namespace Marivel {

namespace {

// A function-local static is built on first use, so the joiner exists whichever caller comes
// first.
RoomInvites::Joiner& StoredJoiner() {
  static RoomInvites::Joiner joiner;
  return joiner;
}

const bool registered = engine::StaticResets::Register("RoomInvites", [] { StoredJoiner() = nullptr; });

} // namespace

std::vector<RoomInviteData> RoomInvites::Listed(const std::vector<FriendInfoModel>& friends) {
  std::vector<RoomInviteData> invites;
  for (const FriendInfoModel& record : friends) {
    if (!record.IsAccepted || record.Tags.empty()) {
      continue;
    }
    RoomInviteData invite(record.FriendPlayFabId, record.TitleDisplayName, record.Tags.front());
    // A tag that is unreadable or holds just a friend request has no Room and is left out.
    if (invite.Tags.Room.has_value()) {
      invites.push_back(std::move(invite));
    }
  }
  return invites;
}

std::vector<RoomInviteData> RoomInvites::OfAccount() {
  const auto account = PlayFabUserManager::Account();
  // Without an account the list is empty, so Accept refuses.
  return Listed(account != nullptr ? account->Friends : std::vector<FriendInfoModel>{});
}

bool RoomInvites::Accept(const std::string& senderId, const std::string& room) {
  for (const RoomInviteData& invite : OfAccount()) {
    // The sender id matches regardless of case, the room exactly; an unset Room equals no string.
    // The first match decides, even if it is expired.
    if (!IgnoreCaseEqual{}(invite.SenderId, senderId) || invite.Tags.Room != room) {
      continue;
    }
    if (invite.Tags.IsExpired) {
      engine::Debug::LogWarning("The invite of " + senderId + " to room " + room + " has expired; it is not accepted");
      return false;
    }
    if (StoredJoiner()) {
      engine::SafeInvoke("room invite join", StoredJoiner(), invite.SenderId, room);
    } else if (NetworkingLobby* lobby = NetworkingLobby::Instance()) {
      lobby->AcceptRoomInvite(invite.SenderId, room);
    }
    return true;
  }
  engine::Debug::LogWarning("No invite of a friend " + senderId + " to room " + room + "; it is not accepted");
  return false;
}

void RoomInvites::SetJoiner(RoomInvites::Joiner joiner) { StoredJoiner() = std::move(joiner); }

void RoomInvites::Delete(const std::string& senderId, std::function<void()> done) {
  // Both outcomes run this; it holds a copy of `done`, which may be empty.
  auto answer = [done] {
    if (done) {
      engine::SafeInvoke("invite deletion", done);
    }
  };
  PlayFabCloudScriptManager::DeleteRoomInvite(
      senderId, answer, [answer, senderId](const PlayFabCloudScriptManager::Error&) {
        engine::Debug::LogWarning("The invite of " + senderId + " could not be deleted");
        answer();
      });
}

std::string RoomInvites::ReceivedText(std::int64_t timeMs) {
  using namespace std::chrono;
  const sys_time<milliseconds> at{milliseconds(timeMs)};
  // Rounding down keeps the clock part non-negative before 1970 too: -1 ms gives 31 December 1969,
  // 23:59.
  const auto day = floor<days>(at);
  const year_month_day date{day};
  const hh_mm_ss<milliseconds> clock{at - day};
  const int y = static_cast<int>(date.year());
  const unsigned m = static_cast<unsigned>(date.month());
  const unsigned d = static_cast<unsigned>(date.day());
  const int h = static_cast<int>(clock.hours().count());
  const int min = static_cast<int>(clock.minutes().count());
  char text[64];
  if (Localization::LocalizationManager::CurrentLanguage() == engine::SystemLanguage::Russian) {
    std::snprintf(text, sizeof text, "%02u.%02u.%04d at %02d:%02d", d, m, y, h, min);
  } else {
    // Hours 0 and 12 both print as 12: time 0 gives "1/1/1970 at 12:00 AM", and an hour of 13
    // prints as 1 with PM.
    std::snprintf(text, sizeof text, "%u/%u/%04d at %d:%02d %s", m, d, y, h % 12 == 0 ? 12 : h % 12, min,
                  h < 12 ? "AM" : "PM");
  }
  return text;
}

} // namespace Marivel
