/*
 * Passes device tokens and push messages to registered handlers by way of the main-thread queue,
 * so a handler does not run inside the call that delivers. Each queued call remembers the
 * generation in which it was posted. Reset raises the generation, which makes calls still waiting
 * from before it do nothing.
 */
#include "platform/push/PushMessaging.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Signal.h"
#include "engine/core/StaticResets.h"

#include <utility>

namespace platform::push {
namespace {

struct State {
  engine::Signal<const std::string&> tokenReceived;
  engine::Signal<const PushMessage&> messageReceived;
  std::string deviceToken = "local-push-token";
  // Set once a token has been posted, so adding further handlers does not announce it again.
  bool tokenAnnounced = false;
  unsigned generation = 0;
};

State& Get() {
  static State state;
  return state;
}

const bool registered = engine::StaticResets::Register("PushMessaging", [] { PushMessaging::Reset(); });

void PostToken(std::string token) {
  const unsigned generation = Get().generation;
  engine::MainThreadQueue::Post([generation, token = std::move(token)] {
    if (generation == Get().generation) {
      Get().tokenReceived.Invoke(token);
    }
  });
}

} // namespace

int PushMessaging::AddTokenReceived(TokenHandler handler) {
  State& state = Get();
  int id = state.tokenReceived.Add(std::move(handler));
  // The first handler triggers the announcement. Handlers added before the queue runs receive it
  // too; one added after that waits for the next DeliverToken. An empty token is not announced and
  // leaves the flag unset.
  if (!state.tokenAnnounced && !state.deviceToken.empty()) {
    state.tokenAnnounced = true;
    PostToken(state.deviceToken);
  }
  return id;
}

void PushMessaging::RemoveTokenReceived(int id) { Get().tokenReceived.Remove(id); }
int PushMessaging::AddMessageReceived(MessageHandler handler) { return Get().messageReceived.Add(std::move(handler)); }
void PushMessaging::RemoveMessageReceived(int id) { Get().messageReceived.Remove(id); }
int PushMessaging::TokenHandlerCount() { return Get().tokenReceived.Count(); }
int PushMessaging::MessageHandlerCount() { return Get().messageReceived.Count(); }
const std::string& PushMessaging::DeviceToken() { return Get().deviceToken; }
// Changes the token silently: handlers hear of a new one through DeliverToken.
void PushMessaging::SetDeviceToken(std::string token) { Get().deviceToken = std::move(token); }

void PushMessaging::DeliverToken(std::string token) {
  Get().deviceToken = token;
  // Marked here so that the next AddTokenReceived does not post the same token a second time.
  Get().tokenAnnounced = true;
  PostToken(std::move(token));
}

void PushMessaging::DeliverMessage(PushMessage message) {
  const unsigned generation = Get().generation;
  engine::MainThreadQueue::Post([generation, message = std::move(message)] {
    if (generation == Get().generation) {
      Get().messageReceived.Invoke(message);
    }
  });
}

bool PushMessaging::DeliverMessageTo(const std::string& token, PushMessage message) {
  // An empty token is refused even when the device token is empty as well.
  if (token.empty() || token != Get().deviceToken) {
    return false;
  }
  DeliverMessage(std::move(message));
  return true;
}

void PushMessaging::Reset() {
  State& state = Get();
  // Worked out before the state is replaced, because a fresh State starts at 0 again and could
  // match calls still queued. Generation 4 becomes 5, and calls posted under 4 are dropped.
  const unsigned next = state.generation + 1;
  state = State{};
  state.generation = next;
}

} // namespace platform::push
