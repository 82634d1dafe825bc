#pragma once

#include "battle/manager/BattleManager.h"
#include "engine/core/Connection.h"
#include "engine/core/LifeToken.h"

namespace Marivel {

// The battle manager of Story and Diror Udezez: one local player against bots, nobody to wait
// for, ability marks on every tenth tap, the level completion with its achievements, the rewards
// popup, the applause, the score screen and the end-of-level step tutorials.
class SinglePlayerBattleManager : public BattleManager {
public:
  SinglePlayerBattleManager(std::shared_ptr<EventsDispatcher> eventsDispatcher,
                            std::shared_ptr<const GameLevel> stageInfo, Players players,
                            engine::GameObject* environment, engine::GameObject* charactersParent);

  void PostCharacterInitialized() override;
  void OnAllPlayersLoadedGameScene() override;
  void TrySetAsAbilityEvent(EventModelPtr& eventModel) override;
  void OnEventCreatedDuringShowtime(CharacterModel& model, const EventModelPtr& eventModel) override;
  void OnEventDispatcherFinishWork() override;
  void OnAllPlayersFinishedDancing() override;
  void CheckForLevelUp() override;
  void FinishGame() override;
  void OnRewardsRefreshed(const std::vector<GameLevelReward>& rewards) override;
  std::shared_ptr<IPostMatchRewardsPopup> OpenPostMatchPopup(const std::vector<GameLevelReward>& rewards) override;
  void OnPostMatchPopupClosed(const std::vector<GameLevelReward>& rewards) override;
  void SendAnalyticEvent(Analytics::DanceEndType endType) override;

  void FinishSinglePlayerLevel();
  void ShowLevelEndTutorial();
  void ShowPositiveTutorials();
  void OnTutorialComplete(int id);

  // The rewards the completion answered with (for the result screen).
  const std::vector<GameLevelReward>& LastRewards() const { return lastRewards; }

private:
  void WatchTutorialCompleted();
  // The story level the steps follow: the level chosen, also when a tutorial level stands in for it.
  int StepsLevelId() const;

  std::vector<GameLevelReward> lastRewards;
  engine::Connection tutorialCompleted;
  bool levelEndTutorialShown = false;
  engine::LifeToken lifetime;
};

} // namespace Marivel
