/*
 * Adds the single-player rules to BattleManager, from marking ability taps to the tutorials after
 * the results. When the event dispatcher is done, the dancers are stopped; FinishGame sends the
 * result through a LevelCompletion unless a tutorial is running, and the backend's answer returns
 * as rewards that pass through the base class. Closing the rewards popup leads to the score
 * screen, and CheckForLevelUp leads on to ShowLevelEndTutorial. The reward and level-up callbacks
 * can arrive after the battle is gone, so they check a watcher of lifetime before touching the
 * manager.
 */
#include "battle/manager/SinglePlayerBattleManager.h"

#include "battle/combo/ComboManager.h"
#include "battle/hp/DanceHPManager.h"
#include "battle/manager/AdditionalRewardsAchievements.h"
#include "battle/manager/LevelCompletion.h"
#include "battle/services/BattlePorts.h"
#include "battle/services/IBattleUIManager.h"
#include "battle/showtime/ShowtimeManager.h"
#include "battle/tutorial/TutorialBattle.h"
#include "engine/core/Debug.h"
#include "foundation/analytics/DanceEndedAnalyticsEvent.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/sound/SoundsPlayer.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "foundation/tables/RatingRecord.h"
#include "foundation/tables/TDB.h"
#include "progression/account/PlayerAccount.h"

