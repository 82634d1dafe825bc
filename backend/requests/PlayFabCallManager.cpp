#include "backend/requests/PlayFabCallManager.h"

#include "engine/core/Check.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/StaticResets.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/popups/NoInternetConnectionPopup.h"

#include <algorithm>
#include <utility>

namespace Marivel {

namespace {

using GroupPtr = std::shared_ptr<PlayFabActionsGroup>;

struct CallState {
  std::vector<GroupPtr> currentActions;
  std::vector<GroupPtr> heldForDance;
  engine::Ref<NoInternetConnectionPopup> noInternetConnectionPopup;
  const void* lastQueuedRequest = nullptr;
  std::shared_ptr<const IHpRestorationState> hpRestoration;
};

CallState& State() {
  static CallState state;
  return state;
}

const bool registered = engine::StaticResets::Register("PlayFabCallManager", [] { State() = CallState{}; });

constexpr const char* DanceHookName = "backend.PlayFabCallManager.replayAfterDance";

void EnsureDanceHook() {
  static bool installed = false;
  if (!installed) {
    installed = true;
    engine::Engine::SetFrameHook(engine::FramePhase::AfterUpdate, DanceHookName,
                                 [] { PlayFabCallManager::ReplayHeldCallsWhenDanceIsOver(); });
  }
}

bool IsDancing() {
  using Application::ApplicationManager;
  const auto manager = Common::Container::ContainerManager::Find<ApplicationManager>();
  if (manager == nullptr) {
    return false;
  }
  // While the out-of-HP popups hold the dance frozen, a call cannot wait for the dance's end
  // (the restore itself is such a call): it goes to the no-internet popup like any other.
  const auto& restoration = State().hpRestoration;
  return manager != nullptr && manager->IsDancing &&
         !(restoration != nullptr && restoration->IsHpRestorationSequenceActive());
}

void Remove(std::vector<GroupPtr>& list, const GroupPtr& group) {
  const auto found = std::find(list.begin(), list.end(), group);
  if (found != list.end()) {
    list.erase(found);
  }
}

// Queues the group's replay on the open no-internet popup, or opens one. False when no popup
// could be shown (no dialog service or template): then nothing would ever replay the call.
bool OfferOnPopup(const GroupPtr& group) {
  CallState& state = State();
  auto recall = [group] { group->Recall(); };
  if (NoInternetConnectionPopup* open = PlayFabCallManager::OpenPopup()) {
    open->AddOnCloseAction(std::move(recall));
    return true;
  }
  const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>();
  CHECK_OR_RETURN_MSG(dialogs != nullptr, false,
                      "[PlayFab] No dialog manager to show the no-internet popup; the call is not replayed");
  NoInternetConnectionPopup* popup = dialogs->OpenNoInternetConnectionPopup(std::move(recall));
  CHECK_OR_RETURN_MSG(popup != nullptr, false,
                      "[PlayFab] The no-internet popup could not be opened; the call is not replayed");
  state.noInternetConnectionPopup = popup;
  return true;
}

} // namespace

void PlayFabCallManager::Call(Request request, Action onNoInternetAction) {
  Call(std::vector<Request>{std::move(request)}, std::move(onNoInternetAction));
}

void PlayFabCallManager::Call(std::vector<Request> requests, Action onNoInternetAction) {
  EnsureDanceHook();
  State().currentActions.push_back(
      std::make_shared<PlayFabActionsGroup>(std::move(requests), std::move(onNoInternetAction)));
}

std::shared_ptr<PlayFabActionsGroup> PlayFabCallManager::GetGroupWithRequest(const Request& request) {
  for (const auto& group : State().currentActions) {
    if (group->HasRequest(request.get())) {
      return group;
    }
  }
  return nullptr;
}

void PlayFabCallManager::ApiProcessingEvent(const platform::playfab::ApiProcessingEventArgs& args) {
  if (args.EventType != platform::playfab::ApiProcessingEventType::Post) {
    return;
  }
  const GroupPtr group = GetGroupWithRequest(args.Request);
  if (group == nullptr) {
    return;
  }
  group->IncreaseIndex();
  // Every request of the group has been answered: the group is done.
  if (group->CurrentRequestIndex() >= static_cast<int>(group->Requests().size())) {
    Remove(State().currentActions, group);
  }
}

bool PlayFabCallManager::IsNoServiceError(const platform::playfab::PlayFabError& error) {
  return error.HttpCode == 400 && error.Error == platform::playfab::PlayFabErrorCode::ServiceUnavailable;
}

void PlayFabCallManager::ApiProcessingErrorEvent(const Request& request, const platform::playfab::PlayFabError& error) {
  CallState& state = State();
  state.lastQueuedRequest = nullptr;
  const GroupPtr group = GetGroupWithRequest(request);
  if (!IsNoServiceError(error)) {
    // Never replayed: the call is over, so its group goes.
    if (group != nullptr) {
      Remove(state.currentActions, group);
    }
    return;
  }
  if (group == nullptr) {
    engine::Debug::LogWarning("No group was found for request " + error.ApiEndpoint +
                              ". Be sure to call Call method after the original call");
    return;
  }
  Remove(state.currentActions, group);
  if (!group->OnNoInternetAction()) {
    return; // nothing to replay: the operation's own error path answers
  }
  if (IsDancing()) {
    // Held, not lost: sent again on its own once the dance is over.
    state.heldForDance.push_back(group);
    state.lastQueuedRequest = request.get();
    return;
  }
  if (OfferOnPopup(group)) {
    state.lastQueuedRequest = request.get();
  }
}

bool PlayFabCallManager::WasQueuedForReplay(const void* request) {
  return request != nullptr && State().lastQueuedRequest == request;
}

std::size_t PlayFabCallManager::PendingCount() { return State().currentActions.size(); }

std::size_t PlayFabCallManager::HeldForDanceCount() { return State().heldForDance.size(); }

NoInternetConnectionPopup* PlayFabCallManager::OpenPopup() {
  CallState& state = State();
  NoInternetConnectionPopup* popup = state.noInternetConnectionPopup.Get();
  const auto dialogs = Common::Container::ContainerManager::Find<DialogManager>();
  if (popup == nullptr || dialogs == nullptr) {
    return nullptr;
  }
  // A closed popup is no longer listed by the dialog manager, even before it is destroyed.
  if (dialogs->GetDialog<NoInternetConnectionPopup>() != popup) {
    return nullptr;
  }
  return popup;
}

void PlayFabCallManager::SetHpRestorationState(std::shared_ptr<const IHpRestorationState> state) {
  State().hpRestoration = std::move(state);
}

void PlayFabCallManager::ReplayHeldCallsWhenDanceIsOver() {
  CallState& state = State();
  if (state.heldForDance.empty() || IsDancing()) {
    return;
  }
  std::vector<GroupPtr> held = std::move(state.heldForDance);
  state.heldForDance.clear();
  for (const auto& group : held) {
    group->Recall();
  }
}

} // namespace Marivel
