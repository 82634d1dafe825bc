/*
 * Keeps the current client library and the two listeners that forward its processing and error
 * events to PlayFabCallManager. Client and listeners sit in one shared state, so they are replaced
 * or dropped together.
 */
#include "backend/requests/PlayFabApi.h"

#include "backend/requests/PlayFabCallManager.h"
#include "engine/core/StaticResets.h"

namespace Marivel {

namespace {

struct ClientState {
  std::shared_ptr<platform::playfab::IPlayFabClient> client;
  engine::Connection processing;
  engine::Connection errors;
};

// Built on first use, so it does not depend on the order in which static objects are initialised.
ClientState& State() {
  static ClientState state;
  return state;
}

void Unhook() {
  // The connections end the listeners; the client may outlive them.
  State() = ClientState{};
}

const bool registered = engine::StaticResets::Register("PlayFabApi", [] { Unhook(); });

} // namespace

void PlayFabApi::SetClient(std::shared_ptr<platform::playfab::IPlayFabClient> client) {
  // The old listeners go first; otherwise setting the same client twice could deliver each event
  // twice.
  Unhook();
  ClientState& state = State();
  state.client = std::move(client);
  // Null is accepted and leaves the run without a client.
  if (state.client) {
    state.processing = state.client->AddApiProcessingListener(
        [](const platform::playfab::ApiProcessingEventArgs& args) { PlayFabCallManager::ApiProcessingEvent(args); });
    state.errors = state.client->AddApiErrorListener(
        [](const std::shared_ptr<const void>& request, const platform::playfab::PlayFabError& error) {
          PlayFabCallManager::ApiProcessingErrorEvent(request, error);
        });
  }
}

// Refers to the shared slot itself, so a later SetClient changes what the reference shows; copy
// the pointer to keep a client.
const std::shared_ptr<platform::playfab::IPlayFabClient>& PlayFabApi::Client() { return State().client; }

bool PlayFabApi::HasClient() { return State().client != nullptr; }

} // namespace Marivel
