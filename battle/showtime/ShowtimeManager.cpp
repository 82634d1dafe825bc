/*
 * Runs a Showtime from start to end for one dancer model at a time. IncreaseProgress sets the
 * flags and, once the threshold is reached, schedules an end timer, which raises ShowtimeEnded and
 * calls ResetProgress; that lowers the progress and passes through IncreaseProgress again to
 * recompute the flags. Camera, darkness and slot row change only for the master account. Darkening
 * and fade-out share blackTimer, so scheduling one replaces the other.
 */
#include "battle/showtime/ShowtimeManager.h"

#include "battle/model/MasterAccount.h"
#include "battle/showtime/BlackPlane.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/extensions/StringExtensions.h"
#include "platform/rx/MainThreadScheduler.h"

#include <algorithm>

namespace Marivel {

using Common::Container::ContainerManager;
using platform::rx::MainThreadScheduler;

ShowtimeManager::ShowtimeManager(engine::GameObject* blackRoomEffect_, std::shared_ptr<IShowtimeStage> stage_)
    : blackRoomEffect(blackRoomEffect_), stage(std::move(stage_)) {}

ShowtimeManager::~ShowtimeManager() { Dispose(); }

// The lookup happens once, even when it finds nothing, so the plane must be registered before the
// first progress call.
void ShowtimeManager::FetchAnimator() {
  if (animatorFetched) {
    return;
  }
  animatorFetched = true;
  if (const auto plane = ContainerManager::Find<BlackPlane>()) {
    blackPlaneAnimator = plane->GetAnimator();
  }
}

void ShowtimeManager::SetDark(bool dark) {
  if (engine::GameObject* effect = blackRoomEffect.Get()) {
    effect->SetActive(dark);
  }
  if (engine::Animator* animator = blackPlaneAnimator.Get()) {
    animator->gameObject()->SetActive(dark);
  }
}

void ShowtimeManager::IncreaseProgress(CharacterModel& characterModel, int value, float duration) {
  FetchAnimator();
  characterModel.ShowtimeProgress += value;
  characterModel.ShowtimeIsActive = characterModel.ShowtimeProgress >= MAX_PROGRESS;
  // Stays true after the Showtime ends, until ResetShowtimeWasActive clears it.
  characterModel.ShowtimeWasActive = characterModel.ShowtimeWasActive || characterModel.ShowtimeIsActive;
  if (!characterModel.ShowtimeIsActive) {
    return;
  }
  CharacterModel* model = &characterModel;
  endTimers.Add(MainThreadScheduler::Schedule(duration, [this, model] {
    // Handlers run before this timer's reset, so they see the progress not yet lowered.
    ShowtimeEnded.Invoke();
    ResetProgress(*model, true);
  }));
  if (!IsMasterAccount(characterModel.PlayerId)) {
    return;
  }
  if (stage != nullptr) {
    stage->RestartCameraSequence();
  }
  if (blackTimer != nullptr) {
    blackTimer->Dispose();
  }
  blackTimer = MainThreadScheduler::Schedule(DARKEN_DELAY, [this] {
    SetDark(true);
    if (stage != nullptr && stage->LevelQTEType() != QTEType::Bubble) {
      stage->HideQTESlots();
    }
    blackTimer = nullptr;
  });
}

void ShowtimeManager::ResetProgress(CharacterModel& characterModel, bool withCamera) {
  FetchAnimator();
  // From 1 the progress drops to 0 and the zero increase below switches Showtime off. From 2 it
  // drops to 1, which is still active, so that call schedules another end with duration 0.
  characterModel.ShowtimeProgress = std::max(characterModel.ShowtimeProgress - 1, 0);
  IncreaseProgress(characterModel, 0, 0.0f);
  if (!IsMasterAccount(characterModel.PlayerId)) {
    return;
  }
  if (withCamera && stage != nullptr) {
    stage->RestartCameraSequence();
  }
  if (blackRoomEffect.Get() != nullptr) {
    // Stays 0 without an animator or a matching clip; the darkness then lifts without waiting for
    // a fade.
    float fadeLength = 0.0f;
    if (engine::Animator* animator = blackPlaneAnimator.Get()) {
      if (const auto& controller = animator->RuntimeAnimatorController()) {
        for (const auto& clip : controller->AnimationClips()) {
          if (clip != nullptr && StringExtensions::EqualsIgnoreCase(clip->name, "FadeOut")) {
            fadeLength = clip->length;
            break;
          }
        }
      }
      animator->Play("FadeOut");
    }
    if (blackTimer != nullptr) {
      blackTimer->Dispose();
    }
    // The plane is deactivated only after the clip's length, or the fade would be cut off.
    blackTimer = MainThreadScheduler::Schedule(fadeLength, [this] {
      SetDark(false);
      blackTimer = nullptr;
    });
  } else if (!characterModel.ShowtimeIsActive) {
    // No fade-out replaces the pending darkening here: once Showtime is over, cancel it and lift
    // the black plane, or the slot row would vanish (and the plane stay) for the rest of the dance.
    if (blackTimer != nullptr) {
      blackTimer->Dispose();
      blackTimer = nullptr;
    }
    SetDark(false);
  }
  if (stage != nullptr) {
    stage->ShowQTESlots();
  }
}

// Can run twice, since the destructor calls it again after an explicit Dispose.
void ShowtimeManager::Dispose() {
  ShowtimeEnded.Clear();
  endTimers.Clear();
  if (blackTimer != nullptr) {
    blackTimer->Dispose();
    blackTimer = nullptr;
  }
}

} // namespace Marivel
