/*
 * Replaces what surrounds a battle with recorders: many calls just raise a counter or append to a
 * public list that a test reads afterwards. The fakes that move the battle on do so in game time
 * or through the main-thread queue, so a test has to advance the engine before an intro ends, an
 * info panel closes or a completed level is answered. Account refreshes and held backend calls
 * wait until the test itself releases them. BattleWorld owns the set a battle needs, and its
 * Install hands out the HUD and camera through the container and the rest through BattlePorts.
 */
#pragma once

// Fakes of what the battle reaches above it (HUD, camera, backend, account refresh, step
// tutorials) and a small battle fixture, for the battle manager, installer and tutorial tests
// and the end-to-end battle of tests/game.

#include "battle/manager/BattleManager.h"
#include "battle/services/BattlePorts.h"
#include "battle/services/IBattleBackend.h"
#include "battle/services/IBattleUIManager.h"
#include "battle/services/ICameraManager.h"
#include "battle/services/ITutorialSteps.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "foundation/container/ContainerManager.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/MainThreadScheduler.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Marivel::FlowTesting {

// The level info panel: hides ShownTime after it was shown and then starts the battle proper on
// the registered battle manager, as the HUD's panel does.
class FakeGameInfoView : public IGameInfoView {
public:
  void Show(const GameLevel& level) override {
    shownLevels.push_back(level.Id);
    // shownTime is read at this moment, so a test that wants a shorter panel sets it before Show.
    timers.Add(platform::rx::MainThreadScheduler::Schedule(shownTime, [] {
      // Looked up when the timer fires and not when the panel is shown, so a battle torn down in
      // between is not found and nothing starts.
      if (const auto battle = Common::Container::ContainerManager::Find<BattleManager>()) {
        battle->OnBattleStarted();
      }
    }));
  }
  float ShownTime() const override { return shownTime; }

  float shownTime = 4.0f;
  std::vector<int> shownLevels;
  platform::rx::CompositeDisposable timers;
};

class FakeScoreScreen : public IScoreScreenView {
public:
  // Counts the showings and keeps the last arguments; the shared pointer holds the stats alive
  // even after the battle lets go of them.
  void Show(const std::shared_ptr<BattleStats>& stats, const std::vector<GameLevelReward>& rewards) override {
    ++shows;
    shownStats = stats;
    shownRewards = rewards;
  }
  int shows = 0;
  std::shared_ptr<BattleStats> shownStats;
  std::vector<GameLevelReward> shownRewards;
};

class FakeTaskView : public IQTETaskView {
public:
  // Keeps each pair in call order, so a test can follow the whole progress, such as (0, 3), (1,
  // 3), (2, 3).
  void Show(int progress, int goal) override { shown.emplace_back(progress, goal); }
  void Hide() override { ++hides; }
  std::vector<std::pair<int, int>> shown;
  int hides = 0;
};

class FakeInstructionView : public ITutorialInstructionView {
public:
  void Show(QTEType, EventTypes eventType, const std::string& text) override { shown.emplace_back(eventType, text); }
  void Hide() override { ++hides; }
  std::vector<std::pair<EventTypes, std::string>> shown;
  int hides = 0;
};

// Closes itself `closeAfter` seconds of game time after it was shown.
class FakeMixMessageView : public ITutorialMixMessageView {
public:
  void Show(std::function<void()> onClosed) override {
    ++shows;
    // The callback is handed to the timer, so with the default of 3 seconds the battle hears of
    // the closing only after that much game time.
    timers.Add(platform::rx::MainThreadScheduler::Schedule(closeAfter, std::move(onClosed)));
  }
  float closeAfter = 3.0f;
  int shows = 0;
  platform::rx::CompositeDisposable timers;
};

