#pragma once

#include "battle/manager/BattleDialogs.h"
#include "battle/tutorial/TutorialGameLevel.h"
#include "engine/core/ConnectionList.h"
#include "engine/core/LifeToken.h"
#include "foundation/tables/EventRating.h"
#include "foundation/tables/EventTypes.h"

#include <chrono>
#include <map>
#include <memory>

namespace Marivel {

class BattleManager;

// The tutorial-mode branch of a battle: the level's QTE file is cut into segments by its breaks
// (Tap, Hold, Double, Swipe, then a mix); each opens with a dialog that demonstrates its event
// type and is danced again until enough passes are rated Good or better. The battle manager
// holds one in tutorial mode; the rules hand it every rated pass.
//
// A segment that cannot be completed through progress (no entry for it, so no goal) is not
// danced for ever: when its events run out it counts as done. A missing mix entry dispatches the
// mix without its message, so the dispatcher's end ends the level.
class TutorialBattle {
public:
  static constexpr float FIRST_SEGMENT_OFFSET = 2.0f;
  static constexpr float SEGMENT_OFFSET = 3.0f;
  static constexpr float REPEAT_OFFSET = 3.0f;
  static constexpr float MIX_OFFSET = 6.4f;
  // Progress and goal that complete a segment without dialog data at once.
  static constexpr int SKIP_PROGRESS = 999;
  static constexpr int SKIP_GOAL = 888;

  explicit TutorialBattle(BattleManager& owner);
  ~TutorialBattle();
  TutorialBattle(const TutorialBattle&) = delete;
  TutorialBattle& operator=(const TutorialBattle&) = delete;

  void UpdateMaxTutorialProgress();
  void InitEventTutorialData();
  void OnIntroFinished();
  void OpenTutorialDialog();
  void OnEventDemonstrated(const EventModelPtr& eventModel, IEventView* eventView);
  void OnTutorialDialogClosed();
  void HandleEventTutorialEvent(EventRating rating);
  void OnLastEvent();
  void FinishTutorialModeLevel();
  const EventTutorialDialogData* GetEventTutorialData(EventTypes type) const;
  EventTypes GetCurrentTutorialEventType() const;
  // Ends the dialog subscriptions (the battle is being disposed).
  void Dispose();

  int CurrentBrake() const { return currentTutorialBrake; }
  int Progress() const { return currentTutorialProgress; }
  int Goal() const { return maxTutorialProgress; }
  const std::shared_ptr<const TutorialGameLevel>& Level() const { return level; }

private:
  void DispatchSegment(float timeOffset);
  // Ends the segment; segments without dialog data that follow end at once with the same rating.
  void CompleteSegment(EventRating rating);
  void StartMixSegment();
  void CloseDialogSubscriptions();

  BattleManager& owner;
  std::shared_ptr<const TutorialGameLevel> level;
  int currentTutorialBrake = 0;
  int currentTutorialProgress = 0;
  int maxTutorialProgress = -1;
  std::map<EventTypes, EventTutorialDialogData> eventTutorialDatas;
  std::shared_ptr<IEventTutorialDialog> tutorialDialog;
  engine::ConnectionList dialogConnections;
  std::chrono::system_clock::time_point tutorialDialogStartTime{};
  engine::LifeToken life;
};

} // namespace Marivel
