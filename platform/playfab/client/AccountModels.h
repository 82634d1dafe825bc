/*
 * Plain data records that turn into JSON and back through the macro after each struct. The login
 * requests share one parameter record that selects extra data, and LoginResult brings that data
 * back in its payload, so one call can fetch both session and player state. Fields missing from
 * the JSON keep the struct's defaults, so an incomplete answer still reads without an error.
 */
#pragma once

// Wire records of logins, account links and the account itself. Keys are the member names.

#include "platform/playfab/client/DataModels.h"
#include "platform/playfab/client/EconomyModels.h"
#include "platform/playfab/client/JsonOptional.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace platform::playfab {

// The macro below must list each member: one left out is neither written nor read, with no compile
// error. Renaming a member also renames its JSON key.
struct PlayerProfileModel {
  std::string PlayerId;
  std::string DisplayName;
  std::string AvatarUrl;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerProfileModel, PlayerId, DisplayName, AvatarUrl)

struct UserAccountInfo {
  // Missing texts become empty strings, so an empty id here can mean either that no such login is
  // linked or that the key was not sent.
  std::string PlayFabId;
  // Kept as the text received; nothing here parses it into a time.
  std::string Created;
  std::string DisplayName;
  std::string AvatarUrl;
  std::string CustomId;
  std::string AndroidDeviceId;
  std::string GoogleId;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UserAccountInfo, PlayFabId, Created, DisplayName, AvatarUrl, CustomId,
                                                AndroidDeviceId, GoogleId)

// What a login asks for besides the session.
struct GetPlayerCombinedInfoRequestParams {
  // With all flags at their default of false, a login asks for no extra data; each part must be
  // switched on.
  bool GetUserAccountInfo = false;
  bool GetUserInventory = false;
  bool GetUserVirtualCurrency = false;
  bool GetUserData = false;
  bool GetUserReadOnlyData = false;
  bool GetTitleData = false;
  bool GetPlayerProfile = false;
  std::vector<std::string> UserDataKeys;         // empty: every key
  std::vector<std::string> UserReadOnlyDataKeys; // empty: every key
  std::vector<std::string> TitleDataKeys;        // empty: every key
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetPlayerCombinedInfoRequestParams, GetUserAccountInfo,
                                                GetUserInventory, GetUserVirtualCurrency, GetUserData,
                                                GetUserReadOnlyData, GetTitleData, GetPlayerProfile, UserDataKeys,
                                                UserReadOnlyDataKeys, TitleDataKeys)

struct GetPlayerCombinedInfoResultPayload {
  // Optional, so that an account that was not sent can be told from one with empty fields.
  std::optional<UserAccountInfo> AccountInfo;
  // For the list and the maps that distinction is lost: empty means either not sent or nothing
  // there.
  std::vector<ItemInstance> UserInventory;
  // Maps with text keys are JSON objects: {"UserVirtualCurrency":{"AB":50}} reads as one entry of
  // 50 and leaves the other members at their defaults.
  std::map<std::string, int> UserVirtualCurrency;
  std::map<std::string, VirtualCurrencyRechargeTime> UserVirtualCurrencyRechargeTimes;
  std::map<std::string, UserDataRecord> UserData;
  std::map<std::string, UserDataRecord> UserReadOnlyData;
  std::map<std::string, std::string> TitleData;
  std::optional<PlayerProfileModel> PlayerProfile;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetPlayerCombinedInfoResultPayload, AccountInfo, UserInventory,
                                                UserVirtualCurrency, UserVirtualCurrencyRechargeTimes, UserData,
                                                UserReadOnlyData, TitleData, PlayerProfile)

struct LoginResult {
  std::string PlayFabId;
  std::string SessionTicket;
  // A missing key reads as false, so the account then counts as an existing one.
  bool NewlyCreated = false;
  std::string LastLoginTime;
  // Not optional: when the answer has no payload, this is an empty record rather than an absent
  // one.
  GetPlayerCombinedInfoResultPayload InfoResultPayload;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LoginResult, PlayFabId, SessionTicket, NewlyCreated, LastLoginTime,
                                                InfoResultPayload)