// A marker that only records what is asked of it.
class FakeEventView : public IEventView {
public:
  void Show(const EventModelPtr&) override { ++shows; }
  void UpdateGraphics(int) override {}
  void Link(IEventView* anotherView) override { linkedTo.push_back(anotherView); }
  void Finish() override {}
  void Hide() override { ++hides; }
  void SecondPass() override { ++secondPasses; }
  void ShowResultEffect(const EventResult& result) override { results.push_back(result); }
  void ShowAbilityEffect(const std::string&) override {}
  bool StoppedInteractingOnce() const override { return false; }
  // Hands out the view's own event, so a test can raise `interact` itself and drive the battle as
  // if the marker had been touched.
  Common::Event<float>& Interact() override { return interact; }
  Common::Event<EventTypes, IEventView*>& Hidden() override { return hidden; }
  int shows = 0;
  int hides = 0;
  int secondPasses = 0;
  std::vector<IEventView*> linkedTo;
  std::vector<EventResult> results;
  Common::Event<float> interact;
  Common::Event<EventTypes, IEventView*> hidden;
};

class FakeSlots : public IQTESlotsView {
public:
  void StartPulsating(float period) override { periods.push_back(period); }
  engine::Transform* GetTargetSlot(int) override { return nullptr; }
  std::vector<float> periods;
};

// The battle HUD: records what the battle asks of it. Parts are the fakes above (null ones can be
// set to test their absence); marker views are not pooled, so the dance controllers answer.
class FakeBattleUIManager : public IBattleUIManager {
public:
  void Init() override { ++inits; }
  void CreatePools(QTEType qteType) override { pools.push_back(qteType); }
  IEventView* GetEventView(EventTypes) override { return nullptr; }
  void PutItemBack(EventTypes, IEventView*) override {}
  IEventView* SpawnEventView(EventTypes eventType, QTEType, engine::Transform*) override {
    // Noted before the null check, so `spawned` also lists requests that get no view.
    spawned.push_back(eventType);
    // Break and Showtime get no marker even with the switch on: spawning Tap, then Break leaves
    // two entries in `spawned` and one view.
    if (!spawnDemonstrationViews || eventType == EventTypes::Break || eventType == EventTypes::Showtime) {
      return nullptr;
    }
    // The HUD owns the marker and hands out a bare pointer. Each sits in its own allocation, so
    // growth of the vector does not move it and earlier pointers stay valid.
    demonstrationViews.push_back(std::make_unique<FakeEventView>());
    return demonstrationViews.back().get();
  }
  engine::GameObject* EventViewObject(IEventView*) override { return nullptr; }
  void CreateAbilityEffectsPool(const Ability&) override { ++abilityPools; }
  engine::GameObject* GetAbilityFX(const std::string&) override { return nullptr; }
  void PutAbilityFXBack(const std::string&, engine::GameObject*) override {}
  void ShowAbilityPopup(const Ability&) override { ++abilityPopups; }
  void Show(float) override { ++showCalls; }
  void ShowScoreView(BattleStatsInfo&) override { ++scoreViewUpdates; }
  void ShowScoreViews(const std::vector<BattleStatsInfo*>& stats) override { scoreViews = stats.size(); }
  void ShowScoreProgress(const std::shared_ptr<BattleStats>&) override { ++scoreProgressShown; }
  void HideScoreProgress() override { ++scoreProgressHidden; }
  // Stores the value and not the stat, since the HP may go on changing after the call.
  void ShowDanceHPView(BattleStatsInfo& stat) override { hpShown.push_back(stat.CurrentDanceHP); }
  void HideDanceHPView() override { ++hpHidden; }
  void ShowBreakAnnouncement(int count) override { breaks.push_back(count); }
  void InitQTESlots() override { ++slotsInit; }
  void ShowQTESlots() override { ++slotsShown; }
  void HideQTESlots() override { ++slotsHidden; }
  IQTESlotsView* GetQTESlots() override { return &slots; }
  IQTESlotsView* GetTutorialQTESlots() override { return nullptr; }
  void UpdateQTESlots(int) override {}
  void PlayPostMatchAnimations(RatingLetters letter) override { postMatchLetters.push_back(letter); }
  // With hasInfoView off the battle gets no panel, so nothing here calls OnBattleStarted.
  IGameInfoView* GameInfoView() override { return hasInfoView ? &info : nullptr; }
  IScoreScreenView* ScoreScreenView() override { return &scoreScreen; }
  IQTETaskView* QTETaskView() override { return &task; }
  ITutorialInstructionView* TutorialInstructionView() override { return &instruction; }
  ITutorialMixMessageView* TutorialMixMessageView() override { return &mix; }
  IQTETutorialPointer* QTETutorialPointer() override { return nullptr; }
  engine::Transform* EventTutorialEventViewsContainer() override { return nullptr; }
  engine::GameObject* EventTutorialUICamera() override { return nullptr; }
  ICharactersPairView* EndSongCharactersPair() override { return nullptr; }
  engine::GameObject* EndSongObject() override { return endOfSong.Get(); }
  engine::GameObject* SuccessEffect() override { return success.Get(); }
  engine::GameObject* FailEffect() override { return fail.Get(); }
  engine::GameObject* QteCanvas() override { return nullptr; }
  engine::GameObject* RegularCanvas() override { return nullptr; }
  engine::GameObject* GameEndCanvas() override { return gameEnd.Get(); }
  bool IsGameFinished() const override { return gameFinished; }
  void SetIsGameFinished(bool finished) override { gameFinished = finished; }
  void OnQuitButtonClicked() override { ++quits; }
  void Dispose() override {
    // The counter goes up before the hook, so a hook that reads it sees this disposal included.
    ++disposals;
    if (onDispose) {
      onDispose();
    }
  }
  std::function<void()> onDispose;

