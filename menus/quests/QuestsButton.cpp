/*
 * Keeps a counter of claimable quests up to date and opens the quests window on a click. Awake
 * subscribes to the quest-rewarded event and to the button, then counts once so the indicator
 * starts out right. OnDestroy takes back both subscriptions, whose callbacks capture this.
 */
#include "menus/quests/QuestsButton.h"

#include "engine/core/GameObject.h"
#include "foundation/analytics/GameEvents.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "hud/tutorial/TutorialManager.h"
#include "menus/quests/QuestsWindowPopup.h"
#include "progression/quests/QuestsManager.h"

namespace Marivel::GUI {

using Common::Container::ContainerManager;
using Common::EventsSystem::EventHolder;

void QuestsButton::Awake() {
  // Kept in a field because OnDestroy must pass the same callback to RemoveListener.
  questRewardedListener =
      Common::EventsSystem::Callback<std::string>([this](const std::string& id) { UpdateIndicator(id); });
  EventHolder<GameEvents>::Dispatcher().AddListener(GameEvents::QuestRewarded, questRewardedListener);
  if (questsButton) {
    buttonListener = questsButton->OnClick().AddListener([this] { OnClicked(); });
  }
  UpdateIndicator();
}

void QuestsButton::OnDestroy() {
  EventHolder<GameEvents>::Dispatcher().RemoveListener(GameEvents::QuestRewarded, questRewardedListener);
  if (questsButton && buttonListener != 0) {
    questsButton->OnClick().RemoveListener(buttonListener);
  }
}

// The id is ignored and the count is made afresh each time. Quests without a progress record do
// not count. With two claimable quests the text is "2" and the indicator shows; with none it is
// hidden. If a manager is missing, the indicator stays as it was.
void QuestsButton::UpdateIndicator(const std::string&) {
  const auto quests = ContainerManager::Find<QuestsManager>();
  if (!ContainerManager::Contains<Application::ApplicationManager>() || quests == nullptr) {
    return;
  }
  int count = 0;
  for (const auto& quest : quests->RequestActiveQuests()) {
    const auto progress = quest != nullptr ? quests->RequestQuestProgressData(quest->QuestId) : nullptr;
    if (progress != nullptr && progress->IsDoneAndNotRewarded()) {
      ++count;
    }
  }
  if (indicatorValueText) {
    indicatorValueText->SetText(std::to_string(count));
  }
  if (buttonIndicator) {
    buttonIndicator->SetActive(count > 0);
  }
}

void QuestsButton::OnClicked() {
  if (const auto tutorials = ContainerManager::Find<Marivel::Tutorial::TutorialManager>()) {
    for (int id : {33, 133}) {
      tutorials->CompleteTutorial(id);
    }
  }
  const auto dialogs = ContainerManager::Find<DialogManager>();
  if (ContainerManager::Contains<QuestsManager>() && dialogs != nullptr) {
    // The event is raised only if a popup really opened, while the sound below plays either way.
    if (dialogs->OpenQuestsWindowPopup<QuestsWindowPopup>(QuestsWindowPopup::ActiveQuests()) != nullptr) {
      OnButtonClickedEvent.Invoke();
    }
  }
  EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(SoundsPlayerEvents::SoundEffectPlay,
                                                          std::string("Enter_Sound"));
}

} // namespace Marivel::GUI