struct LoginWithCustomIDRequest {
  std::string CustomId;
  // Left false, the request does not ask for a new account when the id is unknown.
  bool CreateAccount = false;
  GetPlayerCombinedInfoRequestParams InfoRequestParameters;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LoginWithCustomIDRequest, CustomId, CreateAccount,
                                                InfoRequestParameters)

struct LoginWithAndroidDeviceIDRequest {
  // AndroidDeviceId identifies the login, while the next two members describe the device.
  std::string AndroidDeviceId;
  std::string AndroidDevice;
  std::string OS;
  bool CreateAccount = false;
  GetPlayerCombinedInfoRequestParams InfoRequestParameters;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LoginWithAndroidDeviceIDRequest, AndroidDeviceId, AndroidDevice, OS,
                                                CreateAccount, InfoRequestParameters)

// The other mobile platform's device login: its vendor device id, model and operating system.
struct LoginWithIOSDeviceIDRequest {
  // The key is DeviceId here, not AndroidDeviceId as in the Android request. JSON of one read as
  // the other gives an empty id without an error, since unknown keys are ignored.
  std::string DeviceId;
  std::string DeviceModel;
  std::string OS;
  bool CreateAccount = false;
  GetPlayerCombinedInfoRequestParams InfoRequestParameters;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LoginWithIOSDeviceIDRequest, DeviceId, DeviceModel, OS, CreateAccount,
                                                InfoRequestParameters)

// Store-account login: the server auth code of the store sign-in.
struct LoginWithGoogleAccountRequest {
  std::string ServerAuthCode;
  bool CreateAccount = false;
  GetPlayerCombinedInfoRequestParams InfoRequestParameters;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LoginWithGoogleAccountRequest, ServerAuthCode, CreateAccount,
                                                InfoRequestParameters)

struct LinkAndroidDeviceIDRequest {
  std::string AndroidDeviceId;
  std::string AndroidDevice;
  std::string OS;
  // False by default, so taking over a device already linked to another account has to be asked
  // for.
  bool ForceLink = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LinkAndroidDeviceIDRequest, AndroidDeviceId, AndroidDevice, OS,
                                                ForceLink)

struct LinkGoogleAccountRequest {
  // A server auth code can be exchanged once, so a code already spent on a login will not do for
  // linking.
  std::string ServerAuthCode;
  bool ForceLink = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LinkGoogleAccountRequest, ServerAuthCode, ForceLink)

struct UnlinkGoogleAccountRequest {
  // Gives the macro a member to list; the request is written as {"Unused":false}.
  bool Unused = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UnlinkGoogleAccountRequest, Unused)

// Answer of the calls that return nothing but success.
struct EmptyResult {
  // An answer of {} reads well too, as the missing key takes its default.
  bool Unused = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EmptyResult, Unused)

struct GetAccountInfoRequest {
  // The empty id is still written, as an empty string, because the macro writes all listed
  // members.
  std::string PlayFabId; // empty: the caller
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetAccountInfoRequest, PlayFabId)

struct GetAccountInfoResult {
  // Not optional, unlike in the login payload: a missing account reads as a record of empty
  // strings, to be recognised by its empty PlayFabId.
  UserAccountInfo AccountInfo;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GetAccountInfoResult, AccountInfo)

struct UpdateUserTitleDisplayNameRequest {
  std::string DisplayName;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UpdateUserTitleDisplayNameRequest, DisplayName)

struct UpdateUserTitleDisplayNameResult {
  std::string DisplayName;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UpdateUserTitleDisplayNameResult, DisplayName)

struct UpdateAvatarUrlRequest {
  // The key is ImageUrl here, though the account and profile records carry AvatarUrl.
  std::string ImageUrl;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UpdateAvatarUrlRequest, ImageUrl)

struct AndroidDevicePushNotificationRegistrationRequest {
  std::string DeviceToken;
  bool SendPushNotificationConfirmation = false;
  // Written even when the flag above is false, then usually as an empty string.
  std::string ConfirmationMessage;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AndroidDevicePushNotificationRegistrationRequest, DeviceToken,
                                                SendPushNotificationConfirmation, ConfirmationMessage)

} // namespace platform::playfab
