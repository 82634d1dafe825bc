/*
 * Sends every API call along one path: the request becomes JSON, Pre listeners run, the backend
 * gets the body with the current session ticket, and a closure later turns the answer into a typed
 * result or an error. Session and signals live in a shared State that the closure holds weakly, so
 * a late answer cannot touch a destroyed client. Events fire before the caller's own callback, and
 * a login stores its session before either.
 */
#include "platform/playfab/client/PlayFabClient.h"

#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"

#include <type_traits>
#include <utility>

namespace platform::playfab {

PlayFabClient::PlayFabClient(std::shared_ptr<IPlayFabBackend> backend) : backend(std::move(backend)) {}

bool PlayFabClient::IsClientLoggedIn() const { return !state->sessionTicket.empty(); }
std::string PlayFabClient::LoggedInPlayFabId() const { return state->playFabId; }

// Listeners and the title id stay. A login still in flight sets the session again when its answer
// succeeds.
void PlayFabClient::ForgetSession() {
  state->sessionTicket.clear();
  state->playFabId.clear();
}

engine::Connection PlayFabClient::AddApiProcessingListener(ApiProcessingListener listener) {
  return state->processing.Connect(std::move(listener));
}
engine::Connection PlayFabClient::AddApiErrorListener(ApiErrorListener listener) {
  return state->errors.Connect(std::move(listener));
}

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
  state->processing.Invoke(pre);

  std::weak_ptr<State> weakState = state;
  std::string endpointName = endpoint;
  auto deliver = [weakState, handle, endpointName, body, onResult = std::move(onResult),
                  onError = std::move(onError)](BackendAnswer answer) {
    // The lock also keeps State alive to the end of this closure, even if a listener or callback
    // destroys the client.
    auto shared = weakState.lock();
    if (!shared) {
      return; // the client is gone; nobody is listening any more
    }
    std::optional<PlayFabError> error = std::move(answer.Error);
    Result result{};
    if (!error) {
      try {
        // A conversion failure is caught so that a malformed answer takes the same path as a
        // backend error instead of throwing into the code that delivers it.
        result = answer.Result.template get<Result>();
      } catch (const std::exception& e) {
        engine::Debug::LogError("[PlayFab] Unreadable answer of " + endpointName + ": " + e.what());
        error = PlayFabError::Make(PlayFabErrorCode::InternalServerError, std::string("Unreadable answer: ") + e.what(),
                                   500);
      }
    }
    if (error) {
      error->ApiEndpoint = endpointName;
      shared->errors.Invoke(std::shared_ptr<const void>(handle), *error);
      if (onError) {
        engine::SafeInvoke("PlayFab error callback", onError, *error);
      }
      return;
    }
    // Compiled only for calls that return LoginResult. A failed login has returned above and
    // leaves the earlier session as it was.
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
    shared->processing.Invoke(post);
    if (onResult) {
      engine::SafeInvoke("PlayFab result callback", onResult, result);
    }
  };

  // The ticket is read after the Pre listeners ran, so a session they change takes effect here.
  // Moving body is fine because deliver captured its own copy.
  backend->Send(BackendRequest{endpointName, state->sessionTicket, std::move(body)}, std::move(deliver));
  return handle;
}

#define MARIVEL_PLAYFAB_SEND_CALL(Method, RequestType, ResultType)                                                     \
  RequestHandle<RequestType> PlayFabClient::Method(RequestType request, ResultCallback<ResultType> onResult,           \
                                                   ErrorCallback onError) {                                            \
    return Send<RequestType, ResultType>(#Method, std::move(request), std::move(onResult), std::move(onError));        \
  }
// #Method turns the name into the endpoint, so GetTime sends to "GetTime". These definitions also
// instantiate Send, which lets its template body stay in this source file.
MARIVEL_PLAYFAB_CALLS(MARIVEL_PLAYFAB_SEND_CALL)
#undef MARIVEL_PLAYFAB_SEND_CALL

} // namespace platform::playfab
