/*
 * Runs a battle in which several clients dance the same level and exchange results through the
 * lobby. The start waits for the other humans to load; after that the local player's totals go out
 * after each marker and theirs come in, are checked and are stored in the shared battle
 * statistics. When the markers end, a handshake or a timeout closes the match, and the ranking
 * then yields the place, the rewards, the leaderboard and the score screen. Asynchronous answers
 * check a lifetime watcher before they touch the battle, because it may be disposed while they are
 * pending.
 */
#include "multiplayer/battle/MultiplayerBattleManager.h"

#include "battle/hp/DanceHPManager.h"
#include "battle/model/MasterAccount.h"
#include "battle/services/BattlePorts.h"
#include "battle/services/IBattleUIManager.h"
#include "battle/services/IScoreScreenView.h"
#include "dancers/views/BaseCharacterView.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "foundation/analytics/GameEvents.h"
#include "foundation/analytics/MultiplayerDanceEndedAnalyticsEvent.h"
#include "foundation/application/ApplicationManager.h"
#include "foundation/container/ContainerManager.h"
#include "foundation/dialogs/DialogManager.h"
#include "foundation/events/EventHolder.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/localization/LocalizationManager.h"
#include "hud/battle/BattleUIManager.h"
#include "multiplayer/battle/MatchRanking.h"
#include "multiplayer/battle/PostMultiplayerLeaderboard.h"
#include "multiplayer/chat/ChatView.h"
#include "platform/rx/MainThreadScheduler.h"
#include "progression/account/PlayerAccount.h"

#include <algorithm>
#include <cmath>

