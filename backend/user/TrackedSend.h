#pragma once

#include "backend/requests/CustomPlayFabLogger.h"
#include "backend/requests/PlayFabApi.h"
#include "backend/requests/PlayFabCallManager.h"
#include "backend/user/RequestIdentity.h"
#include "engine/core/Invoke.h"
#include "foundation/serialization/JsonException.h"
#include "platform/playfab/client/IPlayFabClient.h"

#include <functional>
#include <string>
#include <utility>

namespace Marivel {

// The request pattern of the player-data services: start the request on the client library,
// register it with PlayFabCallManager together with its replay (none: not replayed), log a failure
// with `failureText` and hand it to `onFailure` unless a replay will answer instead. The result
// handler may throw JsonException for an answer it cannot read: that is logged and answers
// `onFailure` too. Without a client the failure answers at once (logged).
template <typename Request, typename Result>
using ClientMethod = platform::playfab::RequestHandle<Request> (platform::playfab::IPlayFabClient::*)(
    Request, platform::playfab::ResultCallback<Result>, platform::playfab::ErrorCallback);

inline platform::playfab::PlayFabError UnreadableAnswer(const std::string& what) {
  return platform::playfab::PlayFabError::Make(platform::playfab::PlayFabErrorCode::InvalidParams, what);
}

template <typename Request, typename Result>
platform::playfab::RequestHandle<Request>
TrackedSend(ClientMethod<Request, Result> method, Request request, std::function<void(const Result&)> onResult,
            std::function<void(const platform::playfab::PlayFabError&)> onFailure, std::function<void()> replay,
            std::string failureText) {
  using platform::playfab::PlayFabError;
  if (!PlayFabApi::HasClient()) {
    const PlayFabError error =
        PlayFabError::Make(platform::playfab::PlayFabErrorCode::ConnectionError, "No backend client is set");
    CustomPlayFabLogger::LogError(failureText, error);
    if (onFailure) {
      engine::SafeInvoke("backend failure callback", onFailure, error);
    }
    return nullptr;
  }
  auto identity = RequestIdentity::Make();
  auto handle = ((*PlayFabApi::Client()).*method)(
      std::move(request),
      [onResult, onFailure, failureText](const Result& result) {
        if (!onResult) {
          return;
        }
        try {
          onResult(result);
        } catch (const Common::Serialization::JsonException& error) {
          const PlayFabError unreadable = UnreadableAnswer(error.what());
          CustomPlayFabLogger::LogError(failureText, unreadable);
          if (onFailure) {
            engine::SafeInvoke("backend failure callback", onFailure, unreadable);
          }
        }
      },
      [identity, onFailure, failureText](const PlayFabError& error) {
        CustomPlayFabLogger::LogError(failureText, error);
        if (onFailure && !identity->WillBeReplayed()) {
          engine::SafeInvoke("backend failure callback", onFailure, error);
        }
      });
  identity->Set(handle);
  PlayFabCallManager::Call(handle, std::move(replay));
  return handle;
}

} // namespace Marivel
