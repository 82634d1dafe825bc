#pragma once

#include "battle/combo/ComboManager.h"
#include "battle/dispatch/EventController.h"
#include "battle/dispatch/IEventViewPool.h"
#include "battle/model/ICharacterController.h"
#include "battle/model/IBattlePlayer.h"
#include "battle/rating/IBattleEventHooks.h"
#include "battle/rating/IBattleFeedback.h"
#include "battle/stats/BattleStats.h"
#include "engine/core/Connection.h"
#include "foundation/tables/SoundLabel.h"
#include "progression/levels/GameLevel.h"

#include <map>
#include <memory>
#include <vector>

namespace Marivel {

class AbilityActivator;
class DanceHPManager;
class TutorialBattle;

// The road of one QTE event through a battle, as the battle manager runs it: routing a dispatched
// event to one event controller per dancer (family substitutions, break banner, Showtime, marker
// views and their linking) and the event-finished step (rating upgrades, multipliers, combo,
// statistics, dance HP, feedback and the dance controller's reaction). A hit comes in from the
// marker through its event controller, and its feedback leaves through the one IBattleFeedback
// (plus the marker's own result effect, the combo displayer and the sound bus). Main thread only.
class BattleEventRules {
public:
  enum class TutorialMode { Off, On };

  struct BattlePlayer {
    std::shared_ptr<const IBattlePlayer> Player;
    std::shared_ptr<ICharacterController> Controller;
  };

  // The battle parts on the road besides the combo and the statistics; each may be null, and what
  // is missing is skipped. They must outlive this object.
  struct Parts {
    // The local player's marker views.
    IEventViewPool* Markers = nullptr;
    IBattleFeedback* Feedback = nullptr;
    DanceHPManager* HP = nullptr;
    AbilityActivator* Abilities = nullptr;
    TutorialBattle* Tutorial = nullptr;
  };

  // Players in battle order, the local player first. The hooks, combo manager and statistics must
  // outlive this object.
  BattleEventRules(std::shared_ptr<const GameLevel> stageInfo, std::vector<BattlePlayer> players,
                   ComboManager& comboManager, BattleStats& battleStats, IBattleEventHooks& hooks, Parts parts,
                   TutorialMode tutorialMode = TutorialMode::Off);
  // The same without parts: the rules alone (scores, combo, statistics).
  BattleEventRules(std::shared_ptr<const GameLevel> stageInfo, std::vector<BattlePlayer> players,
                   ComboManager& comboManager, BattleStats& battleStats, IBattleEventHooks& hooks);
  ~BattleEventRules();
  BattleEventRules(const BattleEventRules&) = delete;
  BattleEventRules& operator=(const BattleEventRules&) = delete;

  // The dispatcher's EventCreated handler.
  void OnEventCreated(EventModelPtr e);
  // Each controller's Finished handler.
  void OnEventFinished(EventController* controller, EventResult eventResult);

  // (((combo × power) × comboBooster) × abilityCombo), read before the combo changes.
  float GetShownMultiplier(const CharacterModel& model, const IBattlePlayer& player);
  static float GetPowerMultiplier(QTEType qteType, DanceType danceType, const IBattlePlayer& player);
  static float GetSkillBasedMultiplier(QTEType qteType, DanceType danceType, EventTypes eventType,
                                       const IBattlePlayer& player);

  const std::vector<std::shared_ptr<EventController>>& EventControllers() const { return eventControllers; }
  const std::vector<BattlePlayer>& Players() const { return players; }
  int Brakes() const { return brakes; }
  // Unsubscribes and disposes every live controller.
  void Dispose();

private:
  const BattlePlayer* FindPlayer(const std::string& playerId) const;
  void Remove(EventController* controller);
  // The hit's sound request on the sound bus.
  static void PlaySound(SoundLabel label);

  std::shared_ptr<const GameLevel> stageInfo;
  std::vector<BattlePlayer> players;
  ComboManager& comboManager;
  BattleStats& battleStats;
  IBattleEventHooks& hooks;
  Parts parts;
  TutorialMode tutorialMode = TutorialMode::Off;
  std::vector<std::shared_ptr<EventController>> eventControllers;
  std::map<EventController*, engine::Connection> finished;
  int brakes = 0;
  float previousSpawnDelay = 0.0f;
  IEventView* previousView = nullptr;
  std::map<EventTypes, SoundLabel> soundPairs{{EventTypes::Tap, SoundLabel::Tap},
                                              {EventTypes::Hold, SoundLabel::Hold},
                                              {EventTypes::Double, SoundLabel::Double},
                                              {EventTypes::Swipe, SoundLabel::Swipe}};
};

} // namespace Marivel
