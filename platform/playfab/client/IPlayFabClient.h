#pragma once

#include "engine/core/Connection.h"
#include "platform/playfab/client/AccountModels.h"
#include "platform/playfab/client/ApiProcessingEventArgs.h"
#include "platform/playfab/client/CloudScriptModels.h"
#include "platform/playfab/client/DataModels.h"
#include "platform/playfab/client/EconomyModels.h"
#include "platform/playfab/client/PlayFabCalls.h"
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

  // A listener hears the client's events until its connection is dropped.
  [[nodiscard]] virtual engine::Connection AddApiProcessingListener(ApiProcessingListener listener) = 0;
  [[nodiscard]] virtual engine::Connection AddApiErrorListener(ApiErrorListener listener) = 0;

  // One call per entry of MARIVEL_PLAYFAB_CALLS.
#define MARIVEL_PLAYFAB_DECLARE_CALL(Method, RequestType, ResultType)                                                  \
  virtual RequestHandle<RequestType> Method(RequestType request, ResultCallback<ResultType> onResult,                  \
                                            ErrorCallback onError) = 0;
  MARIVEL_PLAYFAB_CALLS(MARIVEL_PLAYFAB_DECLARE_CALL)
#undef MARIVEL_PLAYFAB_DECLARE_CALL
};

} // namespace platform::playfab
