/*
 * Ability effects travel in a loop here: a pool is filled under the ability's name, an effect is
 * lent from its front, and it rejoins the back when returned. The battle side takes the rule
 * switches an ability makes, logs them and writes them to the dancer model with the given id, so a
 * test can check both the order of calls and the resulting state. Timers and dance HP belong to
 * the fake battle, and a test that needs HP assigns the manager itself. Records are plain public
 * fields that tests read directly.
 */
#pragma once

// Fakes for the ability and dance-HP tests: a battle HUD that records what the battle asks of it
// and holds real effect pools, and a battle that hosts abilities.

#include "battle/abilities/Ability.h"
#include "battle/abilities/AbilityFX.h"
#include "battle/abilities/IAbilityHost.h"
#include "battle/hp/DanceHPManager.h"
#include "battle/model/CharacterModel.h"
#include "battle/services/IBattleUIManager.h"
#include "battle/stats/BattleStatsInfo.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "platform/rx/CompositeDisposable.h"
#include "tests/battle/BattleTestSupport.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Marivel::Testing {

// Methods with an empty body or a null result keep no trace of the call. State changes only
// through pool requests, effects lent and returned, popups, HP views and quits.
class FakeBattleUI : public IBattleUIManager {
public:
  static constexpr int POOL_SIZE = 5;

  void Init() override {}
  void CreatePools(QTEType) override {}
  IEventView* GetEventView(EventTypes) override { return nullptr; }
  void PutItemBack(EventTypes, IEventView*) override {}
  IEventView* SpawnEventView(EventTypes, QTEType, engine::Transform*) override { return nullptr; }
  engine::GameObject* EventViewObject(IEventView*) override { return nullptr; }

  // Five instances with a particle system of `effectDuration` seconds; a name keeps its pool.
  void CreateAbilityEffectsPool(const Ability& ability) override {
    // Logged before the early return below, so a repeated request for the same name still shows up
    // here.
    poolRequests.push_back(ability.Name());
    auto& pool = pools[ability.Name()];
    // With at least one effect left in the pool, the request adds nothing.
    if (!pool.empty()) {
      return;
    }
    for (int i = 0; i < POOL_SIZE; ++i) {
      engine::GameObject* item = engine::GameObject::Create(ability.Name() + "FX");
      auto* particles = item->AddComponent<engine::ParticleSystem>();
      // Read while the pool is being filled, so a test must set effectDuration before the request;
      // later changes do not reach effects that already exist.
      particles->Main().duration = effectDuration;
      item->AddComponent<AbilityFX>()->SetEffect(particles);
      pool.push_back(item);
    }
  }
  // Lends out the front item and removes it from the pool, so nobody else can get it until it is
  // put back. An unknown name and a drained pool both give null: after five loans without a
  // return, the sixth call gets nullptr.
  engine::GameObject* GetAbilityFX(const std::string& abilityName) override {
    auto found = pools.find(abilityName);
    if (found == pools.end() || found->second.empty()) {
      return nullptr;
    }
    engine::GameObject* item = found->second.front();
    found->second.pop_front();
    return item;
  }
  // Returned items join the back, so the one idle longest is lent next. The lookup creates a pool
  // for a name it has not seen.
  void PutAbilityFXBack(const std::string& abilityName, engine::GameObject* item) override {
    pools[abilityName].push_back(item);
    ++returned;
  }
  // Keeps the address, not a copy, so the ability must still be alive when a test looks through
  // the pointer.
  void ShowAbilityPopup(const Ability& ability) override { popups.push_back(&ability); }