  // Scene objects the battle switches on and off at its end.
  void MakeEndObjects() {
    // Without this call the four Refs stay empty and their getters have no object to give.
    endOfSong = engine::GameObject::Create("EndOfSong");
    success = engine::GameObject::Create("Success");
    fail = engine::GameObject::Create("Fail");
    gameEnd = engine::GameObject::Create("GameEndCanvas");
    // All start switched off, so one found active later was switched on by the battle.
    for (engine::GameObject* object : {endOfSong.Get(), success.Get(), fail.Get(), gameEnd.Get()}) {
      object->SetActive(false);
    }
  }

  FakeGameInfoView info;
  FakeScoreScreen scoreScreen;
  FakeTaskView task;
  FakeInstructionView instruction;
  FakeMixMessageView mix;
  FakeSlots slots;
  bool hasInfoView = true;
  bool spawnDemonstrationViews = false;
  bool gameFinished = false;
  engine::Ref<engine::GameObject> endOfSong, success, fail, gameEnd;
  std::vector<QTEType> pools;
  std::vector<EventTypes> spawned;
  std::vector<std::unique_ptr<FakeEventView>> demonstrationViews;
  std::vector<int> breaks;
  std::vector<int> hpShown;
  std::vector<RatingLetters> postMatchLetters;
  std::size_t scoreViews = 0;
  int inits = 0, abilityPools = 0, abilityPopups = 0, showCalls = 0, scoreViewUpdates = 0, scoreProgressShown = 0,
      scoreProgressHidden = 0, hpHidden = 0, slotsInit = 0, slotsShown = 0, slotsHidden = 0, quits = 0, disposals = 0;
};

