#pragma once

#include "platform/playfab/client/AccountModels.h"
#include "platform/playfab/client/ApiProcessingEventArgs.h"
#include "platform/playfab/client/CloudScriptModels.h"
#include "platform/playfab/client/DataModels.h"
#include "platform/playfab/client/EconomyModels.h"
#include "platform/playfab/client/PlayFabError.h"
#include "platform/playfab/client/SocialModels.h"

#include <functional>
#include <memory>

namespace platform::playfab {

template <typename Result>
using ResultCallback = std::function<void(const Result&)>;
using ErrorCallback = std::function<void(const PlayFabError&)>;

template <typename Request>
using RequestHandle = std::shared_ptr<const Request>;

using ApiProcessingListener = std::function<void(const ApiProcessingEventArgs&)>;
using ApiErrorListener = std::function<void(const std::shared_ptr<const void>& request, const PlayFabError&)>;

// The backend's client library as the game calls it. Every call returns the request object it
// sent (events carry the same object) and answers on the main thread on a later frame: the
// result callback on success, the error callback on failure; either may be null. Listeners hear
// Pre before each request is sent, Post after each success, and the error event for each failure.
class IPlayFabClient {
public:
  virtual ~IPlayFabClient() = default;

  virtual bool IsClientLoggedIn() const = 0;
  virtual std::string LoggedInPlayFabId() const = 0;

  // The backend title the client speaks to, set before the login.
  virtual void SetTitleId(std::string titleId) = 0;
  virtual std::string TitleId() const = 0;

  virtual int AddApiProcessingListener(ApiProcessingListener listener) = 0;
  virtual void RemoveApiProcessingListener(int token) = 0;
  virtual int AddApiErrorListener(ApiErrorListener listener) = 0;
  virtual void RemoveApiErrorListener(int token) = 0;

  // Logins and links.
  virtual RequestHandle<LoginWithCustomIDRequest> LoginWithCustomID(LoginWithCustomIDRequest request,
      ResultCallback<LoginResult> onResult, ErrorCallback onError) = 0;
  virtual RequestHandle<LoginWithAndroidDeviceIDRequest> LoginWithAndroidDeviceID(LoginWithAndroidDeviceIDRequest request,
      ResultCallback<LoginResult> onResult, ErrorCallback onError) = 0;
  virtual RequestHandle<LoginWithGoogleAccountRequest> LoginWithGoogleAccount(LoginWithGoogleAccountRequest request,
      ResultCallback<LoginResult> onResult, ErrorCallback onError) = 0;
  virtual RequestHandle<LinkAndroidDeviceIDRequest> LinkAndroidDeviceID(LinkAndroidDeviceIDRequest request,
      ResultCallback<EmptyResult> onResult, ErrorCallback onError) = 0;
  virtual RequestHandle<LinkGoogleAccountRequest> LinkGoogleAccount(LinkGoogleAccountRequest request,
      ResultCallback<EmptyResult> onResult, ErrorCallback onError) = 0;
  virtual RequestHandle<UnlinkGoogleAccountRequest> UnlinkGoogleAccount(UnlinkGoogleAccountRequest request,
      ResultCallback<EmptyResult> onResult, ErrorCallback onError) = 0;

  // Account.
  virtual RequestHandle<GetAccountInfoRequest> GetAccountInfo(GetAccountInfoRequest request,
      ResultCallback<GetAccountInfoResult> onResult, ErrorCallback onError) = 0;
  virtual RequestHandle<UpdateUserTitleDisplayNameRequest> UpdateUserTitleDisplayName(
      UpdateUserTitleDisplayNameRequest request, ResultCallback<UpdateUserTitleDisplayNameResult> onResult,
      ErrorCallback onError) = 0;
  virtual RequestHandle<UpdateAvatarUrlRequest> UpdateAvatarUrl(UpdateAvatarUrlRequest request,
      ResultCallback<EmptyResult> onResult, ErrorCallback onError) = 0;

