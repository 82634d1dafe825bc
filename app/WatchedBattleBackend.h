#pragma once

#include "battle/services/IBattleBackend.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Marivel::App {

// The game's battle backend with an observer on the level completion's answer: the run of a
// level asked for on the command line learns that way that the result is saved (or why not).
// Every call and answer is passed on unchanged.
class WatchedBattleBackend : public IBattleBackend {
public:
  struct Observer {
    std::function<void(int levelId, RatingLetters rating)> Completed;
    std::function<void(int levelId, const std::string& error)> Failed;
  };

  WatchedBattleBackend(std::shared_ptr<IBattleBackend> inner, Observer observer);

  void CompleteLevel(int levelId, RatingLetters rating, GameMode gameMode, const std::vector<int>& achievements,
                     std::function<void(std::vector<GameLevelReward>)> onRewards, Failure onFailure) override;
  void TryRestoreHP(std::function<void(bool restored)> onAnswer, Failure onFailure) override;

private:
  std::shared_ptr<IBattleBackend> inner;
  Observer observer;
};

} // namespace Marivel::App
