#pragma once

#include "battle/services/BattlePorts.h"

#include <functional>
#include <memory>
#include <vector>

// The running battle as the HUD tests link it: each answer is a function a test sets, and an empty
// one does nothing (or answers null, empty, false).
namespace Marivel::Testing {

class LinkedBattle : public IRunningBattle {
public:
  void OnBattleStarted() override { Run(onBattleStarted); }
  void CheckForLevelUp() override { Run(checkForLevelUp); }
  void DisposeBattleManager() override { Run(disposeBattleManager); }
  std::shared_ptr<const GameLevel> StageInfo() override { return stageInfo ? stageInfo() : nullptr; }
  std::vector<IEventView*> LiveEventViews() override {
    return liveEventViews ? liveEventViews() : std::vector<IEventView*>{};
  }
  void Pause() override { Run(pause); }
  void Unpause() override { Run(unpause); }
  void DeinstallBattle() override { Run(deinstallBattle); }
  bool IsHpRestorationSequenceActive() override {
    return isHpRestorationSequenceActive && isHpRestorationSequenceActive();
  }
  void StartStoryLevel(int levelId, std::function<void(bool, bool)> done) override {
    if (startStoryLevel) {
      startStoryLevel(levelId, std::move(done));
    }
  }

  std::function<void()> onBattleStarted;
  std::function<void()> checkForLevelUp;
  std::function<void()> disposeBattleManager;
  std::function<std::shared_ptr<const GameLevel>()> stageInfo;
  std::function<std::vector<IEventView*>()> liveEventViews;
  std::function<void()> pause;
  std::function<void()> unpause;
  std::function<void()> deinstallBattle;
  std::function<bool()> isHpRestorationSequenceActive;
  std::function<void(int, std::function<void(bool, bool)>)> startStoryLevel;

private:
  static void Run(const std::function<void()>& answer) {
    if (answer) {
      answer();
    }
  }
};

// Links a fresh battle into the battle's ports (reset between tests) and hands it to the test.
inline LinkedBattle& LinkBattle() {
  auto battle = std::make_shared<LinkedBattle>();
  BattlePorts::Get().RunningBattle = battle;
  return *battle;
}

// The battle the ports link now; links a fresh one when none is.
inline LinkedBattle& Linked() {
  if (auto* battle = dynamic_cast<LinkedBattle*>(BattlePorts::Get().RunningBattle.get())) {
    return *battle;
  }
  return LinkBattle();
}

} // namespace Marivel::Testing