  void Show(float) override {}
  void ShowScoreView(BattleStatsInfo&) override {}
  void ShowScoreViews(const std::vector<BattleStatsInfo*>&) override {}
  void ShowScoreProgress(const std::shared_ptr<BattleStats>&) override {}
  void HideScoreProgress() override {}
  // Stores the HP number as it is at the call. Later changes to the statistics leave the recorded
  // history as it was.
  void ShowDanceHPView(BattleStatsInfo& stat) override { hpViews.push_back(stat.CurrentDanceHP); }
  void HideDanceHPView() override {}
  void ShowBreakAnnouncement(int) override {}
  void InitQTESlots() override {}
  void ShowQTESlots() override {}
  void HideQTESlots() override {}
  IQTESlotsView* GetQTESlots() override { return nullptr; }
  IQTESlotsView* GetTutorialQTESlots() override { return nullptr; }
  void UpdateQTESlots(int) override {}
  void PlayPostMatchAnimations(RatingLetters) override {}
  IGameInfoView* GameInfoView() override { return nullptr; }
  IScoreScreenView* ScoreScreenView() override { return nullptr; }
  IQTETaskView* QTETaskView() override { return nullptr; }
  ITutorialInstructionView* TutorialInstructionView() override { return nullptr; }
  ITutorialMixMessageView* TutorialMixMessageView() override { return nullptr; }
  IQTETutorialPointer* QTETutorialPointer() override { return nullptr; }
  engine::Transform* EventTutorialEventViewsContainer() override { return nullptr; }
  engine::GameObject* EventTutorialUICamera() override { return nullptr; }
  ICharactersPairView* EndSongCharactersPair() override { return nullptr; }
  engine::GameObject* EndSongObject() override { return nullptr; }
  engine::GameObject* SuccessEffect() override { return nullptr; }
  engine::GameObject* FailEffect() override { return nullptr; }
  engine::GameObject* QteCanvas() override { return nullptr; }
  engine::GameObject* RegularCanvas() override { return nullptr; }
  engine::GameObject* GameEndCanvas() override { return nullptr; }
  bool IsGameFinished() const override { return false; }
  void SetIsGameFinished(bool) override {}
  // Counts first, so the callback already sees the new total. The check is needed because calling
  // an empty std::function throws.
  void OnQuitButtonClicked() override {
    ++quits;
    if (onQuit) onQuit();
  }
  void Dispose() override {}

  float effectDuration = 2.0f;
  std::map<std::string, std::deque<engine::GameObject*>> pools;
  std::vector<std::string> poolRequests;
  std::vector<const Ability*> popups;
  std::vector<int> hpViews;
  int returned = 0;
  int quits = 0;
  std::function<void()> onQuit;
};

// One battle with its dancer models and statistics by player id, its timer set and its dance HP.
class FakeAbilityHost : public IAbilityHost {
public:
  // Models and statistics get the same ids. A repeated id adds nothing, since emplace keeps the
  // entry already there.
  explicit FakeAbilityHost(std::vector<std::string> playerIds) {
    for (const auto& id : playerIds) {
      models.emplace(id, CharacterModel(id));
      stats.emplace(id, std::make_shared<BattleStatsInfo>(std::make_shared<FakePlayer>(id)));
    }
  }

  void SetNotMiss(const std::string& id, bool active) override {
    Record(id, "NotMiss", active, [&](CharacterModel& m) { m.NotMissIsActive = active; });
  }
  void SetUpgradeToPerfect(const std::string& id, bool active) override {
    Record(id, "UpgradeToPerfect", active, [&](CharacterModel& m) { m.UpgradeToPerfectIsActive = active; });
  }
  void SetHPShield(const std::string& id, bool active) override {
    Record(id, "HPShield", active, [&](CharacterModel& m) { m.HPShieldIsActive = active; });
  }
  void SetFinalScoreMultiplier(const std::string& id, float value) override {
    Record(id, "FinalScoreMultiplier", value, [&](CharacterModel& m) { m.FinalScoreMultiplier = value; });
  }
  void SetComboMultiplier(const std::string& id, float value) override {
    Record(id, "ComboMultiplier", value, [&](CharacterModel& m) { m.ComboMultiplier = value; });
  }
  // Only looks up the statistics and changes no HP. The pointer stays owned by the stats map, and
  // an id outside the battle gives null.
  BattleStatsInfo* UseHeal(const std::string& id) override {
    auto found = stats.find(id);
    return found != stats.end() ? found->second.get() : nullptr;
  }
  // Null until a test assigns hp, and null again after a reset.
  DanceHPManager* HPManager() override { return hp.get(); }
  platform::rx::CompositeDisposable& BattleTimers() override { return timers; }

  // Throws std::out_of_range for an id that was not given to the constructor, unlike the setters,
  // which skip such an id.
  CharacterModel& Model(const std::string& id) { return models.at(id); }

  std::map<std::string, CharacterModel> models;
  std::map<std::string, std::shared_ptr<BattleStatsInfo>> stats;
  std::shared_ptr<DanceHPManager> hp;
  // Declared after models and stats, so it is destroyed before them.
  platform::rx::CompositeDisposable timers;
  // "<setter> <value>" in call order.
  std::vector<std::string> calls;

private:
  // Logs first and looks up second: a call for an unknown id appears in calls but changes no
  // model. The id is not part of the entry. Flags print as 1 or 0 and floats with six decimals,
  // for example "NotMiss 1" and "ComboMultiplier 2.000000". The write lambda runs before this
  // returns, so its captures by reference stay valid.
  template <typename V, typename F>
  void Record(const std::string& id, const char* setter, V value, F write) {
    calls.push_back(std::string(setter) + " " + std::to_string(value));
    if (auto found = models.find(id); found != models.end()) {
      write(found->second);
    }
  }
};

} // namespace Marivel::Testing
