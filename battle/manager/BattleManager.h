#pragma once

#include "battle/abilities/IAbilityHost.h"
#include "battle/dispatch/EventsDispatcher.h"
#include "battle/hp/IDanceHPDepletedHost.h"
#include "battle/manager/BattleDialogs.h"
#include "battle/model/ICharacterController.h"
#include "battle/rating/BattleEventRules.h"
#include "battle/rating/IBattleEventHooks.h"
#include "battle/stats/BattleStats.h"
#include "engine/core/ConnectionList.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Object.h"
#include "foundation/application/SessionParameters.h"
#include "foundation/analytics/DanceEndType.h"
#include "foundation/container/IContainerItem.h"
#include "foundation/tables/GameMode.h"
#include "foundation/tables/RatingLetters.h"
#include "platform/rx/CompositeDisposable.h"
#include "progression/levels/GameLevel.h"
#include "progression/levels/GameLevelReward.h"
#include "progression/levels/RatingDispersion.h"
#include "progression/players/BasePlayer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
} // namespace engine

namespace Marivel {

namespace Application {
class ApplicationManager;
}
class AbilityActivator;
class AudioPlayer;
class ComboManager;
class DanceHPManager;
class IBattleUIManager;
class ICameraManager;
class ITutorialSteps;
class PlayerAccount;
class ShowtimeManager;
class DanceHPDepletedSequence;
class LevelCompletion;
class TutorialBattle;

// The controller of one battle, from the built dancers to the result screen: it starts the
// dispatcher and the music, hands every dispatched event to the scoring rules (BattleEventRules,
// which it builds with the battle's parts and the HUD as their marker pool and feedback), runs
// the end of the song, and leads through the level completion, the rewards popup and the score
// screen. What it asks of the layers above comes through BattlePorts. The battle
// installer makes it last and registers it under BattleManager; the battle tear-down disposes it.
// Every delay is a main-thread timer on game time held by the battle, so a time scale of 0
// freezes the battle and disposal cancels everything pending. Main thread only.
class BattleManager : public Common::Container::IContainerItem,
                      public IBattleEventHooks,
                      public IAbilityHost,
                      public IDanceHPDepletedHost {
public:
  struct PlayerEntry {
    std::shared_ptr<BasePlayer> Player;
    std::shared_ptr<ICharacterController> Controller;
  };
  // The battle's players and their dance controllers, the local player first.
  using Players = std::vector<PlayerEntry>;

  static constexpr float PRE_MATCH_DELAY = 2.5f;
  static constexpr int MAX_TUTORIAL_BRAKE_INDEX = 5;
  // From the battle proper's start to the dancers' pre-match reactions.
  static constexpr float PRE_MATCH_REACTION_DELAY = 4.3f;
  // Added to the info panel's time and the camera intro before the first event is due.
  static constexpr float DISPATCH_EXTRA_OFFSET = 3.5f;
  static constexpr float MUSIC_FADE_OUT = 4.5f;

  BattleManager(std::shared_ptr<EventsDispatcher> eventsDispatcher, std::shared_ptr<const GameLevel> stageInfo,
                Players players, engine::GameObject* environment, engine::GameObject* charactersParent);
  ~BattleManager() override;
  BattleManager(const BattleManager&) = delete;
  BattleManager& operator=(const BattleManager&) = delete;

  // Registered under BattleManager whatever the derived class.
  std::type_index ItemType() const final { return typeid(BattleManager); }
  // The tear-down of the battle; a second call does nothing.
  void Dispose() override;

  // Overridable steps of the battle's timeline.
  virtual void PostCharacterInitialized() {}
  virtual void OnAllPlayersLoadedGameScene();
  virtual void OnEventDispatcherFinishWork();
  virtual void OnAllPlayersFinishedDancing();
  // Called by the score screen when its animation sequence completes.
  virtual void CheckForLevelUp() {}
  // True when the player's letter is a letter and at least the level's letter to pass.
  virtual bool HasWon(const std::string& playerId) const;
  virtual void FinishGame();
  virtual void OnRewardsRefreshed(const std::vector<GameLevelReward>& rewards);
  // Null when no popup could be opened; the battle then goes on as if it had closed.
  virtual std::shared_ptr<IPostMatchRewardsPopup> OpenPostMatchPopup(const std::vector<GameLevelReward>& rewards) = 0;
  virtual void OnPostMatchPopupClosed(const std::vector<GameLevelReward>& rewards);
  virtual void SendAnalyticEvent(Analytics::DanceEndType /*endType*/) {}

  void StartBattle();
  void InitializeAudioPlayer();
  // Called by the level info panel when it hides: the battle proper starts.
  void OnBattleStarted();
  void OnIntroFinished();
  // After the backend completed a level: the S-letter and level-complete game events, then the
  // callback with the dropped rewards.
  static void OnLevelCompleted(const std::vector<GameLevelReward>& droppedRewards, const GameLevel& stageInfo,
                               RatingLetters letter, const std::function<void(std::vector<GameLevelReward>)>& callback);
  void OnRewardsReceived(std::vector<GameLevelReward> rewards);
  void OnPostMatchRewardsPopupAnimationsFinished();
  void OnRestartButtonClicked() { SendAnalyticEvent(Analytics::DanceEndType::Restart); }
  void OnQuitButtonClicked() { SendAnalyticEvent(Analytics::DanceEndType::Exit); }

  // The HUD's pause and resume. Pause works only while time runs; Unpause returns to the time
  // scale remembered by the last pause (1 when there was none).
  static void Pause();
  static void Unpause();
  static bool IsHpRestorationSequenceActive();
  static void SetIsHpRestorationSequenceActive(bool active);

  // Tutorial-mode branch (see TutorialBattle).
  void OnLastEvent();
  int CurrentTutorialBrake() const;
  int CurrentTutorialProgress() const;
  int MaxTutorialProgress() const;
  // The tutorial-mode branch; null outside tutorial mode.
  TutorialBattle* Tutorial() const { return tutorial.get(); }
  static void SetLayerRecursively(engine::GameObject* object, int layer);

  // IAbilityHost.
  void SetNotMiss(const std::string& playerId, bool active) override;
  void SetUpgradeToPerfect(const std::string& playerId, bool active) override;
  void SetHPShield(const std::string& playerId, bool active) override;
  void SetFinalScoreMultiplier(const std::string& playerId, float multiplier) override;
  void SetComboMultiplier(const std::string& playerId, float multiplier) override;
  BattleStatsInfo* UseHeal(const std::string& playerId) override;
  DanceHPManager* HPManager() override { return danceHPManager.get(); }
  platform::rx::CompositeDisposable& BattleTimers() override { return disposables; }

  // IDanceHPDepletedHost.
  bool IsLocalPlayer(const std::string& playerId) const override;
  BattleStatsInfo* LocalPlayerStats() override { return LocalStats(); }
  IBattleUIManager* BattleUI() override { return battleUIManager.get(); }
  void PauseMusicImmediate() override;
  void PlayMusicImmediate() override;
  void SetHpRestorationSequenceActive(bool active) override { SetIsHpRestorationSequenceActive(active); }
  void AddHPRestoration(std::uint32_t spent) override;
  void StopDanceForGiveUp() override;

  // The dance-HP manager's out-of-HP event.
  void DanceHpDepleted(const std::string& playerId);
  // Showtime's end: every dancer's Showtime effect stops.
  void StopCharacterEffects();

  const std::vector<RatingDispersion>& RatingDispersions() const { return ratingDispersions; }
  const Players& GetPlayers() const { return players; }
  const std::vector<std::shared_ptr<EventController>>& EventControllers() const;
  const std::shared_ptr<const GameLevel>& StageInfo() const { return stageInfo; }
  const std::shared_ptr<PlayerAccount>& Player() const { return player; }
  const std::shared_ptr<BattleStats>& GetBattleStats() const { return battleStats; }
  const std::shared_ptr<EventsDispatcher>& GetEventsDispatcher() const { return eventsDispatcher; }
  bool IsTutorialMode() const;
  GameMode CurrentGameMode() const { return currentGameMode; }
  int AbilityMarkerPresses() const;
  bool IsDisposed() const { return disposed; }
  // The local player's letter in this battle (0 when there are no statistics).
  RatingLetters LocalLetter() const;

protected:
  // The local player's statistics; null when the battle has none.
  BattleStatsInfo* LocalStats() const;
  ICharacterController* FindController(const std::string& playerId) const;
  // Runs `action` after `seconds` of game time unless the battle is disposed first.
  void Schedule(float seconds, std::function<void()> action);
  void UnsubscribeFromDispatcher();
  void SetObjectActive(engine::GameObject* object, bool active) const;
  std::shared_ptr<AudioPlayer> MusicPlayer() const;
  std::shared_ptr<ICameraManager> Camera() const;
  ITutorialSteps* Tutorials() const { return tutorialManager; }
  void SetLevelUpDialogSuppressed(bool suppressed) const;
  // Subscribes StopCharacterEffects to the end of Showtime (once until it ran).
  void StopCharacterEffectsOnShowtimeEnd(ShowtimeManager& showtime);

  std::shared_ptr<Application::ApplicationManager> applicationManager;
  std::shared_ptr<IBattleUIManager> battleUIManager;
  ITutorialSteps* tutorialManager = nullptr;
  std::shared_ptr<ComboManager> comboManager;
  std::shared_ptr<DanceHPManager> danceHPManager;
  std::shared_ptr<EventsDispatcher> eventsDispatcher;
  std::shared_ptr<BattleStats> battleStats;
  GameMode currentGameMode = GameMode::None;
  int retryCount = 0;
  std::uint32_t retrySpentCurrency = 0;
  std::shared_ptr<IPostMatchRewardsPopup> postMatchRewardsPopup;
  std::unique_ptr<TutorialBattle> tutorial;
  std::shared_ptr<LevelCompletion> levelCompletion;

private:
  friend class TutorialBattle;

  // The construction's steps, in order.
  void TakeServices();
  void ListenToDispatcher(std::shared_ptr<EventsDispatcher> dispatcher);
  // Answers the players as the rules take them.
  std::vector<BattleEventRules::BattlePlayer> CountScores();
  void AnnounceDance();
  void PrepareDancers();
  void LoadMusic();
  void StartTutorial();

  void OnEventCreated(EventModelPtr e);
  void OnEndCharacterInitialized();
  void OnMusicLoaded(std::shared_ptr<engine::AudioClip> clip);
  void StartMusic();
  void WatchCamera(bool intro, bool finish);

  platform::rx::CompositeDisposable disposables;
  std::shared_ptr<const GameLevel> stageInfo;
  std::shared_ptr<PlayerAccount> player;
  Players players;
  std::unique_ptr<BattleEventRules> rules;
  std::unique_ptr<AbilityActivator> abilityActivator;
  std::unique_ptr<DanceHPDepletedSequence> hpDepletedSequence;
  std::shared_ptr<ComboManager> ownComboManager;
  std::vector<RatingDispersion> ratingDispersions;
  Data::SessionParameters sessionParameters;
  std::shared_ptr<engine::AudioClip> loadedClip;
  enum class MusicLoad { Loading, Loaded, Failed };
  MusicLoad musicLoad = MusicLoad::Loading;
  bool musicWaitingForClip = false;
  engine::Ref<engine::GameObject> environment;
  engine::Ref<engine::GameObject> charactersParent;
  // The dispatcher's three events (ended early when the player gives up).
  engine::ConnectionList dispatcherConnections;
  // The HP manager's and the HUD's events.
  engine::ConnectionList connections;
  engine::Connection introFinished;
  engine::Connection sequenceFinished;
  engine::Connection showtimeEnded;
  bool disposed = false;
  // Keeps late answers (the music, the refresh, the popup) from reaching a battle that is gone.
  engine::LifeToken life;
};

} // namespace Marivel
