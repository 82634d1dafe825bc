/*
 * Drives a battle as a chain of callbacks on one object: the constructor wires services,
 * statistics and dancers, and builds the scoring rules last. StartBattle then sets timers for the
 * music and the info panel, OnBattleStarted resets the dancers and starts the camera intro, and
 * OnAllPlayersFinishedDancing shows the outcome and starts the closing camera sequence.
 * OnRewardsReceived leads on through the account refresh and the popup to the result canvases.
 * Where a service is missing, a step is usually skipped or its follow-up called directly. After
 * Dispose, the life token stops late answers and the disposables stop timers.
 */
#include "battle/manager/BattleManager.h"

#include "battle/abilities/Ability.h"
#include "battle/abilities/AbilityActivator.h"
#include "battle/combo/ComboManager.h"
#include "battle/hp/DanceHPDepletedSequence.h"
#include "battle/helpers/StarRatingHelper.h"
#include "battle/hp/DanceHPManager.h"
#include "battle/manager/LevelCompletion.h"
#include "battle/model/BattlePlayerAdapter.h"
#include "battle/model/MasterAccount.h"
#include "battle/services/BattlePorts.h"
#include "battle/services/IBattleUIManager.h"
#include "battle/services/ICameraManager.h"
#include "battle/showtime/ShowtimeManager.h"
#include "battle/tutorial/TutorialBattle.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "foundation/analytics/DanceStartedAnalyticsEvent.h"
#include "foundation/analytics/GameEvents.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/application/ISceneLoadingView.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/music/AudioPlayer.h"
#include "foundation/music/IAudioPlayer.h"
#include "foundation/sound/AudioClipAssets.h"
#include "foundation/sound/SoundsPlayer.h"
#include "foundation/sound/SoundsPlayerEvents.h"
#include "foundation/ui/IDisplayer.h"
#include "engine/assets/Addressables.h"
#include "platform/rx/MainThreadScheduler.h"
#include "progression/account/PlayerAccount.h"
#include "progression/common/FloatText.h"
#include "progression/dancers/Character.h"

#include <algorithm>

