/*
 * Defines plain records whose JSON converters come from macros, so each member name is also its
 * wire key and renaming a member changes the protocol. On reading, a missing key takes the
 * member's default, while a value that cannot convert, such as null for a string, throws.
 */
#pragma once

// Wire records of user data, read-only data, title data and server time.

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace platform::playfab {

enum class UserDataPermission { Private, Public };
// The first entry is also the fallback for unrecognised text, so Private has to stay first:
// "Friends" then reads as Private, not as Public.
NLOHMANN_JSON_SERIALIZE_ENUM(UserDataPermission,
                             {{UserDataPermission::Private, "Private"}, {UserDataPermission::Public, "Public"}})

struct UserDataRecord {
  std::string Value;
  std::string LastUpdated;
  UserDataPermission Permission = UserDataPermission::Private;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserDataRecord, Value, LastUpdated, Permission)

struct GetUserDataRequest {
  std::string PlayFabId;         // empty: the caller
  std::vector<std::string> Keys; // empty: every key
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetUserDataRequest, PlayFabId, Keys)

struct GetUserDataResult {
  std::map<std::string, UserDataRecord> Data;
  long long DataVersion = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetUserDataResult, Data, DataVersion)

struct UpdateUserDataRequest {
  std::map<std::string, std::string> Data;
  std::vector<std::string> KeysToRemove;
  // One value covers the whole request, so keys that need different visibility need separate
  // requests.
  UserDataPermission Permission = UserDataPermission::Private;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UpdateUserDataRequest, Data, KeysToRemove, Permission)

struct UpdateUserDataResult {
  long long DataVersion = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UpdateUserDataResult, DataVersion)

struct GetTitleDataRequest {
  std::vector<std::string> Keys; // empty: every key
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetTitleDataRequest, Keys)

struct GetTitleDataResult {
  std::map<std::string, std::string> Data;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetTitleDataResult, Data)

struct GetTimeRequest {
  // Gives the macro a member to write; the body becomes {"Unused": false}.
  bool Unused = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetTimeRequest, Unused)

struct GetTimeResult {
  std::string Time; // UTC, "yyyy-MM-ddTHH:mm:ss.fffZ"
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetTimeResult, Time)

} // namespace platform::playfab
