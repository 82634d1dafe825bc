#pragma once

#include "platform/playfab/client/IPlayFabBackend.h"
#include "platform/playfab/client/IPlayFabClient.h"
#include "platform/playfab/client/ListenerList.h"

#include <memory>
#include <string>
#include <utility>

namespace platform::playfab {

// The client library over a backend (the local server by default). Requests are written as JSON,
// answers read back into the result records; an answer that cannot be read becomes an error.
// The session ticket of the last successful login goes with every later request. Destroying
// the client drops answers still in flight: their callbacks never run.
class PlayFabClient final : public IPlayFabClient {
public:
  explicit PlayFabClient(std::shared_ptr<IPlayFabBackend> backend);
  ~PlayFabClient() override = default;
  PlayFabClient(const PlayFabClient&) = delete;
  PlayFabClient& operator=(const PlayFabClient&) = delete;

  bool IsClientLoggedIn() const override;
  std::string LoggedInPlayFabId() const override;
  void SetTitleId(std::string titleId) override { this->titleId = std::move(titleId); }
  std::string TitleId() const override { return titleId; }
  // Forgets the session (the next calls are refused until a new login).
  void ForgetSession();

  int AddApiProcessingListener(ApiProcessingListener listener) override;
  void RemoveApiProcessingListener(int token) override;
  int AddApiErrorListener(ApiErrorListener listener) override;
  void RemoveApiErrorListener(int token) override;

  RequestHandle<LoginWithCustomIDRequest> LoginWithCustomID(LoginWithCustomIDRequest request,
      ResultCallback<LoginResult> onResult, ErrorCallback onError) override;
  RequestHandle<LoginWithAndroidDeviceIDRequest> LoginWithAndroidDeviceID(LoginWithAndroidDeviceIDRequest request,
      ResultCallback<LoginResult> onResult, ErrorCallback onError) override;
  RequestHandle<LoginWithGoogleAccountRequest> LoginWithGoogleAccount(LoginWithGoogleAccountRequest request,
      ResultCallback<LoginResult> onResult, ErrorCallback onError) override;
  RequestHandle<LinkAndroidDeviceIDRequest> LinkAndroidDeviceID(LinkAndroidDeviceIDRequest request,
      ResultCallback<EmptyResult> onResult, ErrorCallback onError) override;
  RequestHandle<LinkGoogleAccountRequest> LinkGoogleAccount(LinkGoogleAccountRequest request,
      ResultCallback<EmptyResult> onResult, ErrorCallback onError) override;
  RequestHandle<UnlinkGoogleAccountRequest> UnlinkGoogleAccount(UnlinkGoogleAccountRequest request,
      ResultCallback<EmptyResult> onResult, ErrorCallback onError) override;
  RequestHandle<GetAccountInfoRequest> GetAccountInfo(GetAccountInfoRequest request,
      ResultCallback<GetAccountInfoResult> onResult, ErrorCallback onError) override;
  RequestHandle<UpdateUserTitleDisplayNameRequest> UpdateUserTitleDisplayName(UpdateUserTitleDisplayNameRequest request,
      ResultCallback<UpdateUserTitleDisplayNameResult> onResult, ErrorCallback onError) override;
  RequestHandle<UpdateAvatarUrlRequest> UpdateAvatarUrl(UpdateAvatarUrlRequest request,
      ResultCallback<EmptyResult> onResult, ErrorCallback onError) override;
  RequestHandle<GetUserDataRequest> GetUserData(GetUserDataRequest request, ResultCallback<GetUserDataResult> onResult,
      ErrorCallback onError) override;
  RequestHandle<GetUserDataRequest> GetUserReadOnlyData(GetUserDataRequest request,
      ResultCallback<GetUserDataResult> onResult, ErrorCallback onError) override;
  RequestHandle<UpdateUserDataRequest> UpdateUserData(UpdateUserDataRequest request,
      ResultCallback<UpdateUserDataResult> onResult, ErrorCallback onError) override;
  RequestHandle<GetTitleDataRequest> GetTitleData(GetTitleDataRequest request,
      ResultCallback<GetTitleDataResult> onResult, ErrorCallback onError) override;
  RequestHandle<GetTimeRequest> GetTime(GetTimeRequest request, ResultCallback<GetTimeResult> onResult,
      ErrorCallback onError) override;
  RequestHandle<GetCatalogItemsRequest> GetCatalogItems(GetCatalogItemsRequest request,
      ResultCallback<GetCatalogItemsResult> onResult, ErrorCallback onError) override;
  RequestHandle<GetStoreItemsRequest> GetStoreItems(GetStoreItemsRequest request,
      ResultCallback<GetStoreItemsResult> onResult, ErrorCallback onError) override;
  RequestHandle<PurchaseItemRequest> PurchaseItem(PurchaseItemRequest request,
      ResultCallback<PurchaseItemResult> onResult, ErrorCallback onError) override;
  RequestHandle<GetUserInventoryRequest> GetUserInventory(GetUserInventoryRequest request,
      ResultCallback<GetUserInventoryResult> onResult, ErrorCallback onError) override;
  RequestHandle<ValidateGooglePlayPurchaseRequest> ValidateGooglePlayPurchase(ValidateGooglePlayPurchaseRequest request,
      ResultCallback<ValidateGooglePlayPurchaseResult> onResult, ErrorCallback onError) override;
  RequestHandle<GetFriendsListRequest> GetFriendsList(GetFriendsListRequest request,
      ResultCallback<GetFriendsListResult> onResult, ErrorCallback onError) override;
  RequestHandle<UpdatePlayerStatisticsRequest> UpdatePlayerStatistics(UpdatePlayerStatisticsRequest request,
      ResultCallback<EmptyResult> onResult, ErrorCallback onError) override;
  RequestHandle<GetPlayerStatisticsRequest> GetPlayerStatistics(GetPlayerStatisticsRequest request,
      ResultCallback<GetPlayerStatisticsResult> onResult, ErrorCallback onError) override;
  RequestHandle<GetLeaderboardRequest> GetLeaderboard(GetLeaderboardRequest request,
      ResultCallback<GetLeaderboardResult> onResult, ErrorCallback onError) override;
  RequestHandle<GetLeaderboardAroundPlayerRequest> GetLeaderboardAroundPlayer(GetLeaderboardAroundPlayerRequest request,
      ResultCallback<GetLeaderboardResult> onResult, ErrorCallback onError) override;
  RequestHandle<AndroidDevicePushNotificationRegistrationRequest> AndroidDevicePushNotificationRegistration(
      AndroidDevicePushNotificationRegistrationRequest request, ResultCallback<EmptyResult> onResult,
      ErrorCallback onError) override;
  RequestHandle<ExecuteCloudScriptRequest> ExecuteCloudScript(ExecuteCloudScriptRequest request,
      ResultCallback<ExecuteCloudScriptResult> onResult, ErrorCallback onError) override;

private:
  std::string titleId;
  struct State {
    std::string sessionTicket;
    std::string playFabId;
    ListenerList<ApiProcessingEventArgs> processing;
    ListenerList<std::shared_ptr<const void>, PlayFabError> errors;
  };

  template <typename Request, typename Result>
  RequestHandle<Request> Send(const char* endpoint, Request request, ResultCallback<Result> onResult,
                              ErrorCallback onError);

  std::shared_ptr<IPlayFabBackend> backend;
  std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace platform::playfab
