/*
 * Shows one quest with its progress and carries a reward claim through to the reply. Show looks up
 * the quest's progress record; if there is none, the view listens for new records until a matching
 * one arrives. Once it has a record, Update polls the report count and redraws on a change. A
 * claim raises the claiming flag and opens a click-preventing popup, and both success and refusal
 * undo these. The listener and the popup must not outlive the view, so OnDestroy clears them.
 */
#include "menus/quests/QuestView.h"

#include "engine/core/GameObject.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/popups/ClickPreventerPopup.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "hud/tutorial/TutorialManager.h"
#include "progression/quests/QuestsManager.h"

#include <algorithm>

namespace Marivel::GUI {

using Common::Container::ContainerManager;

namespace {
// Commits only when CompleteTutorial returns true, so an id it turns down causes no commit.
// Without a TutorialManager nothing happens.
void CompleteAndCommit(int id) {
  if (const auto tutorials = ContainerManager::Find<Marivel::Tutorial::TutorialManager>();
      tutorials != nullptr && tutorials->CompleteTutorial(id)) {
    tutorials->CommitTutorials();
  }
}
} // namespace

void QuestView::SetWidgets(const Widgets& value) {
  questOffIconImage = value.questOffIconImage;
  questIconImage = value.questIconImage;
  getButtonActiveObject = value.getButtonActiveObject;
  getButtonNonActiveObject = value.getButtonNonActiveObject;
  questCompletedBackground = value.questCompletedBackground;
  nameText = value.nameText;
  descriptionText = value.descriptionText;
  getRewardButton = value.getRewardButton;
  stageInfoRewardView = value.stageInfoRewardView;
  questProgressSlider = value.questProgressSlider;
  questProgressText = value.questProgressText;
}

void QuestView::Show(const std::shared_ptr<QuestModel>& quest) {
  BaseTargetViewer::Show(quest);
  // A view can be shown again for another quest, so the listener and record of the previous one go
  // first. RefreshProgressData leaves questProgress untouched when there is no QuestsManager, and
  // the old quest's progress would otherwise stay on screen.
  StopWaitingForProgress();
  questProgress.reset();
  watchedReports = -1;
  RefreshProgressData();
  RefreshView();
  if (engine::Button* button = getRewardButton.Get()) {
    // Without this, each further Show would add another listener and one click would run
    // OnGetRewardClicked several times. It also drops listeners that others put on this button.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([this] { OnGetRewardClicked(); });
  }
  if (quest != nullptr) {
    gameObject()->SetName("QuestView" + std::to_string(quest->Id));
  }
}

void QuestView::Hide() {
  StopWaitingForProgress();
  BaseTargetViewer::Hide();
}

bool QuestView::IsDone() const { return questProgress != nullptr && questProgress->Done; }

// Ends with either a record to poll or a listener waiting for one. If the target or the manager is
// missing it does neither.
void QuestView::RefreshProgressData() {
  const auto quests = ContainerManager::Find<QuestsManager>();
  if (target == nullptr || quests == nullptr) {
    return;
  }
  questProgress = quests->RequestQuestProgressData(target->QuestId);
  if (questProgress != nullptr) {
    watchedReports = questProgress->ReportsCount;
    return;
  }
  // No progress yet: wait until the first report of this quest makes it.
  const auto& data = quests->GetQuestsProgressData();
  // An id of 0 means no listener, so repeated calls while waiting do not register a second one.
  if (data != nullptr && newProgressListener == 0) {
    newProgressListener =
        data->OnNewQuestProgressAddedEvent.Add([this](const std::shared_ptr<QuestProgressData>& record) {
          // Records of other quests are ignored and the wait goes on.
          if (record != nullptr && target != nullptr && record->QuestId == target->QuestId) {
            StopWaitingForProgress();
            RefreshProgressData();
            RefreshView();
          }
        });
  }
}

// The id is cleared even if the manager or its data is already gone, so a later
// RefreshProgressData can register again.
void QuestView::StopWaitingForProgress() {
  if (newProgressListener == 0) {
    return;
  }
  if (const auto quests = ContainerManager::Find<QuestsManager>();
      quests != nullptr && quests->GetQuestsProgressData() != nullptr) {
    quests->GetQuestsProgressData()->OnNewQuestProgressAddedEvent.Remove(newProgressListener);
  }
  newProgressListener = 0;
}

void QuestView::Update() {
  // The record is shared and its count can change without a call to this view. If 2 was drawn and
  // the count is now 3, 3 is remembered and the view redraws once.
  if (questProgress != nullptr && questProgress->ReportsCount != watchedReports) {
    watchedReports = questProgress->ReportsCount;
    RefreshView();
  }
}

// Each widget is optional and skipped when absent. The off icon and the inactive button object
// show until the quest is done, then their counterparts replace them.
void QuestView::RefreshView() {
  if (target == nullptr) {
    return;
  }
  using Localization::LocalizationManager;
  if (nameText) {
    nameText->SetText(LocalizationManager::GetLocalizedString(target->DisplayName));
  }
  if (descriptionText) {
    descriptionText->SetText(LocalizationManager::GetLocalizedString(target->Description));
  }
  if (stageInfoRewardView) {
    std::vector<RewardData> rewards;
    for (const auto& reward : target->Rewards) {
      rewards.push_back(reward.ToRewardData());
    }
    stageInfoRewardView->Show(rewards);
  }
  const bool done = IsDone();
  if (done && questIconImage) {
    questIconImage->SetSprite(target->IconAddressable);
  }
  const auto show = [](engine::GameObject* object, bool on) {
    if (object != nullptr) {
      object->SetActive(on);
    }
  };
  show(questCompletedBackground.Get(), done);
  show(questOffIconImage ? questOffIconImage->gameObject() : nullptr, !done);
  show(questIconImage ? questIconImage->gameObject() : nullptr, done);
  show(getButtonActiveObject.Get(), done);
  show(getButtonNonActiveObject.Get(), !done);
  if (getRewardButton) {
    // Checking claiming as well keeps a redraw during a pending claim from enabling the button
    // again.
    getRewardButton->SetInteractable(done && !claiming);
  }
  const int reports = questProgress != nullptr ? questProgress->ReportsCount : 0;
  // Before the first record exists the goal comes from the quest itself, so a goal of 5 reads
  // "0/5".
  const int goal = questProgress != nullptr ? questProgress->GoalReports : target->GoalReports;
  if (questProgressSlider) {
    // 3 of 5 gives 0.6. 7 of 5 is held at 1.0 while the text still reads "7/5", and a goal of 0
    // gives 0.0 instead of a division by zero.
    questProgressSlider->SetValueWithoutNotify(
        goal > 0 ? std::clamp(static_cast<float>(reports) / static_cast<float>(goal), 0.0f, 1.0f) : 0.0f);
  }
  if (questProgressText) {
    questProgressText->SetText(std::to_string(reports) + "/" + std::to_string(goal));
  }
}

// Relies on RefreshView to keep the button off until the quest is done. A click during a pending
// claim sends nothing more, but still plays the sound.
void QuestView::OnGetRewardClicked() {
  const auto quests = ContainerManager::Find<QuestsManager>();
  // Kept as a copy because target may change before the reply; the event must name the quest that
  // was claimed.
  const auto quest = target;
  if (quest != nullptr && quests != nullptr && !claiming) {
    claiming = true;
    if (const auto dialogs = ContainerManager::Find<DialogManager>()) {
      clickPreventerPopup = dialogs->OpenClickPreventerPopup();
    }
    // The reply may come after the view is destroyed, so the callbacks hold a Ref and check it
    // instead of capturing this.
    engine::Ref<QuestView> self(this);
    quests->CompleteQuests(
        {quest->Id},
        [self, quest] {
          QuestView* view = self.Get();
          if (view == nullptr) {
            return;
          }
          view->claiming = false;
          CompleteAndCommit(35);
          CompleteAndCommit(135);
          view->OnGetRewardClickedEvent.Invoke(quest);
          view->CloseBlocker();
          view->gameObject()->SetActive(false);
        },
        [self] {
          // Refused: the quest is claimable again and the screen is the player's again.
          if (QuestView* view = self.Get()) {
            view->claiming = false;
            view->CloseBlocker();
            view->RefreshView();
          }
        });
  }
  Common::EventsSystem::EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(SoundsPlayerEvents::SoundEffectPlay,
                                                                                std::string("Click01"));
}

// The popup may already be closed or gone; the ref is dropped in either case.
void QuestView::CloseBlocker() {
  if (ClickPreventerPopup* blocker = clickPreventerPopup.Get(); blocker != nullptr && !blocker->IsClosed()) {
    blocker->Close();
  }
  clickPreventerPopup = nullptr;
}

void QuestView::OnDestroy() {
  if (getRewardButton) {
    getRewardButton->OnClick().RemoveAllListeners();
  }
  StopWaitingForProgress();
  // A claim still pending finds no view when its reply comes, so the popup has to be closed here
  // or it would stay open.
  CloseBlocker();
  BaseTargetViewer::OnDestroy();
}

} // namespace Marivel::GUI