namespace Marivel {
namespace {

using Common::Container::ContainerManager;
using Common::EventsSystem::EventHolder;

// Lives outside the battle object because Pause, Unpause and the restoration flag are static. The
// values therefore outlast a single battle, which is why Dispose clears the flag by hand.
struct PauseState {
  float cachedTimeScale = 1.0f;
  bool hpRestorationSequenceActive = false;
};

PauseState& Paused() {
  static PauseState state;
  // The function-local static makes the registration run once, on the first use of the state; the
  // registered reset puts both fields back to their defaults.
  static const bool registered = engine::StaticResets::Register("BattleManager", [] { state = {}; });
  (void)registered;
  return state;
}

} // namespace

// The order of the steps matters: each uses what earlier ones set, such as the services, the
// dispatcher and the statistics. A null level is replaced by a default one, so the other methods
// read stageInfo without a check. OnEventCreated and EventControllers dereference rules, so
// neither may run before the last statement here.
BattleManager::BattleManager(std::shared_ptr<EventsDispatcher> eventsDispatcher_,
                             std::shared_ptr<const GameLevel> stageInfo_, Players players_,
                             engine::GameObject* environment_, engine::GameObject* charactersParent_)
    : stageInfo(stageInfo_ != nullptr ? std::move(stageInfo_) : std::make_shared<GameLevel>()),
      players(std::move(players_)), environment(environment_), charactersParent(charactersParent_) {
  // A result an earlier battle could not save goes out again first.
  LevelCompletion::RetryUnsaved();
  TakeServices();
  ListenToDispatcher(std::move(eventsDispatcher_));
  auto rulePlayers = CountScores();
  AnnounceDance();
  PrepareDancers();
  disposables.Add(eventsDispatcher);
  OnEndCharacterInitialized();
  LoadMusic();
  if (IsTutorialMode()) {
    StartTutorial();
  }
  // Last: the road of every event runs through the parts made above.
  BattleEventRules::Parts parts;
  // These pointers do not own anything, and some may be null: the HUD and the HP manager when none
  // is registered, the tutorial outside tutorial mode. The battle's own members keep the objects
  // alive for the rules.
  parts.Markers = battleUIManager.get();
  parts.Feedback = battleUIManager.get();
  parts.HP = danceHPManager.get();
  parts.Abilities = abilityActivator.get();
  parts.Tutorial = tutorial.get();
  rules = std::make_unique<BattleEventRules>(
      stageInfo, std::move(rulePlayers), *comboManager, *battleStats, *this, parts,
      IsTutorialMode() ? BattleEventRules::TutorialMode::On : BattleEventRules::TutorialMode::Off);
}

void BattleManager::TakeServices() {
  applicationManager = ContainerManager::Find<Application::ApplicationManager>();
  battleUIManager = ContainerManager::Find<IBattleUIManager>();
  tutorialManager = BattlePorts::TutorialsOrNone().TutorialSteps();
  comboManager = ContainerManager::Find<ComboManager>();
  if (comboManager == nullptr) {
    engine::Debug::LogWarning("BattleManager: no combo manager is registered; the battle keeps its own");
    comboManager = std::make_shared<ComboManager>();
  }
  danceHPManager = ContainerManager::Find<DanceHPManager>();
  if (applicationManager != nullptr) {
    player = applicationManager->PlayerAccountAs<PlayerAccount>();
  }
  hpDepletedSequence = std::make_unique<DanceHPDepletedSequence>(*this);
  if (danceHPManager != nullptr) {
    connections.Add(
        danceHPManager->OnHPDepletedEvent.Connect([this](const std::string& playerId) { DanceHpDepleted(playerId); }));
  }
}

void BattleManager::ListenToDispatcher(std::shared_ptr<EventsDispatcher> dispatcher) {
  // A null dispatcher becomes one with an empty event list, so eventsDispatcher is never null
  // afterwards and StartBattle, StopDanceForGiveUp and Dispose can use it directly.
  eventsDispatcher = dispatcher != nullptr
                         ? std::move(dispatcher)
                         : std::make_shared<EventsDispatcher>(std::vector<EventModelPtr>{}, stageInfo);
  // These connections have a list of their own so that giving up can cut the dispatcher off while
  // the HP and HUD events stay connected.
  dispatcherConnections.Add(
      eventsDispatcher->EventCreated.Connect([this](EventModelPtr e) { OnEventCreated(std::move(e)); }));
  dispatcherConnections.Add(eventsDispatcher->LastEvent.Connect([this] { OnLastEvent(); }));
  dispatcherConnections.Add(eventsDispatcher->WorkCompleted.Connect([this] { OnEventDispatcherFinishWork(); }));
}

// Builds two parallel views of the players: adapters alone for the statistics, and adapters paired
// with controllers for the rules. Entries without a player are left out of both, but an entry
// whose controller is null is still passed on, so the rules have to cope with that.
std::vector<BattleEventRules::BattlePlayer> BattleManager::CountScores() {
  ratingDispersions = Helpers::StarRatingHelper::OrderDispersions(stageInfo->Dispersions);
  if (battleUIManager != nullptr) {
    battleUIManager->CreatePools(stageInfo->QTEType);
  }
  std::vector<std::shared_ptr<const IBattlePlayer>> statPlayers;
  std::vector<BattleEventRules::BattlePlayer> rulePlayers;
  for (const PlayerEntry& entry : players) {
    if (entry.Player == nullptr) {
      continue;
    }
    auto adapter = std::make_shared<BattlePlayerAdapter>(entry.Player);
    statPlayers.push_back(adapter);
    rulePlayers.push_back({adapter, entry.Controller});
  }
  // The letters of this battle's statistics are read against its thresholds.
  battleStats = std::make_shared<BattleStats>(stageInfo->StageMusicInfo, statPlayers, ratingDispersions);
  // The predicted maximum is kept statically in BattleStats and has to be set before MaxScore is
  // read for the log below.
  BattleStats::PredictMaxScore(eventsDispatcher->Events(), stageInfo->QTEType);

  sessionParameters = stageInfo->SessionParameters;
  // Stays 0 when the level has no S entry, and the last one wins if there are several. With a
  // dispersion of 0.9 and a maximum score of 1000, the logged S score is 900.
  float sDispersion = 0.0f;
  for (const RatingDispersion& dispersion : ratingDispersions) {
    if (dispersion.Letter() == RatingLetters::S) {
      sDispersion = dispersion.Dispersion();
    }
  }
  engine::Debug::Log("S dispersion = " + FloatText(sDispersion) +
                     ", S score = " + FloatText(sDispersion * BattleStats::MaxScore()));
  return rulePlayers;
}

void BattleManager::AnnounceDance() {
  if (const auto displayer = ContainerManager::Find<Common::GUI::IDisplayer>();
      displayer != nullptr && !players.empty()) {
    displayer->Display(players.front().Controller);
  }
  // The game mode is copied here because the analytics event below sends it; without an
  // application manager it goes out as GameMode::None.
  if (applicationManager != nullptr) {
    applicationManager->IsDancing = true;
    currentGameMode = applicationManager->CurrentGameMode;
  }
  const auto& music = stageInfo->StageMusicInfo;
  Analytics::DanceStartedAnalyticsEvent(
      stageInfo->QTEType, "Level " + StringExtensions::PadZero(stageInfo->Id) + " " + music.Artist + " - " + music.Name,
      currentGameMode, stageInfo->Energy)
      .Send();
}

// Copies the players' buffs into the dancer models and then builds the ability activator from the
// local account's current characters. Entries lacking a player or a controller are skipped, since
// both sides are needed for the copy.
void BattleManager::PrepareDancers() {
  for (const PlayerEntry& entry : players) {
    if (entry.Player == nullptr || entry.Controller == nullptr) {
      continue;
    }
    CharacterModel& model = entry.Controller->Model();
    // The cast drops any fraction, so a buff value of 2.9 gives a count of 2.
    model.PerfectBuffCount = static_cast<int>(entry.Player->GetBuffValue(BuffType::Perfect));
    model.MissBuffCount = static_cast<int>(entry.Player->GetBuffValue(BuffType::Miss));
    entry.Controller->SetDanceType(stageInfo->DanceType);
  }
  std::vector<const Ability*> abilities;
  if (player != nullptr) {
    const auto characters = player->GetCurrentCharacters();
    if (battleUIManager != nullptr) {
      if (ICharactersPairView* pair = battleUIManager->EndSongCharactersPair()) {
        pair->Show(player, characters);
      }
    }
    for (const auto& character : characters) {
      // A missing character, or one whose ability is not an Ability, still adds a null entry, so
      // an index in this list matches the index in the characters.
      abilities.push_back(character != nullptr ? dynamic_cast<const Ability*>(character->Ability()) : nullptr);
    }
  }
  abilityActivator = std::make_unique<AbilityActivator>(*this, std::move(abilities), battleUIManager.get());
  abilityActivator->CreateEffectPools();
}

void BattleManager::LoadMusic() {
  if (const auto sounds = ContainerManager::Find<SoundsPlayer>()) {
    sounds->ToggleMusicOnlyHere(true);
  }
  AudioClipAssets::EnsureRegistered();
  // The load may answer after the battle has gone, so the callback asks the watcher before it
  // touches this. Nothing here waits for the clip: OnMusicLoaded and the timer that calls
  // InitializeAudioPlayer settle between them which one starts the music.
  engine::Addressables::LoadAsset(stageInfo->StageMusicInfo.Clip,
                                  [this, watch = life.Watcher()](std::shared_ptr<const engine::Asset> asset) {
                                    if (watch.Alive()) {
                                      OnMusicLoaded(AudioClipAssets::FromAsset(asset));
                                    }
                                  });
}

// The restart and quit buttons are connected here and so reach SendAnalyticEvent through this
// class only in tutorial mode.
void BattleManager::StartTutorial() {
  tutorial = std::make_unique<TutorialBattle>(*this);
  tutorial->UpdateMaxTutorialProgress();
  if (battleUIManager != nullptr) {
    connections.Add(battleUIManager->OnRestartButtonClickedEvent.Connect([this] { OnRestartButtonClicked(); }));
    connections.Add(battleUIManager->OnQuitButtonClickedEvent.Connect([this] { OnQuitButtonClicked(); }));
  }
}

// Inside a destructor the virtual call resolves to this class's Dispose, so a derived override
// does not run from here. A derived class with its own tear-down must have it called before
// destruction reaches this point.
BattleManager::~BattleManager() { Dispose(); }

bool BattleManager::IsTutorialMode() const {
  return applicationManager != nullptr && applicationManager->IsTutorialMode;
}

const std::vector<std::shared_ptr<EventController>>& BattleManager::EventControllers() const {
  return rules->EventControllers();
}

int BattleManager::AbilityMarkerPresses() const {
  return abilityActivator != nullptr ? abilityActivator->AbilityMarkerPresses() : 0;
}

// The timer is held in disposables, which Dispose ends. That is why scheduled lambdas may capture
// this without a life watcher, unlike the callbacks of loads, refreshes and popups.
void BattleManager::Schedule(float seconds, std::function<void()> action) {
  disposables.Add(platform::rx::MainThreadScheduler::Schedule(seconds, std::move(action)));
}

void BattleManager::OnEndCharacterInitialized() {
  Schedule(sessionParameters.additionalLoadingTime, [this] { PostCharacterInitialized(); });
}

void BattleManager::OnEventCreated(EventModelPtr e) { rules->OnEventCreated(std::move(e)); }

std::shared_ptr<AudioPlayer> BattleManager::MusicPlayer() const { return ContainerManager::Find<AudioPlayer>(); }

std::shared_ptr<ICameraManager> BattleManager::Camera() const { return ContainerManager::Find<ICameraManager>(); }

// Finds the statistics by comparing account ids without regard to case. The answer is null without
// a local account or a matching entry, and the pointer is borrowed from battleStats, so callers
// must not delete it.
BattleStatsInfo* BattleManager::LocalStats() const {
  if (player == nullptr) {
    return nullptr;
  }
  for (const auto& stat : battleStats->Stats) {
    if (stat != nullptr && stat->PlayerAccount != nullptr &&
        StringExtensions::EqualsIgnoreCase(stat->PlayerAccount->PlayerId(), player->PlayerId())) {
      return stat.get();
    }
  }
  return nullptr;
}

// Without statistics this answers the value-initialised letter, the enum's zero value, so callers
// cannot tell that case from a real letter of the same value.
RatingLetters BattleManager::LocalLetter() const {
  const BattleStatsInfo* stats = LocalStats();
  return stats != nullptr ? stats->Letter() : RatingLetters{};
}

ICharacterController* BattleManager::FindController(const std::string& playerId) const {
  for (const PlayerEntry& entry : players) {
    if (entry.Player != nullptr && entry.Controller != nullptr &&
        StringExtensions::EqualsIgnoreCase(entry.Player->PlayerId(), playerId)) {
      return entry.Controller.get();
    }
  }
  return nullptr;
}

void BattleManager::SetObjectActive(engine::GameObject* object, bool active) const {
  if (object != nullptr) {
    object->SetActive(active);
  }
}

void BattleManager::SetLevelUpDialogSuppressed(bool suppressed) const {
  BattlePorts::MenusOrNone().SetLevelUpDialogSuppressed(suppressed);
}

void BattleManager::OnAllPlayersLoadedGameScene() {
  if (const auto loading = ContainerManager::Find<Application::ISceneLoadingView>()) {
    loading->Hide();
  }
  if (battleUIManager != nullptr) {
    std::vector<BattleStatsInfo*> stats;
    // The pointers are passed without a null check, in the order of battleStats->Stats.
    for (const auto& stat : battleStats->Stats) {
      stats.push_back(stat.get());
    }
    battleUIManager->ShowScoreViews(stats);
    SetObjectActive(battleUIManager->EndSongObject(), false);
    battleUIManager->Show(0.0f);
  }
  StartBattle();
}

// Sets up three independent starts: the event dispatch, the music and the info panel. The battle
// proper begins later, when OnBattleStarted is called by the panel or, if the HUD has none, from
// the timer below.
void BattleManager::StartBattle() {
  IGameInfoView* infoView = battleUIManager != nullptr ? battleUIManager->GameInfoView() : nullptr;
  if (battleUIManager != nullptr) {
    battleUIManager->SetIsGameFinished(false);
  }
  const auto camera = Camera();
  // With 3 s of info panel, the fixed 3.5 s and a 4 s camera timeline, the offset is 10.5 s. A
  // missing panel or camera adds 0.
  const float timeOffset = (infoView != nullptr ? infoView->ShownTime() : 0.0f) + DISPATCH_EXTRA_OFFSET +
                           (camera != nullptr ? camera->StartTimelineDuration() : 0.0f);
  float firstSpawnDelay = 0.0f;
  // Takes the first event in list order that is neither a Break nor a Showtime. If there is none
  // the delay stays 0 and the music is moved forward by preMatchDelay alone.
  for (const auto& e : eventsDispatcher->Events()) {
    if (e != nullptr && e->EventType() != EventTypes::Break && e->EventType() != EventTypes::Showtime) {
      firstSpawnDelay = e->SpawnDelay();
      break;
    }
  }
  // In tutorial mode dispatching is not started here, although the music and the info panel are
  // still scheduled below.
  if (!IsTutorialMode()) {
    eventsDispatcher->StartDispatching(timeOffset, nullptr);
  }
  // The music starts ahead of the dispatch offset by the spawn delay plus preMatchDelay. With an
  // offset of 10.5 s, a spawn delay of 1.5 s and a preMatchDelay of 1 s it starts after 8 s.
  Schedule(timeOffset - (firstSpawnDelay + sessionParameters.preMatchDelay), [this] { InitializeAudioPlayer(); });
  Schedule(PRE_MATCH_DELAY, [this] {
    // The panel is looked up again when the timer fires instead of reusing infoView from 2.5 s
    // earlier.
    IGameInfoView* info = battleUIManager != nullptr ? battleUIManager->GameInfoView() : nullptr;
    if (info != nullptr) {
      info->Show(*stageInfo);
    }
    if (tutorialManager != nullptr) {
      tutorialManager->ShowTutorial(20);
    }
    if (info == nullptr) {
      // Without the info panel nobody would start the battle proper.
      engine::Debug::LogWarning("BattleManager: the HUD has no level info panel; the battle starts at once");
      OnBattleStarted();
    }
  });
}

// One half of the meeting between load and timer. If the clip arrives first, it is only stored and
// InitializeAudioPlayer starts it; if the timer came first, musicWaitingForClip is set and the
// music starts from here. The flag is cleared before the start, so one wait leads to one start.
void BattleManager::OnMusicLoaded(std::shared_ptr<engine::AudioClip> clip) {
  if (clip == nullptr) {
    musicLoad = MusicLoad::Failed;
    engine::Debug::LogError("BattleManager: the music \"" + stageInfo->StageMusicInfo.Clip +
                            "\" could not be loaded; the battle goes on without music");
    return;
  }
  loadedClip = std::move(clip);
  musicLoad = MusicLoad::Loaded;
  if (musicWaitingForClip) {
    musicWaitingForClip = false;
    StartMusic();
  }
}

// The other half of the meeting: what happens when the start time is reached depends on how far
// the load has got. Music that begins late is not caught up with the dispatcher here.
void BattleManager::InitializeAudioPlayer() {
  switch (musicLoad) {
  case MusicLoad::Loading:
    // The player starts with its clip, never without: it waits for the load.
    engine::Debug::LogWarning("BattleManager: the music is still loading; it starts when it has loaded");
    musicWaitingForClip = true;
    return;
  case MusicLoad::Failed:
    engine::Debug::LogWarning("BattleManager: no music clip; the music player is not started");
    return;
  case MusicLoad::Loaded: StartMusic(); return;
  }
}

void BattleManager::StartMusic() {
  const auto music = MusicPlayer();
  if (music == nullptr) {
    engine::Debug::LogWarning("BattleManager: no music player is registered");
    return;
  }
  const auto& info = stageInfo->StageMusicInfo;
  // The tutorial's music loops, while a normal battle plays its track once.
  music->SetLoop(IsTutorialMode());
  music->Initialize(loadedClip, info.Artist + " - " + info.Name, info.Bpm);
  // The tempo is tested first because it is the divisor. A track of 120 bpm gives 60 / 120 = 0.5 s
  // between pulses, and the float literal keeps the division from being an integer one.
  if (battleUIManager != nullptr && info.Bpm > 0) {
    if (IQTESlotsView* slots = battleUIManager->GetQTESlots()) {
      slots->StartPulsating(60.0f / static_cast<float>(info.Bpm));
    }
  }
}

// States the wanted subscriptions rather than a change: true connects unless already connected,
// false disconnects. A caller that cares about one event passes the other's current Connected()
// value to leave it as it is. Without the Connected() tests, a repeated true would replace a live
// connection.
void BattleManager::WatchCamera(bool intro, bool finish) {
  const auto camera = Camera();
  if (camera == nullptr) {
    return;
  }
  if (intro && !introFinished.Connected()) {
    introFinished = camera->IntroFinished.Connect([this] { OnIntroFinished(); });
  }
  if (!intro) {
    introFinished.Disconnect();
  }
  if (finish && !sequenceFinished.Connected()) {
    sequenceFinished = camera->SequenceFinished.Connect([this] { FinishGame(); });
  }
  if (!finish) {
    sequenceFinished.Disconnect();
  }
}

void BattleManager::OnBattleStarted() {
  // The info panel calls this from outside, possibly after the tear-down, when the controllers
  // have already been disposed.
  if (disposed) {
    return;
  }
  const auto camera = Camera();
  if (camera != nullptr) {
    camera->RestartSequence(ICameraManager::Sequence::FromStart);
    WatchCamera(true, sequenceFinished.Connected());
  }
  if (battleUIManager != nullptr && stageInfo->QTEType != QTEType::Bubble) {
    battleUIManager->InitQTESlots();
    battleUIManager->ShowQTESlots();
  }
  if (tutorial != nullptr) {
    tutorial->InitEventTutorialData();
  }
  const auto showtime = ContainerManager::Find<ShowtimeManager>();
  for (const PlayerEntry& entry : players) {
    if (entry.Controller == nullptr) {
      continue;
    }
    CharacterModel& model = entry.Controller->Model();
    // Combo, Showtime and HP are put back for each dancer before the controller rewinds, so the
    // dance begins from a clean state.
    comboManager->ResetCombo(model);
    if (showtime != nullptr) {
      showtime->ResetProgress(model, false);
      showtime->ResetShowtimeWasActive(model);
    } else {
      // Without a Showtime manager the model's three Showtime fields are cleared directly, so
      // nothing is carried over from an earlier dance.
      model.ShowtimeProgress = 0;
      model.ShowtimeIsActive = false;
      model.ShowtimeWasActive = false;
    }
    if (danceHPManager != nullptr && entry.Player != nullptr) {
      if (const auto stat = battleStats->GetStat(entry.Player->PlayerId())) {
        danceHPManager->ResetHP(*stat);
      }
    }
    entry.Controller->Rewind();
  }
  if (danceHPManager != nullptr) {
    // The HP view is refreshed after the loop, so that it shows the values just reset, and for the
    // local player only.
    if (BattleStatsInfo* stats = LocalStats()) {
      danceHPManager->UpdateView(*stats);
    }
  }
  Schedule(PRE_MATCH_REACTION_DELAY, [this] {
    for (const PlayerEntry& entry : players) {
      if (entry.Controller != nullptr) {
        entry.Controller->PlayPreMatchReaction();
      }
    }
  });
  // With no camera, nothing would raise IntroFinished, so it is called directly. It comes last
  // because the tutorial's OnIntroFinished must follow InitEventTutorialData and the resets above.
  if (camera == nullptr) {
    engine::Debug::LogWarning("BattleManager: no camera manager is registered; the intro counts as finished");
    OnIntroFinished();
  }
}

void BattleManager::OnIntroFinished() {
  // Drops the intro subscription first, so a later replay of the camera sequence does not bring
  // control back here. The finish subscription keeps its state.
  WatchCamera(false, sequenceFinished.Connected());
  if (tutorialManager != nullptr) {
    tutorialManager->CompleteTutorial(20);
  }
  if (tutorial != nullptr) {
    tutorial->OnIntroFinished();
  }
}

// Ends the dance itself but not the battle: the music fades and the dancers stop, while reactions
// and results are left to OnAllPlayersFinishedDancing.
void BattleManager::OnEventDispatcherFinishWork() {
  if (const auto music = MusicPlayer()) {
    music->Pause(MUSIC_FADE_OUT);
  }
  for (const PlayerEntry& entry : players) {
    if (entry.Controller != nullptr) {
      entry.Controller->Stop();
    }
  }
}

void BattleManager::OnAllPlayersFinishedDancing() {
  for (const PlayerEntry& entry : players) {
    if (entry.Player == nullptr || entry.Controller == nullptr) {
      continue;
    }
    const bool won = HasWon(entry.Player->PlayerId());
    entry.Controller->PlayReaction(won ? DanceReaction::Positive : DanceReaction::Negative);
    // Each dancer plays a reaction, but the full-screen success or fail effect follows the local
    // player's result alone.
    if (IsMasterAccount(entry.Player->PlayerId()) && battleUIManager != nullptr) {
      SetObjectActive(won ? battleUIManager->SuccessEffect() : battleUIManager->FailEffect(), true);
    }
    if (const auto stat = battleStats->GetStat(entry.Player->PlayerId())) {
      stat->LogStats();
    }
  }
  const auto camera = Camera();
  if (camera == nullptr) {
    engine::Debug::LogWarning("BattleManager: no camera manager is registered; the game finishes at once");
    FinishGame();
    return;
  }
  // The finish subscription is made before the sequence is started, so that an event raised during
  // the call is not missed.
  WatchCamera(introFinished.Connected(), true);
  camera->FinishSequence();
}

bool BattleManager::HasWon(const std::string& playerId) const {
  const auto stat = battleStats->GetStat(playerId);
  // A player without statistics has not won, even on a level that asks for no letter.
  if (stat == nullptr) {
    return false;
  }
  // A level that asks for no letter is passed by every dance, a dance with no letter included.
  return stat->Letter() >= stageInfo->LetterToPass;
}

void BattleManager::FinishGame() {
  if (battleUIManager != nullptr) {
    battleUIManager->SetIsGameFinished(true);
  }
  // The dance is over. Calls of the battle's end (the level's completion, the rewards' refresh)
  // that fail for lack of service must reach the no-internet popup: held "until the dance is
  // over" they would wait for a tear-down the player only reaches after their answers.
  if (applicationManager != nullptr) {
    applicationManager->IsDancing = false;
  }
}

// A static step, so it works without a battle object. The events go out before the callback, and
// an S result broadcasts SMarkGot ahead of LevelComplete. An empty callback is allowed; otherwise
// it receives its own copy of the rewards.
void BattleManager::OnLevelCompleted(const std::vector<GameLevelReward>& droppedRewards, const GameLevel& level,
                                     RatingLetters letter,
                                     const std::function<void(std::vector<GameLevelReward>)>& callback) {
  auto& bus = EventHolder<GameEvents>::Dispatcher();
  if (letter == RatingLetters::S) {
    bus.Broadcast(GameEvents::SMarkGot);
  }
  bus.Broadcast(GameEvents::LevelComplete, level.Id, level.QTEType);
  if (callback) {
    callback(droppedRewards);
  }
}

void BattleManager::OnRewardsReceived(std::vector<GameLevelReward> rewards) {
  if (disposed) {
    return;
  }
  // With nothing dropped there is no account change to fetch, so the popup step follows at once
  // and the level-up dialog is not suppressed.
  if (rewards.empty()) {
    OnRewardsRefreshed(rewards);
  } else {
    // Held back from here until the popup's animations finish or the popup closes. Any new path
    // out of this flow has to lift the suppression too.
    SetLevelUpDialogSuppressed(true);
    const auto refresh = BattlePorts::Get().AccountRefresh;
    if (refresh == nullptr) {
      engine::Debug::LogWarning("BattleManager: no account refresh service; the rewards show without a refresh");
      OnRewardsRefreshed(rewards);
    } else {
      // Both refreshes answer (success or failure) once; the popup opens after the second one.
      struct Pending {
        // Counts the answers still awaited: the first takes it from 2 to 1 and returns, the second
        // takes it to 0 and goes on. Once ran is set, a further answer is ignored.
        int left = 2;
        bool ran = false;
      };
      // Both callbacks hold copies of done, so the counter and the rewards are shared by pointer;
      // counters captured by value would each stop at 1. The rewards are copied because the
      // parameter is gone once this method returns.
      auto pending = std::make_shared<Pending>();
      auto shared = std::make_shared<std::vector<GameLevelReward>>(rewards);
      auto done = [this, pending, shared, watch = life.Watcher()] {
        if (!watch.Alive() || pending->ran || --pending->left > 0) {
          return;
        }
        pending->ran = true;
        OnRewardsRefreshed(*shared);
      };
      // A failed refresh counts as an answer, so an error delays nothing and the player still sees
      // the rewards.
      auto failed = [done](const std::string& error) {
        engine::Debug::LogError("BattleManager: the account refresh after the level failed: " + error);
        done();
      };
      refresh->RefreshInventoryAndCurrencies(done, failed);
      refresh->RefreshUserExperienceAndLevel(done, failed);
    }
  }
  // Sent on every path above and without waiting for asynchronous refreshes, so their outcome does
  // not affect the Complete event.
  SendAnalyticEvent(Analytics::DanceEndType::Complete);
}

void BattleManager::OnRewardsRefreshed(const std::vector<GameLevelReward>& rewards) {
  if (battleUIManager != nullptr) {
    battleUIManager->HideQTESlots();
    battleUIManager->HideDanceHPView();
  }
  // Stops listening for the closing sequence, so a late SequenceFinished cannot call FinishGame
  // again during the rewards.
  WatchCamera(introFinished.Connected(), false);
  if (const auto displayer = ContainerManager::Find<Common::GUI::IDisplayer>()) {
    displayer->Hide(std::type_index(typeid(IAudioPlayer)));
  }
  postMatchRewardsPopup = OpenPostMatchPopup(rewards);
  if (postMatchRewardsPopup == nullptr) {
    engine::Debug::LogWarning("BattleManager: no rewards popup could be opened; the result screen follows at once");
    // With no popup to raise the two events, both handlers are called by hand in the order a popup
    // would normally cause: animations finished, then closed.
    OnPostMatchRewardsPopupAnimationsFinished();
    OnPostMatchPopupClosed(rewards);
    return;
  }
  auto shared = std::make_shared<std::vector<GameLevelReward>>(rewards);
  // The popup is shared and can outlive the battle, so each handler checks the watcher before
  // using this. The rewards are captured through a shared copy because the reference parameter
  // does not last until the popup closes.
  postMatchRewardsPopup->OnClosedEvent.Add([this, watch = life.Watcher(), shared] {
    if (watch.Alive()) {
      OnPostMatchPopupClosed(*shared);
    }
  });
  postMatchRewardsPopup->OnAnimationsFinishedEvent.Add([this, watch = life.Watcher()] {
    if (watch.Alive()) {
      OnPostMatchRewardsPopupAnimationsFinished();
    }
  });
}

void BattleManager::OnPostMatchRewardsPopupAnimationsFinished() { SetLevelUpDialogSuppressed(false); }

// Swaps the scene for the result screen: the effects, the environment, the dancers and the two
// playing canvases are switched off, the end-of-song object and the game-end canvas on.
void BattleManager::OnPostMatchPopupClosed(const std::vector<GameLevelReward>& /*rewards*/) {
  if (battleUIManager != nullptr) {
    SetObjectActive(battleUIManager->SuccessEffect(), false);
    SetObjectActive(battleUIManager->FailEffect(), false);
    SetObjectActive(battleUIManager->EndSongObject(), true);
  }
  SetObjectActive(environment.Get(), false);
  SetObjectActive(charactersParent.Get(), false);
  if (battleUIManager != nullptr) {
    SetObjectActive(battleUIManager->QteCanvas(), false);
    SetObjectActive(battleUIManager->RegularCanvas(), false);
    SetObjectActive(battleUIManager->GameEndCanvas(), true);
    battleUIManager->HideScoreProgress();
  }
  // Lifted here as well, for a popup that closes before its animations have finished. After the
  // normal order this repeats a value already set.
  SetLevelUpDialogSuppressed(false);
}

void BattleManager::Pause() {
  // A second pause must not get past this point: it would store 0 as the cached scale, and Unpause
  // would then leave the game frozen. The music is left alone in that case too.
  if (engine::Time::TimeScale() <= 0.0f) {
    return;
  }
  if (const auto music = ContainerManager::Find<AudioPlayer>()) {
    music->PauseImmediate();
  }
  Paused().cachedTimeScale = engine::Time::TimeScale();
  engine::Time::SetTimeScale(0.0f);
}

// Restores the remembered scale, so a game running at 0.5 when it was paused resumes at 0.5 and
// not at full speed.
void BattleManager::Unpause() {
  engine::Time::SetTimeScale(Paused().cachedTimeScale);
  if (const auto music = ContainerManager::Find<AudioPlayer>()) {
    music->PlayImmediate();
  }
}

bool BattleManager::IsHpRestorationSequenceActive() { return Paused().hpRestorationSequenceActive; }

void BattleManager::SetIsHpRestorationSequenceActive(bool active) { Paused().hpRestorationSequenceActive = active; }

void BattleManager::OnLastEvent() {
  if (tutorial != nullptr) {
    tutorial->OnLastEvent();
  }
}

int BattleManager::CurrentTutorialBrake() const { return tutorial != nullptr ? tutorial->CurrentBrake() : 0; }
int BattleManager::CurrentTutorialProgress() const { return tutorial != nullptr ? tutorial->Progress() : 0; }
// Outside tutorial mode the goal is -1, which differs from the progress of 0 reported there, so
// comparing the two for equality does not signal a finished tutorial.
int BattleManager::MaxTutorialProgress() const { return tutorial != nullptr ? tutorial->Goal() : -1; }

void BattleManager::SetLayerRecursively(engine::GameObject* object, int layer) {
  if (object != nullptr) {
    object->SetLayerRecursively(layer);
  }
}

void BattleManager::UnsubscribeFromDispatcher() { dispatcherConnections.DisconnectAll(); }

// --- Abilities ---

namespace {
// Applies a change to the model of the first entry whose player id matches, ignoring case. Entries
// lacking a player or a controller do not count as a match. When none fits, nothing changes and
// the warning names the setter through `what`.
template <typename F>
void WithModel(const BattleManager::Players& players, const std::string& playerId, const char* what, F&& apply) {
  for (const auto& entry : players) {
    if (entry.Player != nullptr && entry.Controller != nullptr &&
        StringExtensions::EqualsIgnoreCase(entry.Player->PlayerId(), playerId)) {
      apply(entry.Controller->Model());
      return;
    }
  }
  engine::Debug::LogWarning(std::string("BattleManager: ") + what + " for a player not in the battle: " + playerId);
}
} // namespace

void BattleManager::SetNotMiss(const std::string& playerId, bool active) {
  WithModel(players, playerId, "SetNotMiss", [active](CharacterModel& m) { m.NotMissIsActive = active; });
}

void BattleManager::SetUpgradeToPerfect(const std::string& playerId, bool active) {
  WithModel(players, playerId, "SetUpgradeToPerfect",
            [active](CharacterModel& m) { m.UpgradeToPerfectIsActive = active; });
}

void BattleManager::SetHPShield(const std::string& playerId, bool active) {
  WithModel(players, playerId, "SetHPShield", [active](CharacterModel& m) { m.HPShieldIsActive = active; });
}

void BattleManager::SetFinalScoreMultiplier(const std::string& playerId, float multiplier) {
  WithModel(players, playerId, "SetFinalScoreMultiplier",
            [multiplier](CharacterModel& m) { m.FinalScoreMultiplier = multiplier; });
}

void BattleManager::SetComboMultiplier(const std::string& playerId, float multiplier) {
  WithModel(players, playerId, "SetComboMultiplier",
            [multiplier](CharacterModel& m) { m.ComboMultiplier = multiplier; });
}

// Only looks up the statistics for the caller and changes no HP itself. The result may be null and
// has to be checked.
BattleStatsInfo* BattleManager::UseHeal(const std::string& playerId) {
  const auto stat = battleStats->GetStat(playerId);
  return stat.get();
}

// --- Dance HP ---

bool BattleManager::IsLocalPlayer(const std::string& playerId) const { return IsMasterAccount(playerId); }

void BattleManager::PauseMusicImmediate() {
  if (const auto music = MusicPlayer()) {
    music->PauseImmediate();
  }
}

void BattleManager::PlayMusicImmediate() {
  if (const auto music = MusicPlayer()) {
    music->PlayImmediate();
  }
}

// Adds up over the whole battle: restorations costing 10 and then 20 leave a retry count of 2 and
// 30 spent.
void BattleManager::AddHPRestoration(std::uint32_t spent) {
  ++retryCount;
  retrySpentCurrency += spent;
}

// Clears the local result, then disposes the rules and disconnects the dispatcher before stopping
// it, so whatever it raises while stopping reaches neither scoring nor
// OnEventDispatcherFinishWork. The battle object stays alive, and Dispose later repeats these
// calls, so they have to tolerate a second run.
void BattleManager::StopDanceForGiveUp() {
  if (BattleStatsInfo* stats = LocalStats()) {
    stats->Reset();
  }
  rules->Dispose();
  UnsubscribeFromDispatcher();
  eventsDispatcher->StopDispatching();
}

void BattleManager::DanceHpDepleted(const std::string& playerId) {
  if (hpDepletedSequence != nullptr) {
    hpDepletedSequence->DanceHpDepleted(playerId);
  }
}

void BattleManager::StopCharacterEffects() {
  // Disconnecting first makes the subscription last for one Showtime; afterwards
  // StopCharacterEffectsOnShowtimeEnd can connect again for the next one.
  showtimeEnded.Disconnect();
  for (const PlayerEntry& entry : players) {
    if (entry.Controller != nullptr) {
      entry.Controller->StopShowtimeEffect();
    }
  }
}

void BattleManager::StopCharacterEffectsOnShowtimeEnd(ShowtimeManager& showtime) {
  if (!showtimeEnded.Connected()) {
    showtimeEnded = showtime.ShowtimeEnded.Connect([this] { StopCharacterEffects(); });
  }
}

// --- Tear-down ---

void BattleManager::Dispose() {
  if (disposed) {
    return;
  }
  // Set before any work, so a nested call made during the tear-down returns at the check above.
  // The life token is invalidated just as early: if closing the dialogs below raises the popup's
  // OnClosedEvent, its handler does nothing instead of opening the result screen.
  disposed = true;
  life.Invalidate();

  // The battle may be left while paused, and the time scale is global, so without this the next
  // scene would start frozen.
  engine::Time::SetTimeScale(1.0f);
  // Undoes the switch made in LoadMusic by going back to the player's own music setting.
  if (const auto sounds = ContainerManager::Find<SoundsPlayer>(); sounds != nullptr && applicationManager != nullptr) {
    sounds->ToggleMusicOnlyHere(applicationManager->GetApplicationSettings().IsMusicOn);
  }
  eventsDispatcher->StopDispatching();
  const auto dialogs = ContainerManager::Find<DialogManager>();
  if (dialogs != nullptr) {
    dialogs->CloseAllOpenedDialogs();
  }
  if (applicationManager != nullptr) {
    applicationManager->IsDancing = false;
  }
  if (player != nullptr) {
    player->RemoveFriendsCharacter();
  }
  connections.DisconnectAll();
  // This second sweep runs with the HP and HUD events disconnected, so those can no longer open a
  // dialog in answer to it.
  if (dialogs != nullptr) {
    dialogs->CloseAllOpenedDialogs();
  }
  UnsubscribeFromDispatcher();
  WatchCamera(false, false);
  StopCharacterEffects();
  if (tutorial != nullptr) {
    tutorial->Dispose();
  }
  // The completion is shared and may live on after the battle, so it is detached here rather than
  // relied on to end with this object.
  if (levelCompletion != nullptr) {
    levelCompletion->Detach();
  }
  for (const PlayerEntry& entry : players) {
    if (entry.Controller != nullptr) {
      entry.Controller->Dispose();
    }
  }
  rules->Dispose();
  // Ends the remaining timers, whose lambdas capture this unguarded, along with the dispatcher
  // that the constructor added. The accessors still work afterwards, because rules and
  // eventsDispatcher are disposed but not set to null.
  disposables.Dispose();
  SetIsHpRestorationSequenceActive(false);
}

} // namespace Marivel
