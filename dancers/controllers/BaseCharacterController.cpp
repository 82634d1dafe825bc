/*
 * Drives the dance as a chain of timers: ContinuePlaying steps the fragment index and arms a
 * timer, and each expiry steps it again until BreakSequence, Stop or Dispose cancels it. The index
 * is kept in the model and handed to each live view. A separate per-frame subscription advances
 * the fragment clock while that timer exists. Listeners follow along through NewFragment and
 * TimingChanged.
 */
#include "dancers/controllers/BaseCharacterController.h"

#include "engine/core/Time.h"
#include "foundation/helpers/game/DanceProgressHelper.h"
#include "platform/rx/FrameStreams.h"
#include "platform/rx/MainThreadScheduler.h"

#include <algorithm>
#include <utility>

namespace Marivel::Dancers {

using Helpers::DanceProgressHelper;

namespace {

// Reaction trigger indices of DanceProgressHelper's reaction table.
constexpr int JOY_REACTION = 0;
constexpr int SADNESS_REACTION = 1;
constexpr int PRE_MATCH_REACTION = 2;
// Index the views read as the missed idle.
constexpr int MISSED_IDLE_INDEX = -2;

} // namespace

BaseCharacterController::BaseCharacterController(CharacterModel model, std::vector<ICharacterDanceView*> views)
    : characterModel(std::move(model)) {
  for (ICharacterDanceView* view : views) {
    if (view == nullptr) {
      continue;
    }
    ViewEntry entry;
    entry.view = view;
    // Views that are not engine objects stay untracked and count as alive for good, so their owner
    // must keep them valid as long as this controller.
    if (auto* object = dynamic_cast<engine::Object*>(view)) {
      entry.object = object;
      entry.tracked = true;
    }
    characterViews.push_back(entry);
  }
  updater = platform::rx::FrameStreams::EveryUpdate([this] { DoUpdate(); });
  characterModel.CurrentAnimationFragment = -1;
}

// The derived part is already gone here, so this runs the base Dispose; a subclass has to cancel
// its own timers in its own destructor.
BaseCharacterController::~BaseCharacterController() { Dispose(); }

std::vector<ICharacterView*> BaseCharacterController::Views() {
  std::vector<ICharacterView*> result;
  result.reserve(characterViews.size());
  for (const ViewEntry& entry : characterViews) {
    if (entry.IsAlive()) {
      result.push_back(entry.view);
    }
  }
  return result;
}

std::vector<ICharacterDanceView*> BaseCharacterController::DanceViews() const {
  std::vector<ICharacterDanceView*> result;
  result.reserve(characterViews.size());
  for (const ViewEntry& entry : characterViews) {
    if (entry.IsAlive()) {
      result.push_back(entry.view);
    }
  }
  return result;
}

void BaseCharacterController::SetDanceType(DanceType danceType) {
  currentDanceType = danceType;
  for (ICharacterDanceView* view : DanceViews()) {
    view->SetDanceType(danceType);
  }
}

// Keeps the fragment index, unlike Stop, so ContinuePlaying can restart the same fragment. With
// the timer gone, DoUpdate leaves the fragment time at zero.
void BaseCharacterController::BreakSequence() {
  characterModel.CurrentFragmentTime = 0.0f;
  UpdateViewWithIndex(MISSED_IDLE_INDEX);
  StopTimer();
}

void BaseCharacterController::ContinuePlaying() {
  if (fragmentTimer != nullptr) {
    return;
  }
  // One below the fragment to resume, as IncreaseLevel adds one: idle starts fragment 0, a broken
  // run restarts its fragment, and nothing resumes above the last dance level.
  const int lastLevel = DanceProgressHelper::AnimationLevelsCount() - 1;
  // With three levels, idle at -1 stays -1 and starts 0, a broken 1 drops to 0 and restarts 1, and
  // a run that had climbed to 5 clamps to 1 and resumes at 2.
  characterModel.CurrentAnimationFragment = std::clamp(characterModel.CurrentAnimationFragment - 1, -1, lastLevel - 1);
  IncreaseLevel();
}

void BaseCharacterController::Stop() {
  characterModel.CurrentAnimationFragment = -1;
  UpdateViewWithIndex(characterModel.CurrentAnimationFragment);
  StopTimer();
  TimingChanged.Invoke();
  NewFragment.Invoke();
}

void BaseCharacterController::Rewind() { Stop(); }

void BaseCharacterController::PlayReaction(DanceReaction reaction) {
  UpdateView(
      DanceProgressHelper::GetReactionLevel(reaction == DanceReaction::Positive ? JOY_REACTION : SADNESS_REACTION));
}

void BaseCharacterController::PlayPreMatchReaction() {
  UpdateView(DanceProgressHelper::GetReactionLevel(PRE_MATCH_REACTION));
}

void BaseCharacterController::PlayShowtimeEffect() {
  for (ICharacterDanceView* view : DanceViews()) {
    view->PlayShowtimeEffect();
  }
}

void BaseCharacterController::StopShowtimeEffect() {
  for (ICharacterDanceView* view : DanceViews()) {
    view->StopShowtimeEffect();
  }
}

// Runs again from the destructor after an explicit call, hence the null checks. The flag keeps a
// later ContinuePlaying from arming a new timer.
void BaseCharacterController::Dispose() {
  disposed = true;
  if (updater != nullptr) {
    updater->Dispose();
    updater = nullptr;
  }
  StopTimer();
}

void BaseCharacterController::IncreaseLevel() {
  if (disposed) {
    return;
  }
  // Not clamped here: a long run keeps counting past the last level, and ContinuePlaying brings
  // the index back into range after a break.
  ++characterModel.CurrentAnimationFragment;
  UpdateViewWithIndex(characterModel.CurrentAnimationFragment);
  characterModel.CurrentFragmentTime = 0.0f;
  characterModel.CurrentFragmentLength = FRAGMENT_LENGTH;
  // Re-arms itself at each expiry, so fragmentTimer stays set through an unbroken run and further
  // ContinuePlaying calls return early.
  fragmentTimer = platform::rx::MainThreadScheduler::Schedule(FRAGMENT_LENGTH, [this] { IncreaseLevel(); });
  NewFragment.Invoke();
}

void BaseCharacterController::UpdateViewWithIndex(int index) {
  const std::vector<ICharacterDanceView*> views = DanceViews();
  // Both views get the same midpoint: hips at x -1 and 3 give a pivot at x 1. A lone live view has
  // no pivot to update.
  if (views.size() == 2) {
    // The pair mirrors its moves when the dancers have swapped sides around this point.
    const engine::Vector3 pivot = (views[0]->HipsPosition() + views[1]->HipsPosition()) * 0.5f;
    views[0]->UpdateSwapPivot(pivot);
    views[1]->UpdateSwapPivot(pivot);
  }
  for (ICharacterDanceView* view : views) {
    view->UpdateAnimatorWithIndex(index);
  }
}

void BaseCharacterController::UpdateView(int triggerHash) {
  for (ICharacterDanceView* view : DanceViews()) {
    view->UpdateAnimator(triggerHash);
  }
}

void BaseCharacterController::StopTimer() {
  if (fragmentTimer != nullptr) {
    fragmentTimer->Dispose();
    fragmentTimer = nullptr;
  }
}

void BaseCharacterController::DoUpdate() {
  if (fragmentTimer != nullptr) {
    characterModel.CurrentFragmentTime += engine::Time::DeltaTime();
  }
  TimingChanged.Invoke();
}

} // namespace Marivel::Dancers