  // Player data and title data.
  virtual RequestHandle<GetUserDataRequest> GetUserData(GetUserDataRequest request,
      ResultCallback<GetUserDataResult> onResult, ErrorCallback onError) = 0;
  virtual RequestHandle<GetUserDataRequest> GetUserReadOnlyData(GetUserDataRequest request,
      ResultCallback<GetUserDataResult> onResult, ErrorCallback onError) = 0;
  virtual RequestHandle<UpdateUserDataRequest> UpdateUserData(UpdateUserDataRequest request,
      ResultCallback<UpdateUserDataResult> onResult, ErrorCallback onError) = 0;
  virtual RequestHandle<GetTitleDataRequest> GetTitleData(GetTitleDataRequest request,
      ResultCallback<GetTitleDataResult> onResult, ErrorCallback onError) = 0;
  virtual RequestHandle<GetTimeRequest> GetTime(GetTimeRequest request, ResultCallback<GetTimeResult> onResult,
      ErrorCallback onError) = 0;

  // Economy.
  virtual RequestHandle<GetCatalogItemsRequest> GetCatalogItems(GetCatalogItemsRequest request,
      ResultCallback<GetCatalogItemsResult> onResult, ErrorCallback onError) = 0;
  virtual RequestHandle<GetStoreItemsRequest> GetStoreItems(GetStoreItemsRequest request,
      ResultCallback<GetStoreItemsResult> onResult, ErrorCallback onError) = 0;
  virtual RequestHandle<PurchaseItemRequest> PurchaseItem(PurchaseItemRequest request,
      ResultCallback<PurchaseItemResult> onResult, ErrorCallback onError) = 0;
  virtual RequestHandle<GetUserInventoryRequest> GetUserInventory(GetUserInventoryRequest request,
      ResultCallback<GetUserInventoryResult> onResult, ErrorCallback onError) = 0;
  virtual RequestHandle<ValidateGooglePlayPurchaseRequest> ValidateGooglePlayPurchase(
      ValidateGooglePlayPurchaseRequest request, ResultCallback<ValidateGooglePlayPurchaseResult> onResult,
      ErrorCallback onError) = 0;

  // Friends, statistics and leaderboards.
  virtual RequestHandle<GetFriendsListRequest> GetFriendsList(GetFriendsListRequest request,
      ResultCallback<GetFriendsListResult> onResult, ErrorCallback onError) = 0;
  virtual RequestHandle<UpdatePlayerStatisticsRequest> UpdatePlayerStatistics(UpdatePlayerStatisticsRequest request,
      ResultCallback<EmptyResult> onResult, ErrorCallback onError) = 0;
  virtual RequestHandle<GetPlayerStatisticsRequest> GetPlayerStatistics(GetPlayerStatisticsRequest request,
      ResultCallback<GetPlayerStatisticsResult> onResult, ErrorCallback onError) = 0;
  virtual RequestHandle<GetLeaderboardRequest> GetLeaderboard(GetLeaderboardRequest request,
      ResultCallback<GetLeaderboardResult> onResult, ErrorCallback onError) = 0;
  virtual RequestHandle<GetLeaderboardAroundPlayerRequest> GetLeaderboardAroundPlayer(
      GetLeaderboardAroundPlayerRequest request, ResultCallback<GetLeaderboardResult> onResult,
      ErrorCallback onError) = 0;

  // Push registration and cloud scripts.
  virtual RequestHandle<AndroidDevicePushNotificationRegistrationRequest> AndroidDevicePushNotificationRegistration(
      AndroidDevicePushNotificationRegistrationRequest request, ResultCallback<EmptyResult> onResult,
      ErrorCallback onError) = 0;
  virtual RequestHandle<ExecuteCloudScriptRequest> ExecuteCloudScript(ExecuteCloudScriptRequest request,
      ResultCallback<ExecuteCloudScriptResult> onResult, ErrorCallback onError) = 0;
};

} // namespace platform::playfab
