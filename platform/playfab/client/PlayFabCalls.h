#pragma once

// Every call of the client library, once: X(Method, Request, Result). The method's name is also
// the backend endpoint it sends to. IPlayFabClient declares one virtual per entry and
// PlayFabClient sends each one the same way, so a new call is one line here.
#define MARIVEL_PLAYFAB_CALLS(X)                                                                                       \
  /* Logins and links. */                                                                                              \
  X(LoginWithCustomID, LoginWithCustomIDRequest, LoginResult)                                                          \
  X(LoginWithAndroidDeviceID, LoginWithAndroidDeviceIDRequest, LoginResult)                                            \
  X(LoginWithIOSDeviceID, LoginWithIOSDeviceIDRequest, LoginResult)                                                    \
  X(LoginWithGoogleAccount, LoginWithGoogleAccountRequest, LoginResult)                                                \
  X(LinkAndroidDeviceID, LinkAndroidDeviceIDRequest, EmptyResult)                                                      \
  X(LinkGoogleAccount, LinkGoogleAccountRequest, EmptyResult)                                                          \
  X(UnlinkGoogleAccount, UnlinkGoogleAccountRequest, EmptyResult)                                                      \
  /* Account. */                                                                                                       \
  X(GetAccountInfo, GetAccountInfoRequest, GetAccountInfoResult)                                                       \
  X(UpdateUserTitleDisplayName, UpdateUserTitleDisplayNameRequest, UpdateUserTitleDisplayNameResult)                   \
  X(UpdateAvatarUrl, UpdateAvatarUrlRequest, EmptyResult)                                                              \
  /* Player data and title data. */                                                                                    \
  X(GetUserData, GetUserDataRequest, GetUserDataResult)                                                                \
  X(GetUserReadOnlyData, GetUserDataRequest, GetUserDataResult)                                                        \
  X(UpdateUserData, UpdateUserDataRequest, UpdateUserDataResult)                                                       \
  X(GetTitleData, GetTitleDataRequest, GetTitleDataResult)                                                             \
  X(GetTime, GetTimeRequest, GetTimeResult)                                                                            \
  /* Economy. */                                                                                                       \
  X(GetCatalogItems, GetCatalogItemsRequest, GetCatalogItemsResult)                                                    \
  X(GetStoreItems, GetStoreItemsRequest, GetStoreItemsResult)                                                          \
  X(PurchaseItem, PurchaseItemRequest, PurchaseItemResult)                                                             \
  X(GetUserInventory, GetUserInventoryRequest, GetUserInventoryResult)                                                 \
  X(ValidateGooglePlayPurchase, ValidateGooglePlayPurchaseRequest, ValidateGooglePlayPurchaseResult)                   \
  /* Friends, statistics and leaderboards. */                                                                          \
  X(GetFriendsList, GetFriendsListRequest, GetFriendsListResult)                                                       \
  X(UpdatePlayerStatistics, UpdatePlayerStatisticsRequest, EmptyResult)                                                \
  X(GetPlayerStatistics, GetPlayerStatisticsRequest, GetPlayerStatisticsResult)                                        \
  X(GetLeaderboard, GetLeaderboardRequest, GetLeaderboardResult)                                                       \
  X(GetLeaderboardAroundPlayer, GetLeaderboardAroundPlayerRequest, GetLeaderboardResult)                               \
  /* Push registration and cloud scripts. */                                                                           \
  X(AndroidDevicePushNotificationRegistration, AndroidDevicePushNotificationRegistrationRequest, EmptyResult)          \
  X(ExecuteCloudScript, ExecuteCloudScriptRequest, ExecuteCloudScriptResult)