namespace Marivel::Multiplayer {

using Common::Container::ContainerManager;
using Localization::LocalizationManager;

namespace {

// The highest total a client may report: what the leaderboard's integer statistic can hold.
constexpr float MAX_REPORTED_SCORE = 1.0e9f;

// Both ends are allowed: with 100 markers, 0 and 100 pass while -1 and 101 do not.
bool InRange(int value, int most) { return value >= 0 && value <= most; }

RemoteBattleStats ToRemote(const std::string& playerId, const BattleStatsInfo& stats) {
  return RemoteBattleStats(playerId, stats.TotalScore(), stats.MaxCombo, stats.MissesCount, stats.BadsCount,
                           stats.GoodCount, stats.GreatCount, stats.PerfectCount);
}

BattleStatsValues ToValues(const RemoteBattleStats& stats) {
  BattleStatsValues values;
  values.PlayerId = stats.PlayerId();
  values.Score = stats.Score();
  values.MaxCombo = stats.MaxCombo();
  values.MissesCount = stats.MissesCount();
  values.BadsCount = stats.BadsCount();
  values.GoodCount = stats.GoodCount();
  values.GreatCount = stats.GreatCount();
  values.PerfectCount = stats.PerfectCount();
  return values;
}

} // namespace

MultiplayerBattleManager::MultiplayerBattleManager(std::shared_ptr<EventsDispatcher> eventsDispatcher_,
                                                   std::shared_ptr<const GameLevel> stageInfo_, Players players_,
                                                   engine::GameObject* environment_,
                                                   engine::GameObject* charactersParent_,
                                                   std::shared_ptr<IMatchLobby> lobby_,
                                                   std::shared_ptr<IMatchBackend> backend_)
    : BattleManager(std::move(eventsDispatcher_), std::move(stageInfo_), std::move(players_), environment_,
                    charactersParent_),
      lobby(std::move(lobby_)), backend(std::move(backend_)) {
  // Results and send failures are followed from construction until Dispose; the other lobby events
  // are connected only for the phase that needs them.
  if (lobby != nullptr) {
    lobbyConnections.Add(lobby->OnRemotePlayerBattleDataRefreshedEvent.Connect(
        [this](const RemoteBattleStats& stats) { OnRemotePlayerBattleDataRefreshed(stats); }));
    lobbyConnections.Add(lobby->EventFailedEvent.Connect([this] { OnNetworkEventFailed(); }));
  } else {
    engine::Debug::LogError("MultiplayerBattleManager: no lobby client; the match cannot exchange results");
  }
  if (danceHPManager != nullptr) {
    danceHPManager->SetEnabled(false);
  }
  LabelDancers();
}

void MultiplayerBattleManager::LabelDancers() {
  // The local dancer carries the player's name alone, every other one "name [level]".
  for (const PlayerEntry& entry : GetPlayers()) {
    if (entry.Player == nullptr || entry.Controller == nullptr) {
      continue;
    }
    // Only the first view gets a label, and only if it is a character view; other dancers are
    // passed over without an error.
    const auto views = entry.Controller->Views();
    auto* view = views.empty() ? nullptr : dynamic_cast<Dancers::BaseCharacterView*>(views.front());
    if (view == nullptr) {
      continue;
    }
    if (IsMasterAccount(entry.Player->PlayerId())) {
      view->SetName(entry.Player->PlayerName());
    } else {
      const auto& experience = entry.Player->ExperienceModel;
      // A player without an experience model is shown with level 0.
      view->SetName(entry.Player->PlayerName(), experience != nullptr ? experience->Level : 0);
    }
  }
}

MultiplayerBattleManager::~MultiplayerBattleManager() { StopTimeout(); }

std::string MultiplayerBattleManager::LocalPlayerId() const {
  return Player() != nullptr ? Player()->PlayerId() : std::string();
}

// Clearing the pointer lets this be called from several places, in any order, without disposing
// the same timer twice.
void MultiplayerBattleManager::StopTimeout() {
  if (postMatchTimeoutTimer != nullptr) {
    postMatchTimeoutTimer->Dispose();
    postMatchTimeoutTimer = nullptr;
  }
}

// Decides whether the start has to wait. With at least one human opponent it waits for the lobby's
// signal that everybody has loaded; against bots alone, or without a lobby, the dance starts at
// once.
void MultiplayerBattleManager::PostCharacterInitialized() {
  bool withHumans = false;
  if (applicationManager != nullptr) {
    withHumans =
        std::any_of(applicationManager->MultiplayerPlayers.begin(), applicationManager->MultiplayerPlayers.end(),
                    [](const std::shared_ptr<BasePlayer>& other) { return other != nullptr && !other->IsBot(); });
  }
  if (withHumans && lobby != nullptr) {
    allLoaded = lobby->OnAllPlayersLoadedGameSceneEvent.Connect([this] { OnAllPlayersLoadedGameScene(); });
  } else {
    OnAllPlayersLoadedGameScene();
  }
  // Sent only after the subscription above, so a signal raised during the send is not missed. The
  // immediate start may already have led to a disposal, hence the check.
  if (lobby != nullptr && !IsDisposed()) {
    lobby->SendGameSceneLoaded();
  }
}

void MultiplayerBattleManager::OnAllPlayersLoadedGameScene() {
  // Disconnected first, so that a repeated signal cannot start the same battle twice.
  allLoaded.Disconnect();
  BattleManager::OnAllPlayersLoadedGameScene();
  if (lobby != nullptr) {
    // Misses and departures matter only once the dancers are moving, so these two are connected
    // here and not in the constructor.
    remoteMissed = lobby->OnRemotePlayerHasMissedRefreshedEvent.Connect(
        [this](const RemoteMissedStats& stats) { OnRemotePlayerHasMissedRefreshed(stats.PlayerId, stats.HasMissed); });
    remoteLeft = lobby->OnRemotePlayerLeftRoomEvent.Connect(
        [this](const std::string& playerId) { RemotePlayerLeftRoom(playerId); });
    lobby->SetReadyInLobby(false);
  }
  if (battleUIManager != nullptr) {
    battleUIManager->HideScoreProgress();
  }
}

void MultiplayerBattleManager::PostEventFinished(CharacterModel& model, const std::string& playerId, bool missed) {
  (void)model;
  // Only the local player's own results travel: every client rates the bots itself, and the other
  // humans' dancers play what their clients report.
  const auto stats = battleStats->GetStat(playerId);
  if (stats == nullptr || lobby == nullptr || !IsMasterAccount(playerId)) {
    return;
  }
  // These are running totals rather than the outcome of one marker. The missed flag travels
  // separately because it drives the remote dancer's animation, not the score.
  lobby->SendBattleStats(ToRemote(playerId, *stats));
  lobby->SendHasMissedStats(RemoteMissedStats(playerId, missed));
}

void MultiplayerBattleManager::OnRemotePlayerBattleDataRefreshed(const RemoteBattleStats& stats) {
  // Another client's word: it must name a human dancer of this battle who is still in the room,
  // never the local player or a bot (every client rates those itself), with numbers the level allows.
  const std::string& id = stats.PlayerId();
  if (finished) {
    // The places are taken: a result arriving after the wait must not reorder the ranking shown
    // against the place already rewarded.
    engine::Debug::LogWarning("MultiplayerBattleManager: results for " + id + " after the match ended are ignored");
    return;
  }
  const auto stat = battleStats->GetStat(id);
  // A missing entry means the id belongs to nobody dancing in this battle.
  if (stat == nullptr || IsMasterAccount(id)) {
    engine::Debug::LogWarning("MultiplayerBattleManager: results for " + id + " who is no remote dancer are ignored");
    return;
  }
  for (const PlayerEntry& entry : GetPlayers()) {
    if (entry.Player != nullptr && entry.Player->IsBot() &&
        StringExtensions::EqualsIgnoreCase(entry.Player->PlayerId(), id)) {
      engine::Debug::LogWarning("MultiplayerBattleManager: results for the bot " + id + " are ignored");
      return;
    }
  }
  if (lobby != nullptr) {
    const auto members = lobby->RoomMemberIds();
    if (std::none_of(members.begin(), members.end(), [&id](const std::string& m) { return m == id; })) {
      engine::Debug::LogWarning("MultiplayerBattleManager: results for " + id + " who is not in the room are ignored");
      return;
    }
  }
  const BattleStatsValues values = ToValues(stats);
  // Each marker gives at most one rating, so the level's marker count limits the combo and every
  // single counter.
  const int markers = static_cast<int>(GetEventsDispatcher()->Events().size());
  // The counters are also limited together: with 100 markers, 60 perfect and 50 great pass one by
  // one, but their sum of 110 is rejected. The sum is taken before the single checks have run, so
  // it is widened to long long to keep five extreme values from overflowing an int.
  const long long counted = static_cast<long long>(values.MissesCount) + values.BadsCount + values.GoodCount +
                            values.GreatCount + values.PerfectCount;
  // The finite check turns away NaN and infinity, which would upset the sorting of the ranking.
  const bool valid = std::isfinite(values.Score) && values.Score >= 0.0f && values.Score <= MAX_REPORTED_SCORE &&
                     InRange(values.MaxCombo, markers) && InRange(values.MissesCount, markers) &&
                     InRange(values.BadsCount, markers) && InRange(values.GoodCount, markers) &&
                     InRange(values.GreatCount, markers) && InRange(values.PerfectCount, markers) && counted <= markers;
  if (!valid) {
    engine::Debug::LogWarning("MultiplayerBattleManager: results for " + id + " out of range are ignored");
    return;
  }
  stat->SetValues(values);
  if (battleUIManager != nullptr) {
    battleUIManager->ShowScoreView(*stat);
  }
}

// Applies another client's report to its dancer here: a miss breaks the dance sequence, a hit lets
// it go on. The local dancer is excluded because its own input already drives it.
void MultiplayerBattleManager::OnRemotePlayerHasMissedRefreshed(const std::string& playerId, bool hasMissed) {
  if (IsMasterAccount(playerId)) {
    return;
  }
  ICharacterController* controller = FindController(playerId);
  if (controller == nullptr) {
    return;
  }
  engine::Debug::Log(std::string("HasMissed: ") + (hasMissed ? "True" : "False"));
  if (hasMissed) {
    controller->BreakSequence();
  } else {
    controller->ContinuePlaying();
  }
}

// Only the animation stops. The statistics stay in place, so a dancer who left still counts in the
// ranking and in the number of players.
void MultiplayerBattleManager::RemotePlayerLeftRoom(const std::string& playerId) {
  if (IsMasterAccount(playerId)) {
    return;
  }
  if (ICharacterController* controller = FindController(playerId)) {
    controller->BreakSequence();
  }
}

// Begins the wait for the other dancers once the local markers have run out. The listener and the
// timer are set up before the finishing message goes out, so an answer that comes back during the
// send still finds them.
void MultiplayerBattleManager::OnEventDispatcherFinishWork() {
  BattleManager::OnEventDispatcherFinishWork();
  remoteMissed.Disconnect();
  if (lobby != nullptr) {
    allFinished = lobby->OnAllPlayersFinishedDancingEvent.Connect([this] { OnAllPlayersFinishedDancing(); });
  }
  StopTimeout();
  const auto watch = lifetime.Watcher();
  // Scheduled even without a lobby; in that case the timeout is what ends the match. The watcher
  // keeps a late tick from reaching a battle that is gone.
  postMatchTimeoutTimer = platform::rx::MainThreadScheduler::Schedule(END_MATCH_TIMEOUT, [this, watch] {
    if (watch.Alive()) {
      OnAllPlayersFinishedDancing();
    }
  });
  if (lobby == nullptr) {
    return;
  }
  // The final totals go out before the finishing message, so that the others can have them before
  // they close the match.
  if (const auto stats = battleStats->GetStat(LocalPlayerId())) {
    lobby->SendBattleStats(ToRemote(LocalPlayerId(), *stats));
  }
  lobby->SendFinishedDancing();
}

void MultiplayerBattleManager::OnAllPlayersFinishedDancing() {
  // The handshake and the timeout both lead here; the first one ends the wait for both.
  if (finished) {
    return;
  }
  // Set before the base class goes on, because from here on late results are refused and a second
  // trigger returns early.
  finished = true;
  StopTimeout();
  allFinished.Disconnect();
  BattleManager::OnAllPlayersFinishedDancing();
}

// Recomputed from the current statistics; -1 for an id that did not dance, which HasWon therefore
// treats as not won.
int MultiplayerBattleManager::GetPlayerPlace0(const std::string& playerId) const {
  return MatchRanking::GetPlayerPlace0(*battleStats, playerId);
}

bool MultiplayerBattleManager::HasWon(const std::string& playerId) const { return GetPlayerPlace0(playerId) == 0; }

void MultiplayerBattleManager::FinishGame() {
  if (battleUIManager != nullptr && battleUIManager->IsGameFinished()) {
    return; // the rewards are asked for once per match
  }
  BattleManager::FinishGame();
  if (const auto chat = Common::Container::ContainerManager::Find<ChatView>()) {
    chat->Show();
  }
  // Turns the zero-based place into the one players know: first is 1. A local player missing from
  // the statistics gives -1 + 1 = 0.
  const int place = GetPlayerPlace0(LocalPlayerId()) + 1;
  const int amount = static_cast<int>(MatchRanking::Ordered(*battleStats).size());
  Common::EventsSystem::EventHolder<GameEvents>::Dispatcher().Broadcast(GameEvents::MultiplayerLevelComplete, place);
  const auto stats = battleStats->GetStat(LocalPlayerId());
  if (backend == nullptr) {
    engine::Debug::LogError("MultiplayerBattleManager: no backend; the match ends without rewards");
    // An empty list still goes through the usual reward step, so the end of the match is not left
    // waiting for an answer.
    OnRewardsReceived({});
    return;
  }
  // The fraction is cut off, not rounded: 1234.9 is posted as 1234.
  backend->PostScore(stats != nullptr ? static_cast<int>(std::trunc(stats->TotalScore())) : 0);
  const int ownerLevel = lobby != nullptr ? lobby->GetLevelOfRoomOwner() : -1;
  const auto watch = lifetime.Watcher();
  // The answer may arrive after the player has left the battle, so this is used only while the
  // watcher is alive.
  backend->FinishMatch(ownerLevel, place, amount, [this, watch](std::vector<GameLevelReward> rewards) {
    if (watch.Alive()) {
      OnRewardsReceived(std::move(rewards));
    }
  });
}

void MultiplayerBattleManager::OnRewardsRefreshed(const std::vector<GameLevelReward>& rewards) {
  BattleManager::OnRewardsRefreshed(rewards);
  if (auto* hud = dynamic_cast<GUI::BattleUIManager*>(battleUIManager.get())) {
    // The HUD takes the zero-based place, unlike the popup below, which shows it counted from 1.
    hud->PlayPostMatchAnimations(GetPlayerPlace0(LocalPlayerId()));
  }
}

std::shared_ptr<IPostMatchRewardsPopup>
MultiplayerBattleManager::OpenPostMatchPopup(const std::vector<GameLevelReward>& rewards) {
  // One place for the whole match, so the same text is put on every card.
  const std::string place = std::to_string(GetPlayerPlace0(LocalPlayerId()) + 1);
  std::vector<CardRewardData> cards;
  cards.reserve(rewards.size());
  for (const GameLevelReward& reward : rewards) {
    cards.push_back(CardRewardData{std::string(), reward.ToRewardData(), place});
  }
  return BattlePorts::MenusOrNone().OpenPostMatchRewardsPopup(cards);
}

void MultiplayerBattleManager::OnPostMatchPopupClosed(const std::vector<GameLevelReward>& rewards) {
  // Closing the popup may be reported more than once, but the leaderboard is to open a single
  // time.
  if (rankingShown) {
    return;
  }
  rankingShown = true;
  BattleManager::OnPostMatchPopupClosed(rewards);
  engine::GameObject* parent = battleUIManager != nullptr ? battleUIManager->GameEndCanvas() : nullptr;
  auto* ranking = engine::TemplateRegistry::Instantiate<PostMultiplayerLeaderboard>(RANKING_TEMPLATE, parent);
  if (ranking == nullptr) {
    engine::Debug::LogWarning("MultiplayerBattleManager: no ranking view; the score screen follows at once");
    ShowScoreScreen(rewards);
    return;
  }
  // The rewards arrive by reference and may be gone by the time the player closes the leaderboard,
  // so the handler keeps its own copy.
  auto shared = std::make_shared<std::vector<GameLevelReward>>(rewards);
  const auto watch = lifetime.Watcher();
  rankingClosed = ranking->OnClosedEvent.Connect([this, watch, shared] {
    if (!watch.Alive()) {
      return;
    }
    rankingClosed.Disconnect();
    ShowScoreScreen(*shared);
  });
  // Shown only after the handler is connected, so a close during Show would still lead on to the
  // score screen.
  ranking->Show(battleStats);
}

void MultiplayerBattleManager::ShowScoreScreen(const std::vector<GameLevelReward>& rewards) {
  IScoreScreenView* scoreScreen = battleUIManager != nullptr ? battleUIManager->ScoreScreenView() : nullptr;
  if (scoreScreen == nullptr) {
    engine::Debug::LogWarning("MultiplayerBattleManager: the HUD has no score screen");
    return;
  }
  scoreScreen->Show(battleStats, rewards);
}

void MultiplayerBattleManager::SendAnalyticEvent(Analytics::DanceEndType endType) {
  // Place, letter, presses and power are read now, before the request, and captured by value. The
  // statistics are captured as a shared pointer, which keeps them alive, and their counters are
  // read when the answer arrives.
  const auto stats = battleStats->GetStat(LocalPlayerId());
  const auto account = Player();
  const int power = account != nullptr ? account->GetPowerOfCurrentCharacters() : 0;
  const int place0 = GetPlayerPlace0(LocalPlayerId());
  // The local player is taken off: four entries mean three opponents.
  const int opponents = static_cast<int>(battleStats->Stats.size()) - 1;
  const RatingLetters letter = LocalLetter();
  const int presses = AbilityMarkerPresses();
  const QTEType qteType = StageInfo()->QTEType;
  const GameMode mode = CurrentGameMode();
  if (backend == nullptr) {
    return;
  }
  const auto watch = lifetime.Watcher();
  backend->RefreshMultiplayerStats([=, this](std::uint64_t played) {
    if (!watch.Alive()) {
      return;
    }
    // The event carries the room's name as the match id, so nothing is sent once the room is gone.
    if (lobby == nullptr || !lobby->IsInRoom()) {
      engine::Debug::LogError("You're not in the room anymore. Aborting");
      return;
    }
    Analytics::MultiplayerDanceEndedAnalyticsEvent(
        qteType, letter, stats != nullptr ? stats->TotalScore() : 0.0f, presses,
        stats != nullptr ? stats->PerfectCount : 0, stats != nullptr ? stats->GreatCount : 0,
        stats != nullptr ? stats->GoodCount : 0, stats != nullptr ? stats->BadsCount : 0,
        stats != nullptr ? stats->MissesCount : 0, place0, stats != nullptr ? stats->MaxCombo : 0, mode,
        lobby->RoomName(), played, power, opponents, endType)
        .Send();
  });
}

void MultiplayerBattleManager::OnNetworkEventFailed() {
  // The time scale is global, so this freezes the whole game, not just the dance, while the popup
  // is open.
  engine::Time::SetTimeScale(0.0f);
  const auto dialogs = ContainerManager::Find<DialogManager>();
  if (dialogs == nullptr) {
    engine::Debug::LogError("MultiplayerBattleManager: a match event could not be sent and no popup can say so");
    return;
  }
  const auto watch = lifetime.Watcher();
  dialogs->OpenWarningPopupView(LocalizationManager::GetLocalizedString("MULTIPLAYER_DISCONNECTEDPOPUP_TITLE"),
                                LocalizationManager::GetLocalizedString("MULTIPLAYER_DISCONNECTEDPOPUP_MESSAGE"), false,
                                true, [this, watch] {
                                  // Restored before the watcher is consulted: time has to run
                                  // again even if the battle was disposed while the popup was
                                  // open.
                                  engine::Time::SetTimeScale(1.0f);
                                  // Looked up afresh instead of captured, since the manager may
                                  // have changed by the time the player answers.
                                  if (const auto open = ContainerManager::Find<DialogManager>()) {
                                    open->CloseAllOpenedDialogs();
                                  }
                                  if (watch.Alive() && battleUIManager != nullptr) {
                                    battleUIManager->OnQuitButtonClicked();
                                  }
                                });
}

// Ends the battle's ties to the lobby, the timer and pending answers; a second call returns at
// once.
void MultiplayerBattleManager::Dispose() {
  if (IsDisposed()) {
    return;
  }
  BattleManager::Dispose();
  // From here on, callbacks still under way see a dead watcher and leave the battle alone.
  lifetime.Invalidate();
  StopTimeout();
  if (applicationManager != nullptr) {
    // The list belongs to the application manager and would outlast this battle; the next one
    // reads it to decide whether to wait for humans.
    applicationManager->MultiplayerPlayers.clear();
  }
  // The lobby lives on after the battle, so each handler that captured this has to be taken off
  // it, whichever phase the match had reached.
  allLoaded.Disconnect();
  allFinished.Disconnect();
  remoteMissed.Disconnect();
  remoteLeft.Disconnect();
  rankingClosed.Disconnect();
  lobbyConnections.DisconnectAll();
}

} // namespace Marivel::Multiplayer
