/*
 * Keeps the list of running root tweens and steps it once per frame. Add installs the frame hook
 * on first use and appends; Update steps the tweens that were listed when it began, then drops
 * those that have ended or joined a sequence. Kill, Complete and KillAll loop over copies, because
 * callbacks may add tweens and so reallocate the list.
 */
#include "platform/tween/TweenManager.h"

#include "engine/core/Engine.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"

#include <vector>

namespace platform::tween {
namespace {

struct ManagerState {
  std::vector<TweenPtr> tweens;
  std::vector<TweenPtr> matches; // scratch for target operations
  bool updating = false;
  bool installed = false;
};

ManagerState& State() {
  static ManagerState state;
  return state;
}

bool IsRoot(const TweenPtr& t) { return t->IsActive() && !t->IsNested(); }

// Copies the matching tweens first: completing one may start, kill or complete others.
std::vector<TweenPtr>& Matching(const engine::Object* target) {
  auto& state = State();
  state.matches.clear();
  if (target == nullptr) {
    return state.matches;
  }
  for (const auto& t : state.tweens) {
    if (IsRoot(t) && t->Target() == target) {
      state.matches.push_back(t);
    }
  }
  return state.matches;
}

} // namespace

void TweenManager::Add(const TweenPtr& tween) {
  auto& state = State();
  if (!state.installed) {
    state.installed = true;
    engine::Engine::SetFrameHook(engine::FramePhase::Tweens, "platform.tween.TweenManager",
                                 [] { TweenManager::Update(); });
  }
  if (tween) {
    state.tweens.push_back(tween);
  }
}

void TweenManager::Update() {
  auto& state = State();
  // A callback that calls Update would otherwise step tweens twice in one frame.
  if (state.updating) {
    return;
  }
  state.updating = true;
  const float scaled = engine::Time::DeltaTime();
  const float unscaled = engine::Time::UnscaledDeltaTime();
  // Fixed before the loop, so tweens appended by callbacks are not visited in this pass.
  const std::size_t count = state.tweens.size();
  for (std::size_t i = 0; i < count && i < state.tweens.size(); ++i) {
    // A local reference keeps the tween alive while its callbacks kill it or reset the manager.
    TweenPtr tween = state.tweens[i];
    if (IsRoot(tween)) {
      tween->Step(tween->GetUpdateType() == UpdateType::Scaled ? scaled : unscaled);
    }
  }
  // Entries leave only after the loop, which keeps its indices valid.
  std::erase_if(state.tweens, [](const TweenPtr& t) { return !IsRoot(t); });
  state.updating = false;
}

int TweenManager::Kill(const engine::Object* target, CompleteFirst complete) {
  // Swapping takes the matches out of the shared scratch list, which a nested Kill or Complete
  // from a callback would clear during the loop.
  std::vector<TweenPtr> found;
  found.swap(Matching(target));
  for (auto& t : found) {
    t->Kill(complete);
  }
  // Counts the tweens found, including one that an earlier callback in the loop had already ended.
  return static_cast<int>(found.size());
}

int TweenManager::Complete(const engine::Object* target) {
  std::vector<TweenPtr> found;
  found.swap(Matching(target));
  for (auto& t : found) {
    t->Complete();
  }
  return static_cast<int>(found.size());
}

bool TweenManager::IsTweening(const engine::Object* target) {
  if (target == nullptr) {
    return false;
  }
  for (const auto& t : State().tweens) {
    if (IsRoot(t) && t->Target() == target && t->IsPlaying()) {
      return true;
    }
  }
  return false;
}

void TweenManager::KillAll() {
  // Tweens started by kill callbacks are not in this copy and keep running.
  std::vector<TweenPtr> all = State().tweens;
  for (auto& t : all) {
    if (IsRoot(t)) {
      t->Kill();
    }
  }
}

int TweenManager::ActiveCount() {
  int count = 0;
  for (const auto& t : State().tweens) {
    if (IsRoot(t)) {
      ++count;
    }
  }
  return count;
}

void TweenManager::Reset() {
  auto& state = State();
  // No callbacks: a test reset must not run game code of the test before.
  for (auto& t : state.tweens) {
    if (t->IsActive()) {
      t->KillInternal(Tween::Notify::No);
    }
  }
  // During an update the loop is still walking the list, so the killed tweens stay until the sweep
  // at its end.
  if (!state.updating) {
    state.tweens.clear();
  }
  state.matches.clear();
}

static const bool registered = engine::StaticResets::Register("TweenManager", [] { TweenManager::Reset(); });

} // namespace platform::tween
