/*
 * Drives the tutorial from segment to segment. InitEventTutorialData builds the dialog data,
 * OnIntroFinished opens the first dialog, and its OK action starts dispatching the segment's
 * events. Rated passes then arrive in HandleEventTutorialEvent until the goal is met and
 * CompleteSegment moves on to the next dialog, the mix or the end; OnLastEvent repeats a segment
 * that ran out of events too early. The segment index, progress and goal are shared by all these
 * steps, and callbacks handed to others check a life token before they touch the object.
 */
#include "battle/tutorial/TutorialBattle.h"

#include "battle/manager/BattleManager.h"
#include "battle/manager/LevelCompletion.h"
#include "battle/services/BattlePorts.h"
#include "battle/services/IBattleUIManager.h"
#include "battle/tutorial/TutorialLevelsDatabase.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/analytics/AnnouncementOfferAnalyticsEvent.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/common/EnumNames.h"
#include "foundation/music/AudioPlayer.h"
#include "progression/account/PlayerAccount.h"
#include "progression/chapters/LevelsDatabase.h"

#include <algorithm>

namespace Marivel {
namespace {

bool IsGoodOrBetter(EventRating rating) {
  return rating == EventRating::Good || rating == EventRating::Great || rating == EventRating::Perfect;
}

engine::Transform* TransformOf(engine::GameObject* object) { return object != nullptr ? object->transform() : nullptr; }

} // namespace

// Needs the owner's stage info to be set already. A stage that is not itself a tutorial level is
// looked up by its id in the tutorial database; if that fails too, level stays null and the later
// lookups treat every segment as having no entry.
TutorialBattle::TutorialBattle(BattleManager& owner_) : owner(owner_) {
  level = std::dynamic_pointer_cast<const TutorialGameLevel>(owner.StageInfo());
  if (level == nullptr) {
    level = TutorialLevelsDatabase::GetLevelById(owner.StageInfo()->Id);
  }
  if (level == nullptr) {
    engine::Debug::LogWarning("TutorialBattle: level " + std::to_string(owner.StageInfo()->Id) +
                              " is no tutorial level; no segment has a goal");
  }
}

TutorialBattle::~TutorialBattle() { Dispose(); }

EventTypes TutorialBattle::GetCurrentTutorialEventType() const {
  // The segment index doubles as the EventTypes value, so segment order follows the enum. The cap
  // makes an index past Break still read as the mix.
  return static_cast<EventTypes>(std::min(currentTutorialBrake, static_cast<int>(EventTypes::Break)));
}

void TutorialBattle::UpdateMaxTutorialProgress() {
  const EventTutorialData* entry = level != nullptr ? level->FindEntry(GetCurrentTutorialEventType()) : nullptr;
  // A goal of -1 means that progress can't complete the segment. CompleteSegment refreshes the
  // goal for each segment it enters; the goal of segment 0 stays at the initial -1 until this is
  // called from outside the class.
  maxTutorialProgress = entry != nullptr ? entry->NonMissCount : -1;
}

const EventTutorialDialogData* TutorialBattle::GetEventTutorialData(EventTypes type) const {
  const auto found = eventTutorialDatas.find(type);
  // The pointer leads into the map and is valid only until InitEventTutorialData rebuilds it.
  return found != eventTutorialDatas.end() ? &found->second : nullptr;
}

void TutorialBattle::DispatchSegment(float timeOffset) {
  owner.eventsDispatcher->StartDispatchingAfterBreak(currentTutorialBrake, timeOffset, nullptr);
}

void TutorialBattle::InitEventTutorialData() {
  eventTutorialDatas.clear();
  IBattleUIManager* ui = owner.battleUIManager.get();
  if (ui == nullptr) {
    // With no UI the map stays empty, and OpenTutorialDialog then takes its path without a dialog.
    return;
  }
  // The OK actions are copied into the dialog data and can outlive this object, so each one asks
  // the watcher before using `this`.
  const auto watch = life.Watcher();
  auto firstAction = [this, watch] {
    if (watch.Alive()) {
      DispatchSegment(FIRST_SEGMENT_OFFSET);
    }
  };
  auto otherAction = [this, watch] {
    if (watch.Alive()) {
      DispatchSegment(SEGMENT_OFFSET);
    }
  };
  engine::Transform* container = ui->EventTutorialEventViewsContainer();
  const QTEType qteType = owner.StageInfo()->QTEType;
  // The tutorial slot row is shown with each dialog and put away when it closes.
  auto* row = dynamic_cast<engine::Component*>(ui->GetTutorialQTESlots());
  engine::GameObject* additionalUI = row != nullptr ? row->gameObject() : nullptr;
  for (int i = static_cast<int>(EventTypes::Tap); i <= static_cast<int>(EventTypes::Showtime); ++i) {
    const auto type = static_cast<EventTypes>(i);
    IEventView* view = ui->SpawnEventView(type, qteType, container);
    if (view == nullptr) {
      continue;
    }
    // The spawned view takes over its container's layer, children included.
    if (container != nullptr) {
      BattleManager::SetLayerRecursively(ui->EventViewObject(view), container->gameObject()->GetLayer());
    }
    const EventTutorialData* entry = level != nullptr ? level->FindEntry(type) : nullptr;
    // An event type without a message gets no dialog data, which later makes CompleteSegment skip
    // its segment. The view has been spawned by then all the same.
    if (entry == nullptr || entry->TutorialMessage.empty()) {
      continue;
    }
    EventTutorialDialogData data;
    data.Text = entry->TutorialMessage;
    data.Camera = ui->EventTutorialUICamera();
    data.EventType = type;
    data.EventView = view;
    data.AdditionalUI = additionalUI;
    // Only the Tap dialog, which opens the tutorial, starts its segment with the 2.0 offset; the
    // others use 3.0.
    data.OkAction = type == EventTypes::Tap ? std::function<void()>(firstAction) : std::function<void()>(otherAction);
    eventTutorialDatas[type] = std::move(data);
  }
}

void TutorialBattle::OnIntroFinished() {
  if (!owner.players.empty() && owner.players.front().Controller != nullptr) {
    owner.players.front().Controller->ContinuePlaying();
  }
  if (eventTutorialDatas.empty()) {
    // Nothing would ever start the first segment: it starts without its dialog.
    engine::Debug::LogWarning("TutorialBattle: the tutorial level has no dialog data; segment 0 starts at once");
  }
  // Runs in both cases: with an empty map it finds no data and dispatches segment 0 itself.
  OpenTutorialDialog();
}

void TutorialBattle::OpenTutorialDialog() {
  IBattleUIManager* ui = owner.battleUIManager.get();
  if (ui != nullptr) {
    if (IQTETaskView* task = ui->QTETaskView()) {
      task->Hide();
    }
    if (ITutorialInstructionView* instruction = ui->TutorialInstructionView()) {
      instruction->Hide();
    }
  }
  const EventTutorialDialogData* data = GetEventTutorialData(GetCurrentTutorialEventType());
  if (data == nullptr) {
    engine::Debug::LogWarning("TutorialBattle: no dialog data for segment " + std::to_string(currentTutorialBrake) +
                              "; it is dispatched at once");
    DispatchSegment(SEGMENT_OFFSET);
    // The close step runs although no dialog was open, because it is what brings back the slots
    // and shows the task and its progress.
    OnTutorialDialogClosed();
    return;
  }
  // Connections to an earlier dialog are dropped before the new one replaces it, so a late close
  // of the old dialog can't be taken for this one's.
  CloseDialogSubscriptions();
  tutorialDialog = BattlePorts::TutorialsOrNone().OpenEventTutorialDialog(*data);
  // Taken before the null check, so the analytics event has a start time even when the dialog
  // fails to open and the close step follows at once.
  tutorialDialogStartTime = std::chrono::system_clock::now();
  if (tutorialDialog == nullptr) {
    // Without the dialog the segment still has to be danced: as if OK was pressed at once.
    engine::Debug::LogWarning("TutorialBattle: the event-tutorial dialog could not be opened; the segment starts");
    if (data->OkAction) {
      data->OkAction();
    }
    OnTutorialDialogClosed();
    return;
  }
  const auto watch = life.Watcher();
  dialogConnections.Add(
      tutorialDialog->OnEventDemonstratedEvent.Connect([this, watch](EventModelPtr e, IEventView* view) {
        if (watch.Alive()) {
          OnEventDemonstrated(e, view);
        }
      }));
  dialogConnections.Add(tutorialDialog->OnClosedEvent.Connect([this, watch] {
    if (watch.Alive()) {
      OnTutorialDialogClosed();
    }
  }));
  if (ui != nullptr) {
    // The slots stay hidden while the dialog is up; OnTutorialDialogClosed shows them again.
    ui->HideQTESlots();
  }
}

// Picks the pointer animation that matches the stage's QTE type and the demonstrated event. The
// delay grows with the event's life time: for a life time of 1.0 it is 1.6 in Waterfall, 1.325 in
// Reflect and 1.5 in Bubble. Combinations without a branch, such as Double in Waterfall, play
// nothing.
void TutorialBattle::OnEventDemonstrated(const EventModelPtr& eventModel, IEventView* eventView) {
  IBattleUIManager* ui = owner.battleUIManager.get();
  IQTETutorialPointer* pointer = ui != nullptr ? ui->QTETutorialPointer() : nullptr;
  if (pointer == nullptr || eventModel == nullptr) {
    return;
  }
  engine::Transform* marker = TransformOf(ui->EventViewObject(eventView));
  const float lifeTime = eventModel->LifeTime();
  constexpr float move = 0.1f;
  const EventTypes type = eventModel->EventType();
  switch (owner.StageInfo()->QTEType) {
  case QTEType::Waterfall: {
    IQTESlotsView* slots = ui->GetTutorialQTESlots();
    if (slots == nullptr) {
      return;
    }
    engine::Transform* slot = slots->GetTargetSlot(eventModel->FirstTargetSlotIndex());
    const float delay = lifeTime + 0.7f - 0.1f;
    if (type == EventTypes::Tap) {
      pointer->PlayWaterfallTapAnimation(slot, delay, move);
    } else if (type == EventTypes::Hold) {
      pointer->PlayWaterfallHoldAnimation(slot, delay, lifeTime, move);
    } else if (type == EventTypes::Swipe) {
      pointer->PlayWaterfallSwipeAnimation(slot, marker, delay);
    }
    return;
  }
  case QTEType::Reflect: {
    IQTESlotsView* slots = ui->GetTutorialQTESlots();
    if (slots == nullptr) {
      return;
    }
    engine::Transform* slot = slots->GetTargetSlot(0);
    const float delay = lifeTime + 0.35f - 0.025f;
    if (type == EventTypes::Tap) {
      pointer->PlayReflectTapAnimation(slot, marker, delay, move);
    } else if (type == EventTypes::Hold) {
      pointer->PlayReflectHoldAnimation(slot, marker, delay, lifeTime, move);
    } else if (type == EventTypes::Double) {
      pointer->PlayReflectDoubleAnimation(slot, slot, marker, marker, 0.0f, delay, move);
    } else if (type == EventTypes::Swipe) {
      // Reflect swipes reuse the Waterfall animation and aim at the event's own target slot, where
      // the other Reflect gestures use slot 0.
      pointer->PlayWaterfallSwipeAnimation(slots->GetTargetSlot(eventModel->FirstTargetSlotIndex()), marker, delay);
    }
    return;
  }
  case QTEType::Bubble: {
    const float delay = lifeTime + 0.7f - 0.2f;
    if (type == EventTypes::Tap) {
      pointer->PlayBubbleTapAnimation(marker, delay, move);
    } else if (type == EventTypes::Hold) {
      pointer->PlayBubbleHoldAnimation(marker, delay, eventModel->GoalTime(), move);
    } else if (type == EventTypes::Double) {
      pointer->PlayBubbleDoubleAnimation(marker, marker, delay, move);
    } else if (type == EventTypes::Swipe) {
      pointer->PlayBubbleSwipeAnimation(marker, marker, lifeTime);
    }
    return;
  }
  case QTEType::Beat: return;
  }
}

void TutorialBattle::CloseDialogSubscriptions() { dialogConnections.DisconnectAll(); }

void TutorialBattle::OnTutorialDialogClosed() {
  IBattleUIManager* ui = owner.battleUIManager.get();
  const bool wasOpen = tutorialDialog != nullptr;
  if (wasOpen) {
    // Disconnecting comes before the pointer is released, so this dialog can't report its closing
    // a second time.
    CloseDialogSubscriptions();
    tutorialDialog = nullptr;
  }
  if (ui != nullptr) {
    ui->ShowQTESlots();
    if (IQTETaskView* task = ui->QTETaskView()) {
      task->Show(currentTutorialProgress, maxTutorialProgress);
    }
  }
  const EventTypes type = GetCurrentTutorialEventType();
  const EventTutorialDialogData* data = GetEventTutorialData(type);
  if (ui != nullptr && data != nullptr) {
    if (ITutorialInstructionView* instruction = ui->TutorialInstructionView()) {
      instruction->Show(owner.StageInfo()->QTEType, data->EventType, data->Text);
    }
  }
  Analytics::AnnouncementOfferAnalyticsEvent(
      Common::EnumName(owner.StageInfo()->QTEType) + " " + Common::EnumName(type) + " event tutorial",
      tutorialDialogStartTime, std::chrono::system_clock::now(), Analytics::AnnouncementEndType::GotIt)
      .Send();
}

// Misses and Bads leave the progress as it is; they don't set it back. With a goal of 3, the first
// two passes rated Good or better redraw the task view and the third completes the segment.
void TutorialBattle::HandleEventTutorialEvent(EventRating rating) {
  if (!owner.IsTutorialMode()) {
    return;
  }
  if (IsGoodOrBetter(rating)) {
    ++currentTutorialProgress;
    if (currentTutorialProgress < maxTutorialProgress) {
      if (IQTETaskView* task = owner.battleUIManager != nullptr ? owner.battleUIManager->QTETaskView() : nullptr) {
        task->Show(currentTutorialProgress, maxTutorialProgress);
      }
    }
  }
  // A goal below 1 is never met here, however many passes succeed; OnLastEvent ends such a segment
  // instead.
  if (maxTutorialProgress < 1 || currentTutorialProgress < maxTutorialProgress) {
    return;
  }
  CompleteSegment(rating);
}

// Each turn of the loop closes one segment and enters the next. It returns at the end of the
// tutorial, at the mix or at a segment with a dialog, so a run of segments without dialogs is
// passed over in a single call.
void TutorialBattle::CompleteSegment(EventRating rating) {
  for (;;) {
    owner.rules->Dispose();
    if (currentTutorialBrake + 1 >= BattleManager::MAX_TUTORIAL_BRAKE_INDEX) {
      // The owner leaves the dispatcher before it is stopped and is then told directly that the
      // work is finished.
      owner.UnsubscribeFromDispatcher();
      owner.eventsDispatcher->StopDispatching();
      owner.OnEventDispatcherFinishWork();
      return;
    }
    ++currentTutorialBrake;
    currentTutorialProgress = 0;
    // Must follow the index change, since the goal is looked up by the current segment.
    UpdateMaxTutorialProgress();
    owner.eventsDispatcher->StopDispatching();
    if (currentTutorialBrake == static_cast<int>(EventTypes::Break)) {
      StartMixSegment();
      return;
    }
    if (GetEventTutorialData(GetCurrentTutorialEventType()) != nullptr) {
      OpenTutorialDialog();
      return;
    }
    // No dialog for this segment: it counts as done at once, with the same result.
    currentTutorialProgress = SKIP_PROGRESS;
    // Nothing in the loop tests these two values; going round again is what ends the segment. The
    // next turn overwrites them unless the tutorial ends there, in which case Progress() and
    // Goal() keep 999 (1000 after a Good or better) and 888.
    maxTutorialProgress = SKIP_GOAL;
    if (IsGoodOrBetter(rating)) {
      ++currentTutorialProgress;
    }
  }
}

void TutorialBattle::StartMixSegment() {
  const EventTutorialData* mix = level != nullptr ? level->FindEntry(EventTypes::Break) : nullptr;
  if (mix == nullptr) {
    // Without its entry the mix has no goal; it is danced once and the dispatcher's end ends it.
    engine::Debug::LogWarning(
        "TutorialBattle: the tutorial level has no mix entry; the mix is danced without its message");
    owner.eventsDispatcher->StartDispatchingAfterBreak(static_cast<int>(EventTypes::Break), MIX_OFFSET, nullptr);
    return;
  }
  IBattleUIManager* ui = owner.battleUIManager.get();
  if (const auto music = owner.MusicPlayer()) {
    music->Pause(BattleManager::MUSIC_FADE_OUT);
  }
  if (ui != nullptr) {
    if (ITutorialInstructionView* instruction = ui->TutorialInstructionView()) {
      instruction->Hide();
    }
  }
  const auto watch = life.Watcher();
  // Shared by both ways into the mix: the message runs it on closing, and without a message it is
  // called directly. Either way the paused music is stopped and played anew before the events are
  // dispatched.
  auto onClosed = [this, watch] {
    if (!watch.Alive()) {
      return;
    }
    if (const auto music = owner.MusicPlayer()) {
      music->Stop();
      music->Play();
    }
    owner.eventsDispatcher->StartDispatchingAfterBreak(static_cast<int>(EventTypes::Break), MIX_OFFSET, nullptr);
  };
  ITutorialMixMessageView* message = ui != nullptr ? ui->TutorialMixMessageView() : nullptr;
  if (ui != nullptr) {
    if (IQTETaskView* task = ui->QTETaskView()) {
      task->Hide();
    }
  }
  if (message == nullptr) {
    engine::Debug::LogWarning("TutorialBattle: the HUD has no mix message; the mix starts at once");
    onClosed();
    return;
  }
  message->Show(onClosed);
}

void TutorialBattle::OnLastEvent() {
  // The mix is not repeated, so running out of events there is left alone.
  if (!owner.IsTutorialMode() || currentTutorialBrake >= static_cast<int>(EventTypes::Break)) {
    return;
  }
  if (maxTutorialProgress < 1) {
    // A segment without a goal could never complete: once its events are over it counts as done.
    engine::Debug::LogWarning("TutorialBattle: segment " + std::to_string(currentTutorialBrake) +
                              " has no goal; it ends with its events");
    // Miss keeps the segments skipped after this one from being credited with an extra pass.
    CompleteSegment(EventRating::Miss);
    return;
  }
  // Progress is kept across repeats: with a goal of 5 and 3 good passes in the first run, the
  // repeat needs only 2 more.
  owner.eventsDispatcher->StopDispatching();
  DispatchSegment(REPEAT_OFFSET);
}

// The result is sent for the level the player had selected, not for the tutorial level that was
// danced, but with the letter earned in the tutorial.
void TutorialBattle::FinishTutorialModeLevel() {
  const auto& app = owner.applicationManager;
  const int chosenId = app != nullptr ? app->SelectedStageId : -1;
  const auto chosen = LevelsDatabase::GetLevelById(chosenId);
  const RatingLetters letter = owner.LocalLetter();
  if (chosen == nullptr) {
    engine::Debug::LogError("TutorialBattle: the chosen level " + std::to_string(chosenId) +
                            " is unknown; nothing is completed on the backend");
    // The owner still gets its rewards call, with an empty list, when there is nothing to send.
    owner.OnRewardsReceived({});
    return;
  }
  const QTEType qteType = owner.StageInfo()->QTEType;
  const auto watch = life.Watcher();
  auto completion = std::make_shared<LevelCompletion>(
      chosen->Id, letter, owner.CurrentGameMode(), std::vector<int>{},
      [this, watch, chosen, letter](std::vector<GameLevelReward> rewards) {
        // OnLevelCompleted runs even if this object is gone, as it works on captured values alone.
        // Only the inner callback reaches the owner, so only that one checks the watcher.
        BattleManager::OnLevelCompleted(rewards, *chosen, letter, [this, watch](std::vector<GameLevelReward> dropped) {
          if (watch.Alive()) {
            owner.OnRewardsReceived(std::move(dropped));
          }
        });
      });
  // The family counts as learnt once the backend has the result, also after the battle ended.
  std::weak_ptr<PlayerAccount> account = owner.Player();
  // The weak pointer keeps a pending request from prolonging the account's life, and the index
  // check skips a QTE type that has no entry in the list.
  completion->SetOnSaved([account, qteType] {
    const auto player = account.lock();
    const auto index = static_cast<std::size_t>(qteType);
    if (player != nullptr && index < player->TutorialModeFinished.size()) {
      player->TutorialModeFinished[index] = true;
    }
  });
  // Stored before Send, so the owner already holds the completion if an answer arrives during the
  // call.
  owner.levelCompletion = completion;
  completion->Send();
}

// Also called by the destructor, so it may run twice. Once the token is invalidated, callbacks
// still held elsewhere return without touching this object.
void TutorialBattle::Dispose() {
  CloseDialogSubscriptions();
  tutorialDialog = nullptr;
  life.Invalidate();
}

} // namespace Marivel
