#pragma once

#include "backend/requests/IHpRestorationState.h"
#include "backend/requests/PlayFabActionsGroup.h"
#include "platform/playfab/client/ApiProcessingEventArgs.h"
#include "platform/playfab/client/PlayFabError.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Marivel {

class NoInternetConnectionPopup;

// Tracks every backend call with its replay action. A call is forgotten once it has succeeded
// or failed. A call that fails for lack of service (HTTP 400, backend code 1123) is offered for
// replay on the no-internet popup, whose reconnect button replays newest first; one that fails
// so while the player dances is held until the dance is over and then sent again on its own.
// Any other failure is never replayed. Main thread only.
class PlayFabCallManager {
public:
  using Request = PlayFabActionsGroup::Request;
  using Action = PlayFabActionsGroup::Action;

  PlayFabCallManager() = delete;

  // Registers a call right after it was started. A null action means the call must not be
  // replayed (purchases): its lack-of-service failure goes only to the operation's error path.
  static void Call(Request request, Action onNoInternetAction);
  static void Call(std::vector<Request> requests, Action onNoInternetAction);

  // Handlers of the client library's events (hooked on when PlayFabApi gets its client).
  static void ApiProcessingEvent(const platform::playfab::ApiProcessingEventArgs& args);
  static void ApiProcessingErrorEvent(const Request& request, const platform::playfab::PlayFabError& error);

  // The first group, in registration order, that holds the request; null when none.
  static std::shared_ptr<PlayFabActionsGroup> GetGroupWithRequest(const Request& request);

  // HTTP 400 with backend code 1123: the backend could not be reached.
  static bool IsNoServiceError(const platform::playfab::PlayFabError& error);
  // Whether the last error event queued this request for a replay (popup or after the dance).
  // Error handlers ask it so that a call that will be replayed does not also report a failure.
  static bool WasQueuedForReplay(const void* request);

  // Calls registered and not yet answered, and calls held until the dance is over.
  static std::size_t PendingCount();
  static std::size_t HeldForDanceCount();
  // The popup this manager opened last, while it is still open.
  static NoInternetConnectionPopup* OpenPopup();

  // Sends the calls held during a dance again, oldest first, once the dance is over. Runs every
  // frame through an engine hook; does nothing while the list is empty or the dance goes on.
  static void ReplayHeldCallsWhenDanceIsOver();

  // The battle's out-of-HP restoration, which a failure during a dance does not wait for; the
  // game composition sets it (null: none is running). Cleared with the statics.
  static void SetHpRestorationState(std::shared_ptr<const IHpRestorationState> state);
};

} // namespace Marivel