// The camera director: the intro lasts StartTimelineDuration, the finish sequence finishDuration
// (game time).
class FakeCameraManager : public ICameraManager {
public:
  float StartTimelineDuration() const override { return startDuration; }
  void RestartSequence(Sequence sequence) override {
    restarts.push_back(sequence);
    // Only a start from the beginning schedules the end of the intro; other sequences are recorded
    // and nothing follows by itself.
    if (sequence == Sequence::FromStart) {
      timers.Add(platform::rx::MainThreadScheduler::Schedule(startDuration, [this] { IntroFinished.Invoke(); }));
    }
  }
  void FinishSequence() override {
    ++finishes;
    timers.Add(platform::rx::MainThreadScheduler::Schedule(finishDuration, [this] { SequenceFinished.Invoke(); }));
  }
  void Dispose() override {
    ++disposals;
    // Drops pending timers first: their callbacks hold a bare `this` and would otherwise raise
    // IntroFinished or SequenceFinished after the disposal.
    timers.Clear();
    if (onDispose) {
      onDispose();
    }
  }
  std::function<void()> onDispose;

  float startDuration = 3.0f;
  float finishDuration = 2.0f;
  std::vector<Sequence> restarts;
  int finishes = 0;
  int disposals = 0;
  platform::rx::CompositeDisposable timers;
};

// The backend's battle calls; answers through the main-thread queue (next frame), or holds them.
class FakeBattleBackend : public IBattleBackend {
public:
  enum class Answer { Succeed, Fail, Hold };
  struct Call {
    int levelId = 0;
    RatingLetters rating{};
    GameMode gameMode = GameMode::None;
    std::vector<int> achievements;
  };

  void CompleteLevel(int levelId, RatingLetters rating, GameMode gameMode, const std::vector<int>& achievements,
                     std::function<void(std::vector<GameLevelReward>)> onRewards, Failure onFailure) override {
    calls.push_back({levelId, rating, gameMode, achievements});
    // A queued answer is used up by one call. With answers {Fail, Hold} and answer Succeed, the
    // first call fails, the second is held, and the third and later ones succeed.
    const Answer now = answers.empty() ? answer : answers.front();
    if (!answers.empty()) {
      answers.erase(answers.begin());
    }
    switch (now) {
    // The rewards are copied as the call comes in, so changing the field before the next frame
    // does not alter this answer.
    case Answer::Succeed: engine::MainThreadQueue::Post([onRewards, rewards = rewards] { onRewards(rewards); }); break;
    case Answer::Fail: engine::MainThreadQueue::Post([onFailure] { onFailure("backend down"); }); break;
    // Nothing is posted: the test answers later by calling the entry in `held` with rewards of its
    // choice. The failure callback is not kept, so a held call can only succeed.
    case Answer::Hold: held.push_back(std::move(onRewards)); break;
    }
  }
  // Answers at once, inside the call, and with a refusal, whereas CompleteLevel leaves its answer
  // for later.
  void TryRestoreHP(std::function<void(bool)> onAnswer, Failure) override { onAnswer(false); }

  Answer answer = Answer::Succeed;
  std::vector<Answer> answers; // per call, before `answer`
  std::vector<GameLevelReward> rewards;
  std::vector<Call> calls;
  std::vector<std::function<void(std::vector<GameLevelReward>)>> held;
};

class FakeAccountRefresh : public IAccountRefresh {
public:
  // Both refreshes share one pending list and drop their failure callback, so they can be left
  // waiting but cannot fail.
  void RefreshInventoryAndCurrencies(std::function<void()> onDone, Failure) override {
    ++inventoryRefreshes;
    pending.push_back(std::move(onDone));
  }
  void RefreshUserExperienceAndLevel(std::function<void()> onDone, Failure) override {
    ++experienceRefreshes;
    pending.push_back(std::move(onDone));
  }
  // Answers the refreshes in the given order (indexes into the pending list).
  void AnswerAll() {
    // The list is emptied before the first answer runs. An answer that asks for another refresh
    // thus lands in the new list and waits for the next AnswerAll, and does not disturb the loop.
    auto answers = std::move(pending);
    pending.clear();
    for (auto& answer : answers) {
      answer();
    }
  }
  int inventoryRefreshes = 0;
  int experienceRefreshes = 0;
  std::vector<std::function<void()>> pending;
};

