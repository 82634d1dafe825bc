#include "platform/playfab/client/PlayFabClient.h"

#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"

#include <type_traits>
#include <utility>

namespace platform::playfab {

PlayFabClient::PlayFabClient(std::shared_ptr<IPlayFabBackend> backend) : backend(std::move(backend)) {}

bool PlayFabClient::IsClientLoggedIn() const { return !state->sessionTicket.empty(); }
std::string PlayFabClient::LoggedInPlayFabId() const { return state->playFabId; }

void PlayFabClient::ForgetSession() {
  state->sessionTicket.clear();
  state->playFabId.clear();
}

int PlayFabClient::AddApiProcessingListener(ApiProcessingListener listener) {
  return state->processing.Add(std::move(listener));
}
void PlayFabClient::RemoveApiProcessingListener(int token) { state->processing.Remove(token); }
int PlayFabClient::AddApiErrorListener(ApiErrorListener listener) { return state->errors.Add(std::move(listener)); }
void PlayFabClient::RemoveApiErrorListener(int token) { state->errors.Remove(token); }

template <typename Request, typename Result>
RequestHandle<Request> PlayFabClient::Send(const char* endpoint, Request request, ResultCallback<Result> onResult,
                                           ErrorCallback onError) {
  auto handle = std::make_shared<const Request>(std::move(request));
  nlohmann::json body = *handle;

  ApiProcessingEventArgs pre;
  pre.ApiEndpoint = endpoint;
  pre.EventType = ApiProcessingEventType::Pre;
  pre.Request = handle;
  pre.RequestJson = body;
  state->processing.Raise(pre);

  std::weak_ptr<State> weakState = state;
  std::string endpointName = endpoint;
  auto deliver = [weakState, handle, endpointName, body, onResult = std::move(onResult),
                  onError = std::move(onError)](BackendAnswer answer) {
    auto shared = weakState.lock();
    if (!shared) {
      return; // the client is gone; nobody is listening any more
    }
    std::optional<PlayFabError> error = std::move(answer.Error);
    Result result{};
    if (!error) {
      try {
        result = answer.Result.template get<Result>();
      } catch (const std::exception& e) {
        engine::Debug::LogError("[PlayFab] Unreadable answer of " + endpointName + ": " + e.what());
        error = PlayFabError::Make(PlayFabErrorCode::InternalServerError, std::string("Unreadable answer: ") + e.what(), 500);
      }
    }
    if (error) {
      error->ApiEndpoint = endpointName;
      shared->errors.Raise(std::shared_ptr<const void>(handle), *error);
      if (onError) {
        engine::SafeInvoke("PlayFab error callback", onError, *error);
      }
      return;
    }
    if constexpr (std::is_same_v<Result, LoginResult>) {
      shared->sessionTicket = result.SessionTicket;
      shared->playFabId = result.PlayFabId;
    }
    ApiProcessingEventArgs post;
    post.ApiEndpoint = endpointName;
    post.EventType = ApiProcessingEventType::Post;
    post.Request = handle;
    post.RequestJson = body;
    post.ResultJson = answer.Result;
    shared->processing.Raise(post);
    if (onResult) {
      engine::SafeInvoke("PlayFab result callback", onResult, result);
    }
  };

  backend->Send(BackendRequest{endpointName, state->sessionTicket, std::move(body)}, std::move(deliver));
  return handle;
}

#define MARIVEL_PLAYFAB_CALL(Method, RequestType, ResultType, Endpoint)                                      \
  RequestHandle<RequestType> PlayFabClient::Method(RequestType request, ResultCallback<ResultType> onResult, \
                                                   ErrorCallback onError) {                                  \
    return Send<RequestType, ResultType>(Endpoint, std::move(request), std::move(onResult), std::move(onError)); \
  }

MARIVEL_PLAYFAB_CALL(LoginWithCustomID, LoginWithCustomIDRequest, LoginResult, "LoginWithCustomID")
MARIVEL_PLAYFAB_CALL(LoginWithAndroidDeviceID, LoginWithAndroidDeviceIDRequest, LoginResult, "LoginWithAndroidDeviceID")
MARIVEL_PLAYFAB_CALL(LoginWithGoogleAccount, LoginWithGoogleAccountRequest, LoginResult, "LoginWithGoogleAccount")
MARIVEL_PLAYFAB_CALL(LinkAndroidDeviceID, LinkAndroidDeviceIDRequest, EmptyResult, "LinkAndroidDeviceID")
MARIVEL_PLAYFAB_CALL(LinkGoogleAccount, LinkGoogleAccountRequest, EmptyResult, "LinkGoogleAccount")
MARIVEL_PLAYFAB_CALL(UnlinkGoogleAccount, UnlinkGoogleAccountRequest, EmptyResult, "UnlinkGoogleAccount")
MARIVEL_PLAYFAB_CALL(GetAccountInfo, GetAccountInfoRequest, GetAccountInfoResult, "GetAccountInfo")
MARIVEL_PLAYFAB_CALL(UpdateUserTitleDisplayName, UpdateUserTitleDisplayNameRequest, UpdateUserTitleDisplayNameResult,
                     "UpdateUserTitleDisplayName")
MARIVEL_PLAYFAB_CALL(UpdateAvatarUrl, UpdateAvatarUrlRequest, EmptyResult, "UpdateAvatarUrl")
MARIVEL_PLAYFAB_CALL(GetUserData, GetUserDataRequest, GetUserDataResult, "GetUserData")
MARIVEL_PLAYFAB_CALL(GetUserReadOnlyData, GetUserDataRequest, GetUserDataResult, "GetUserReadOnlyData")
MARIVEL_PLAYFAB_CALL(UpdateUserData, UpdateUserDataRequest, UpdateUserDataResult, "UpdateUserData")
MARIVEL_PLAYFAB_CALL(GetTitleData, GetTitleDataRequest, GetTitleDataResult, "GetTitleData")
MARIVEL_PLAYFAB_CALL(GetTime, GetTimeRequest, GetTimeResult, "GetTime")
MARIVEL_PLAYFAB_CALL(GetCatalogItems, GetCatalogItemsRequest, GetCatalogItemsResult, "GetCatalogItems")
MARIVEL_PLAYFAB_CALL(GetStoreItems, GetStoreItemsRequest, GetStoreItemsResult, "GetStoreItems")
MARIVEL_PLAYFAB_CALL(PurchaseItem, PurchaseItemRequest, PurchaseItemResult, "PurchaseItem")
MARIVEL_PLAYFAB_CALL(GetUserInventory, GetUserInventoryRequest, GetUserInventoryResult, "GetUserInventory")
MARIVEL_PLAYFAB_CALL(ValidateGooglePlayPurchase, ValidateGooglePlayPurchaseRequest, ValidateGooglePlayPurchaseResult,
                     "ValidateGooglePlayPurchase")
MARIVEL_PLAYFAB_CALL(GetFriendsList, GetFriendsListRequest, GetFriendsListResult, "GetFriendsList")
MARIVEL_PLAYFAB_CALL(UpdatePlayerStatistics, UpdatePlayerStatisticsRequest, EmptyResult, "UpdatePlayerStatistics")
MARIVEL_PLAYFAB_CALL(GetPlayerStatistics, GetPlayerStatisticsRequest, GetPlayerStatisticsResult, "GetPlayerStatistics")
MARIVEL_PLAYFAB_CALL(GetLeaderboard, GetLeaderboardRequest, GetLeaderboardResult, "GetLeaderboard")
MARIVEL_PLAYFAB_CALL(GetLeaderboardAroundPlayer, GetLeaderboardAroundPlayerRequest, GetLeaderboardResult,
                     "GetLeaderboardAroundPlayer")
MARIVEL_PLAYFAB_CALL(AndroidDevicePushNotificationRegistration, AndroidDevicePushNotificationRegistrationRequest,
                     EmptyResult, "AndroidDevicePushNotificationRegistration")
MARIVEL_PLAYFAB_CALL(ExecuteCloudScript, ExecuteCloudScriptRequest, ExecuteCloudScriptResult, "ExecuteCloudScript")

#undef MARIVEL_PLAYFAB_CALL

} // namespace platform::playfab
