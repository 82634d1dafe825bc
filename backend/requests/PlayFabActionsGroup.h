#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Marivel {

// One registered backend call: the request object(s) handed to the client library and the
// action that runs the same public operation again after a lost connection.
class PlayFabActionsGroup {
public:
  using Request = std::shared_ptr<const void>;
  using Action = std::function<void()>;

  PlayFabActionsGroup(std::vector<Request> requests, Action onNoInternetAction);

  const std::vector<Request>& Requests() const { return requests; }
  const Action& OnNoInternetAction() const { return onNoInternetAction; }
  int CurrentRequestIndex() const { return currentRequestIndex; }

  void IncreaseIndex() { ++currentRequestIndex; }
  // Logs "Recall" (with the backend template), then runs the replay action when there is one.
  void Recall() const;
  // Requests are matched by identity: the hash code of a request is the hash of its address.
  bool HasRequestWithHashcode(std::size_t hashcode) const;
  bool HasRequest(const void* request) const;
  static std::size_t HashCodeOf(const void* request);

private:
  std::vector<Request> requests;
  Action onNoInternetAction;
  int currentRequestIndex = 0;
};

} // namespace Marivel
