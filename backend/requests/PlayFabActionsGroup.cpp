/*
 * Groups the requests of one backend call with the action that repeats it. Sharing ownership keeps
 * the requests alive, so no other object can take their addresses while the group matches by them.
 */
#include "backend/requests/PlayFabActionsGroup.h"

#include "backend/requests/CustomPlayFabLogger.h"
#include "engine/core/Invoke.h"

#include <algorithm>
#include <utility>

namespace Marivel {

PlayFabActionsGroup::PlayFabActionsGroup(std::vector<Request> requests, Action onNoInternetAction)
    : requests(std::move(requests)), onNoInternetAction(std::move(onNoInternetAction)) {}

// The call manager drops the group from its pending list before this runs, so the action must
// register the repeated call anew.
void PlayFabActionsGroup::Recall() const {
  CustomPlayFabLogger::Log("Recall");
  if (onNoInternetAction) {
    engine::SafeInvoke("PlayFabActionsGroup::Recall", onNoInternetAction);
  }
}

std::size_t PlayFabActionsGroup::HashCodeOf(const void* request) { return std::hash<const void*>{}(request); }

bool PlayFabActionsGroup::HasRequestWithHashcode(std::size_t hashcode) const {
  return std::any_of(requests.begin(), requests.end(),
                     [hashcode](const Request& request) { return HashCodeOf(request.get()) == hashcode; });
}

bool PlayFabActionsGroup::HasRequest(const void* request) const {
  // Null matches nothing, even if the group holds a null entry.
  return request != nullptr && std::any_of(requests.begin(), requests.end(),
                                           [request](const Request& held) { return held.get() == request; });
}

} // namespace Marivel