class FakeTutorialSteps : public ITutorialSteps {
public:
  // Every request is noted, yet only ids the test put in `showable` are reported as shown; with
  // {3}, asking for 4 is logged and answers false.
  bool ShowTutorial(int id) override {
    shown.push_back(id);
    return showable.count(id) > 0;
  }
  bool CompleteTutorial(int id) override {
    completed.push_back(id);
    // Raised after the id is stored, so a listener that asks IsCompleted already gets true.
    completedEvent.Invoke(id);
    return true;
  }
  bool RevertTutorial(int id) override {
    // The id stays in `completed`: after completing and reverting 7, IsCompleted(7) is still true.
    reverted.push_back(id);
    return true;
  }
  bool IsCompleted(int id) const override {
    return std::find(completed.begin(), completed.end(), id) != completed.end();
  }
  Common::Event<int>& TutorialCompletedEvent() override { return completedEvent; }

  std::set<int> showable;
  std::vector<int> shown, completed, reverted;
  Common::Event<int> completedEvent;
};

// The dancers' ports of a test, each answering through its function (null without one).
struct FakeDancerFactory : IDancerFactory {
  std::shared_ptr<ICharacterController> CreateCharacterController(const std::shared_ptr<BasePlayer>& player,
                                                                  engine::GameObject* parent,
                                                                  QTEType qteType) override {
    // The function is read at each call, so a test can set or swap it after the factory was given
    // to the ports.
    return create ? create(player, parent, qteType) : nullptr;
  }
  std::function<std::shared_ptr<ICharacterController>(const std::shared_ptr<BasePlayer>&, engine::GameObject*, QTEType)>
      create;
};
struct FakeCameraFactory : ICameraFactory {
  std::shared_ptr<ICameraManager> CreateCameraManager(const CameraManagerInfo& info) override {
    return create ? create(info) : nullptr;
  }
  std::function<std::shared_ptr<ICameraManager>(const CameraManagerInfo&)> create;
};

// The tutorials port of a test: the fake step tutorials and, when set, an event-tutorial dialog.
struct FakeBattleTutorials : IBattleTutorials {
  ITutorialSteps* TutorialSteps() override { return steps; }
  std::shared_ptr<IEventTutorialDialog> OpenEventTutorialDialog(const EventTutorialDialogData& data) override {
    return openDialog ? openDialog(data) : nullptr;
  }
  ITutorialSteps* steps = nullptr;
  std::function<std::shared_ptr<IEventTutorialDialog>(const EventTutorialDialogData&)> openDialog;
};

// The battle's upper-layer services, registered and given to the battle as its ports.
struct BattleWorld {
  std::shared_ptr<FakeBattleUIManager> ui = std::make_shared<FakeBattleUIManager>();
  std::shared_ptr<FakeCameraManager> camera = std::make_shared<FakeCameraManager>();
  std::shared_ptr<FakeBattleBackend> backend = std::make_shared<FakeBattleBackend>();
  std::shared_ptr<FakeAccountRefresh> refresh = std::make_shared<FakeAccountRefresh>();
  FakeTutorialSteps tutorials;
  std::shared_ptr<FakeBattleTutorials> tutorialsPort = std::make_shared<FakeBattleTutorials>();

  void Install() {
    using Common::Container::ContainerManager;
    // AddOrReplace lets a test install a new world over services that are already registered.
    ContainerManager::AddOrReplace<IBattleUIManager>(ui);
    ContainerManager::AddOrReplace<ICameraManager>(camera);
    auto& ports = BattlePorts::Get();
    ports.Backend = backend;
    ports.AccountRefresh = refresh;
    // The port keeps the address of a member, so the world must stay in place and outlive each use
    // of the ports; moving or copying it afterwards would leave the port on the old object.
    tutorialsPort->steps = &tutorials;
    ports.Tutorials = tutorialsPort;
  }
};

} // namespace Marivel::FlowTesting
