#pragma once

#include "platform/playfab/client/IPlayFabBackend.h"
#include "platform/playfab/client/IPlayFabClient.h"
#include "engine/core/Signal.h"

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

  [[nodiscard]] engine::Connection AddApiProcessingListener(ApiProcessingListener listener) override;
  [[nodiscard]] engine::Connection AddApiErrorListener(ApiErrorListener listener) override;

#define MARIVEL_PLAYFAB_OVERRIDE_CALL(Method, RequestType, ResultType)                                                 \
  RequestHandle<RequestType> Method(RequestType request, ResultCallback<ResultType> onResult, ErrorCallback onError)   \
      override;
  MARIVEL_PLAYFAB_CALLS(MARIVEL_PLAYFAB_OVERRIDE_CALL)
#undef MARIVEL_PLAYFAB_OVERRIDE_CALL

private:
  std::string titleId;
  struct State {
    std::string sessionTicket;
    std::string playFabId;
    engine::Signal<const ApiProcessingEventArgs&> processing;
    engine::Signal<const std::shared_ptr<const void>&, const PlayFabError&> errors;
  };

  template <typename Request, typename Result>
  RequestHandle<Request> Send(const char* endpoint, Request request, ResultCallback<Result> onResult,
                              ErrorCallback onError);

  std::shared_ptr<IPlayFabBackend> backend;
  std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace platform::playfab
