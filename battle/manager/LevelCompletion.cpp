/*
 * Sends one level result to the backend and gives a failed one another chance by dialog, by timer
 * or from the unsaved list. Success in Send marks the object saved and runs its callbacks; failure
 * goes through OnFailed to AskToRetry, whose buttons lead back to Send directly or through the
 * ScheduleRetry timer. The saved, inFlight and detached flags guard these steps, and Detach puts
 * an unsaved object in a static list that RetryUnsaved walks. A shared_ptr has to own the object
 * before Send or Detach is called, since both use shared_from_this.
 */
#include "battle/manager/LevelCompletion.h"

#include "battle/services/BattlePorts.h"
#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"
#include "foundation/common/EnumNames.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/WarningPopupView.h"
#include "platform/rx/MainThreadScheduler.h"

namespace Marivel {
namespace {

using Common::Container::ContainerManager;
using Localization::LocalizationManager;

std::vector<std::shared_ptr<LevelCompletion>>& UnsavedList() {
  static std::vector<std::shared_ptr<LevelCompletion>> unsaved;
  static const bool registered = engine::StaticResets::Register("LevelCompletion", [] { unsaved.clear(); });
  (void)registered;
  return unsaved;
}

} // namespace

LevelCompletion::LevelCompletion(int levelId_, RatingLetters rating_, GameMode gameMode_,
                                 std::vector<int> achievements_, OnRewards onRewards_)
    : levelId(levelId_), rating(rating_), gameMode(gameMode_), achievements(std::move(achievements_)),
      onRewards(std::move(onRewards_)) {}

LevelCompletion::~LevelCompletion() {
  if (retryTimer != nullptr) {
    retryTimer->Dispose();
  }
}

void LevelCompletion::Send() {
  if (saved || inFlight) {
    return;
  }
  // A send by hand replaces the pending automatic one. When the timer itself calls, the pointer is
  // already null, so a running timer is not disposed.
  if (retryTimer != nullptr) {
    retryTimer->Dispose();
    retryTimer = nullptr;
  }
  const auto backend = BattlePorts::Get().Backend;
  ++attempts;
  if (backend == nullptr) {
    OnFailed("no backend");
    return;
  }
  // Set before the call, because a backend that answers at once clears the flag inside
  // CompleteLevel; setting it afterwards would leave it stuck at true.
  inFlight = true;
  // The backend holds the request until it answers, so the answer always finds it.
  auto self = shared_from_this();
  backend->CompleteLevel(
      levelId, rating, gameMode, achievements,
      [self](std::vector<GameLevelReward> rewards) {
        self->inFlight = false;
        self->saved = true;
        // Finds an entry only if Detach ran first. The captured self keeps the object alive once
        // the list lets go of it.
        std::erase(UnsavedList(), self);
        engine::Debug::Log("Level " + std::to_string(self->levelId) + " completed with " +
                           Common::EnumName(self->rating));
        if (self->onSaved) {
          const auto saved = std::move(self->onSaved);
          self->onSaved = nullptr;
          saved();
        }
        if (self->onRewards) {
          const OnRewards callback = self->onRewards;
          callback(std::move(rewards));
        }
      },
      [self](const std::string& error) {
        // Cleared first, since a Send reached from OnFailed would otherwise return at its inFlight
        // check.
        self->inFlight = false;
        self->OnFailed(error);
      });
}

void LevelCompletion::OnFailed(const std::string& error) {
  engine::Debug::LogError("Level " + std::to_string(levelId) + " completion failed (attempt " +
                          std::to_string(attempts) + "): " + error);
  if (detached) {
    return;
  }
  AskToRetry();
}

void LevelCompletion::AskToRetry() {
  const auto dialogs = ContainerManager::Find<DialogManager>();
  if (dialogs == nullptr) {
    engine::Debug::LogWarning("The level result is still being saved; no dialog manager to tell the player, retrying "
                              "by itself");
    ScheduleRetry();
    return;
  }
  // The button callbacks do not keep the completion alive. After Detach the retry button can still
  // send, while the later button does nothing because ScheduleRetry checks detached.
  std::weak_ptr<LevelCompletion> weak = weak_from_this();
  const auto* popup = dialogs->OpenWarningPopupView(
      LocalizationManager::GetLocalizedString(TITLE_KEY), LocalizationManager::GetLocalizedString(MESSAGE_KEY),
      LocalizationManager::GetLocalizedString(RETRY_KEY), LocalizationManager::GetLocalizedString(LATER_KEY), false,
      true,
      [weak] {
        if (auto self = weak.lock()) {
          self->Send();
        }
      },
      [weak] {
        if (auto self = weak.lock()) {
          self->ScheduleRetry();
        }
      });
  if (popup == nullptr) {
    engine::Debug::LogWarning(
        "The level result is still being saved; its popup could not be opened, retrying by itself");
    ScheduleRetry();
  }
}

void LevelCompletion::ScheduleRetry() {
  if (saved || detached) {
    return;
  }
  // With no dialog manager, the first attempt and five timed ones may fail; the sixth failure then
  // finds the counter at 5 and sets no timer. Retries chosen in the dialog do not count.
  if (automaticRetries >= MAX_AUTOMATIC_RETRIES) {
    engine::Debug::LogWarning("Level " + std::to_string(levelId) +
                              " result is kept unsaved until the player retries or the next battle starts");
    return;
  }
  ++automaticRetries;
  if (retryTimer != nullptr) {
    retryTimer->Dispose();
  }
  std::weak_ptr<LevelCompletion> weak = weak_from_this();
  retryTimer = platform::rx::MainThreadScheduler::Schedule(
      RETRY_DELAY,
      [weak] {
        if (auto self = weak.lock()) {
          self->retryTimer = nullptr;
          self->Send();
        }
      },
      platform::rx::TimeKind::Realtime);
}

void LevelCompletion::Detach() {
  // A second call would put the object in the list twice.
  if (detached) {
    return;
  }
  detached = true;
  if (retryTimer != nullptr) {
    retryTimer->Dispose();
    retryTimer = nullptr;
  }
  // Also a request still on its way: should it fail, the next battle sends it again.
  if (!saved) {
    UnsavedList().push_back(shared_from_this());
  }
}

const std::vector<std::shared_ptr<LevelCompletion>>& LevelCompletion::Unsaved() { return UnsavedList(); }

void LevelCompletion::RetryUnsaved() {
  // Loops over a copy, because an answer that arrives during Send erases from the real list and
  // would invalidate the iterators.
  const auto pending = UnsavedList();
  for (const auto& completion : pending) {
    if (completion != nullptr && !completion->saved) {
      completion->automaticRetries = 0;
      completion->Send();
    }
  }
}

} // namespace Marivel