namespace Marivel {

using Common::Container::ContainerManager;

SinglePlayerBattleManager::SinglePlayerBattleManager(std::shared_ptr<EventsDispatcher> eventsDispatcher_,
                                                     std::shared_ptr<const GameLevel> stageInfo_, Players players_,
                                                     engine::GameObject* environment_,
                                                     engine::GameObject* charactersParent_)
    : BattleManager(std::move(eventsDispatcher_), std::move(stageInfo_), std::move(players_), environment_,
                    charactersParent_) {
  if (danceHPManager != nullptr) {
    danceHPManager->SetEnabled(!IsTutorialMode());
  }
}

void SinglePlayerBattleManager::PostCharacterInitialized() { OnAllPlayersLoadedGameScene(); }

void SinglePlayerBattleManager::OnAllPlayersLoadedGameScene() {
  BattleManager::OnAllPlayersLoadedGameScene();
  if (battleUIManager != nullptr) {
    battleUIManager->ShowScoreProgress(battleStats);
  }
}

void SinglePlayerBattleManager::TrySetAsAbilityEvent(EventModelPtr& eventModel) {
  if (IsTutorialMode() || eventModel == nullptr) {
    return;
  }
  // Marks taps at index 10, 20, 30 and so on. Index 0 needs its own check because 0 % 10 is also
  // 0. If event 10 is not a tap, the mark is not passed on to the next tap.
  if (eventModel->EventType() == EventTypes::Tap && eventModel->Index() > 0 && eventModel->Index() % 10 == 0) {
    eventModel->SetAbility(true);
  }
}

// The controllers play on and show their effect even when no ShowtimeManager is found; only the
// progress depends on it. Progress grows by one step for the given model, with a lifetime of 0
// when there is no event.
void SinglePlayerBattleManager::OnEventCreatedDuringShowtime(CharacterModel& model, const EventModelPtr& eventModel) {
  for (const PlayerEntry& entry : GetPlayers()) {
    if (entry.Controller != nullptr) {
      entry.Controller->ContinuePlaying();
      entry.Controller->PlayShowtimeEffect();
    }
  }
  const auto showtime = ContainerManager::Find<ShowtimeManager>();
  if (showtime == nullptr) {
    return;
  }
  StopCharacterEffectsOnShowtimeEnd(*showtime);
  showtime->IncreaseProgress(model, 1, eventModel != nullptr ? eventModel->LifeTime() : 0.0f);
}

void SinglePlayerBattleManager::OnEventDispatcherFinishWork() {
  BattleManager::OnEventDispatcherFinishWork();
  // The end of the local event stream ends the dance for bots as well, so no further signal is
  // awaited.
  OnAllPlayersFinishedDancing();
}

void SinglePlayerBattleManager::OnAllPlayersFinishedDancing() {
  BattleManager::OnAllPlayersFinishedDancing();
  const auto showtime = ContainerManager::Find<ShowtimeManager>();
  for (const PlayerEntry& entry : GetPlayers()) {
    if (entry.Controller == nullptr) {
      continue;
    }
    entry.Controller->Stop();
    comboManager->ResetCombo(entry.Controller->Model());
    if (showtime != nullptr) {
      showtime->ResetProgress(entry.Controller->Model(), false);
    }
  }
}

void SinglePlayerBattleManager::FinishGame() {
  BattleManager::FinishGame();
  // The completion runs once per battle, whatever finishes the game again.
  if (levelCompletion != nullptr) {
    return;
  }
  if (tutorial != nullptr) {
    tutorial->FinishTutorialModeLevel();
  } else {
    FinishSinglePlayerLevel();
  }
}

// Missing stats do not stop the result from being sent: the achievements list just stays empty.
void SinglePlayerBattleManager::FinishSinglePlayerLevel() {
  const BattleStatsInfo* stats = LocalStats();
  const RatingLetters letter = LocalLetter();
  std::vector<int> achievements;
  if (stats != nullptr) {
    achievements = AdditionalRewardsAchievements(*stats, *StageInfo()).GetResult();
  }
  const auto watch = lifetime.Watcher();
  // Captured by value together with the letter, so a late answer uses what held when the level
  // ended and need not ask the manager.
  const auto level = StageInfo();
  levelCompletion = std::make_shared<LevelCompletion>(
      level->Id, letter, CurrentGameMode(), std::move(achievements),
      // The game events go out also when the battle has ended meanwhile; its own steps do not.
      [this, watch, level, letter](std::vector<GameLevelReward> rewards) {
        BattleManager::OnLevelCompleted(rewards, *level, letter, [this, watch](std::vector<GameLevelReward> dropped) {
          if (watch.Alive()) {
            // Copied before the vector is moved from in the next call, which would leave nothing
            // reliable to store.
            lastRewards = dropped;
            OnRewardsReceived(std::move(dropped));
          }
        });
      });
  // Comes after the member is set, so if an immediate answer leads back to FinishGame, the check
  // there already sees the completion and does not start a second one.
  levelCompletion->Send();
}

void SinglePlayerBattleManager::OnRewardsRefreshed(const std::vector<GameLevelReward>& rewards) {
  BattleManager::OnRewardsRefreshed(rewards);
  if (battleUIManager != nullptr) {
    battleUIManager->PlayPostMatchAnimations(LocalLetter());
  }
}

std::shared_ptr<IPostMatchRewardsPopup>
SinglePlayerBattleManager::OpenPostMatchPopup(const std::vector<GameLevelReward>& rewards) {
  using Data::TableDatabase::Records::RatingRecord;
  // The first row with the player's letter supplies one sprite for all cards. Without the table or
  // a matching row the cards are still built, one per reward.
  std::string backSprite;
  const RatingLetters letter = LocalLetter();
  if (const auto table = Quorin::TableDatabase::Core::TDB::RuntimeInstance().GetTable<RatingRecord>()) {
    for (const auto& row : table->Records()) {
      if (row != nullptr && row->RatingLetter() == letter) {
        backSprite = row->RatingSprite();
        break;
      }
    }
  }
  std::vector<CardRewardData> cards;
  cards.reserve(rewards.size());
  for (const GameLevelReward& reward : rewards) {
    cards.push_back(CardRewardData{backSprite, reward.ToRewardData(), std::string()});
  }
  return BattlePorts::MenusOrNone().OpenPostMatchRewardsPopup(cards);
}

void SinglePlayerBattleManager::OnPostMatchPopupClosed(const std::vector<GameLevelReward>& rewards) {
  BattleManager::OnPostMatchPopupClosed(rewards);
  // Relies on RatingLetters being declared from worst to best. A letter equal to LetterToPass
  // counts as a win.
  const bool lost = LocalLetter() < StageInfo()->LetterToPass;
  Common::EventsSystem::EventHolder<SoundsPlayerEvents>::Dispatcher().Broadcast(
      SoundsPlayerEvents::SoundEffectPlay,
      std::string(lost ? SoundsPlayer::LOSE_APPLAUSE : SoundsPlayer::WIN_APPLAUSE));
  IScoreScreenView* scoreScreen = battleUIManager != nullptr ? battleUIManager->ScoreScreenView() : nullptr;
  if (scoreScreen == nullptr) {
    // Nobody would report the end of the score screen's animations.
    engine::Debug::LogWarning("SinglePlayerBattleManager: the HUD has no score screen");
    CheckForLevelUp();
    return;
  }
  scoreScreen->Show(battleStats, rewards);
}

void SinglePlayerBattleManager::SendAnalyticEvent(Analytics::DanceEndType endType) {
  const BattleStatsInfo* stats = LocalStats();
  const auto& music = StageInfo()->StageMusicInfo;
  const std::string levelName =
      "Level " + StringExtensions::PadZero(StageInfo()->Id) + " " + music.Artist + " - " + music.Name;
  const auto account = Player();
  Analytics::DanceEndedAnalyticsEvent(
      StageInfo()->QTEType, LocalLetter(), stats != nullptr ? stats->TotalScore() : 0.0f, AbilityMarkerPresses(),
      stats != nullptr ? stats->PerfectCount : 0, stats != nullptr ? stats->GreatCount : 0,
      stats != nullptr ? stats->GoodCount : 0, stats != nullptr ? stats->BadsCount : 0,
      stats != nullptr ? stats->MissesCount : 0, stats != nullptr ? stats->MaxCombo : 0, levelName, retryCount,
      retrySpentCurrency, CurrentGameMode(), account != nullptr ? account->GetPowerOfCurrentCharacters() : 0, endType)
      .Send();
  // Reset only after the event has taken both values, so the next event reports just the retries
  // made since this one.
  retryCount = 0;
  retrySpentCurrency = 0;
}

void SinglePlayerBattleManager::CheckForLevelUp() {
  IBattleMenus& menus = BattlePorts::MenusOrNone();
  const auto account = Player();
  // Without an account the level counts as 0, so a last shown level of 0 or more goes straight to
  // the tutorial. With an account at level 5, a last shown level of 4 waits for the dialog, while
  // 5 does not.
  const int level = account != nullptr && account->ExperienceModel != nullptr ? account->ExperienceModel->Level : 0;
  if (menus.LevelUpDialogLastShowLevel() >= level) {
    ShowLevelEndTutorial();
    return;
  }
  const auto watch = lifetime.Watcher();
  const bool waiting = menus.OnLevelUpDialogHiddenOnce([this, watch] {
    if (watch.Alive()) {
      ShowLevelEndTutorial();
    }
  });
  // No callback will come in this case, so the tutorial has to be started here or the sequence
  // would stop.
  if (!waiting) {
    ShowLevelEndTutorial();
  }
}

void SinglePlayerBattleManager::ShowLevelEndTutorial() {
  if (IsDisposed()) {
    return;
  }
  ITutorialSteps* steps = Tutorials();
  if (steps == nullptr) {
    return;
  }
  if (Player() != nullptr && HasWon(Player()->PlayerId())) {
    ShowPositiveTutorials();
    return;
  }
  const int id = StepsLevelId();
  // After a loss, tutorial 22 is requested only on levels 0 and 1, and its completion is watched
  // only if it was really shown.
  if ((id == 0 || id == 1) && steps->ShowTutorial(22)) {
    WatchTutorialCompleted();
  }
}

// The requests do not wait for each other: level 2 asks for 137, 21 and 60 in that order, other
// levels for 21 and 60. Only 21 starts a watch here, because its completion leads on to 23.
void SinglePlayerBattleManager::ShowPositiveTutorials() {
  ITutorialSteps* steps = Tutorials();
  if (steps == nullptr) {
    return;
  }
  if (StepsLevelId() == 2) {
    steps->ShowTutorial(137);
  }
  if (steps->ShowTutorial(21)) {
    WatchTutorialCompleted();
  }
  steps->ShowTutorial(60);
}

int SinglePlayerBattleManager::StepsLevelId() const {
  // The whole && expression is the condition, so tutorial mode without an application manager
  // falls back to the stage's own id.
  return IsTutorialMode() && applicationManager != nullptr ? applicationManager->SelectedStageId : StageInfo()->Id;
}

void SinglePlayerBattleManager::WatchTutorialCompleted() {
  ITutorialSteps* steps = Tutorials();
  // An existing connection is kept, so one completion does not run the handler twice.
  if (steps == nullptr || tutorialCompleted.Connected()) {
    return;
  }
  tutorialCompleted = steps->TutorialCompletedEvent().Connect([this](int id) { OnTutorialComplete(id); });
}

void SinglePlayerBattleManager::OnTutorialComplete(int id) {
  ITutorialSteps* steps = Tutorials();
  if (steps == nullptr) {
    return;
  }
  // The watch ends before tutorial 23 is shown, so the completion of 23 does not come back here.
  tutorialCompleted.Disconnect();
  if (id == 22) {
    steps->RevertTutorial(22);
  } else if (id == 21) {
    steps->ShowTutorial(23);
  }
}

} // namespace Marivel
