/*
 * Answers sign-in requests from a scripted account held in one State. Configure comes before
 * Authenticate, which posts its work to the main-thread queue, decides there and stores the result
 * that the user id and auth code getters read. Reset replaces the State and raises its generation,
 * so requests posted before it end without calling back.
 */
#include "platform/store/StoreSignIn.h"

#include "engine/core/Debug.h"
#include "engine/core/Invoke.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/StaticResets.h"

#include <utility>

namespace platform::store {
namespace {

struct State {
  bool configured = false;
  bool activated = false;
  StoreSignInConfig config;
  std::optional<StoreAccount> account = StoreAccount{};
  bool authenticated = false;
  unsigned generation = 0;
};

State& Get() {
  static State state;
  return state;
}

const bool registered = engine::StaticResets::Register("StoreSignIn", [] { StoreSignIn::Reset(); });

} // namespace

void StoreSignIn::Configure(StoreSignInConfig config) {
  State& state = Get();
  // The first set-up holds until Reset.
  if (state.configured) {
    engine::Debug::LogWarning("Store sign-in is already set up; the new set-up is ignored");
    return;
  }
  state.configured = true;
  state.config = std::move(config);
}

bool StoreSignIn::IsConfigured() { return Get().configured; }
const StoreSignInConfig& StoreSignIn::Config() { return Get().config; }
void StoreSignIn::Activate() { Get().activated = true; }
bool StoreSignIn::IsActivated() { return Get().activated; }

void StoreSignIn::Authenticate(SignInMode mode, Callback callback) {
  const unsigned generation = Get().generation;
  engine::MainThreadQueue::Post([mode, generation, callback = std::move(callback)] {
    State& state = Get();
    if (generation != state.generation) {
      return;
    }
    // A missing set-up or account leaves this false, and the callback still hears it.
    bool success = false;
    if (!state.configured) {
      engine::Debug::LogError("Store sign-in used before its set-up");
    } else if (state.account.has_value()) {
      success = mode == SignInMode::Silent ? state.account->silentSucceeds : state.account->interactiveSucceeds;
    }
    // Stored before the callback, which can then already ask for the user id. A failed attempt
    // also ends an earlier sign-in.
    state.authenticated = success;
    if (callback) {
      engine::SafeInvoke("store sign-in callback", callback, success);
    }
  });
}

bool StoreSignIn::IsAuthenticated() { return Get().authenticated; }

std::string StoreSignIn::LocalUserId() {
  const State& state = Get();
  return state.authenticated && state.account.has_value() ? state.account->userId : std::string();
}

std::string StoreSignIn::GetServerAuthCode() {
  const State& state = Get();
  if (!state.authenticated || !state.account.has_value() || !state.config.requestServerAuthCode) {
    return {};
  }
  return state.account->serverAuthCode;
}

void StoreSignIn::SignOut() { Get().authenticated = false; }

void StoreSignIn::SetAccount(std::optional<StoreAccount> account) {
  Get().account = std::move(account);
  // Swapping in another account keeps the sign-in, and LocalUserId then gives the new account's
  // id.
  if (!Get().account.has_value()) {
    Get().authenticated = false;
  }
}

void StoreSignIn::Reset() {
  // Carried over by hand, since the fresh State would start again at 0.
  const unsigned next = Get().generation + 1;
  Get() = State{};
  Get().generation = next;
}

} // namespace platform::store
