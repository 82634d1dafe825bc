/*
 * Forwards battle calls to an inner backend and tells an observer how each level completion ended.
 * HP restores pass through without the observer hearing of them. Without an inner backend, both
 * calls report failure before they return.
 */
#include "app/WatchedBattleBackend.h"

#include <utility>

namespace Marivel::App {

WatchedBattleBackend::WatchedBattleBackend(std::shared_ptr<IBattleBackend> inner_, Observer observer_)
    : inner(std::move(inner_)), observer(std::move(observer_)) {}

void WatchedBattleBackend::CompleteLevel(int levelId, RatingLetters rating, GameMode gameMode,
                                         const std::vector<int>& achievements,
                                         std::function<void(std::vector<GameLevelReward>)> onRewards,
                                         Failure onFailure) {
  if (inner == nullptr) {
    if (observer.Failed) {
      observer.Failed(levelId, "no battle backend");
    }
    if (onFailure) {
      onFailure("no battle backend");
    }
    return;
  }
  // The callbacks capture this copy rather than the object itself, so an answer that comes after
  // the wrapper is destroyed still has a valid observer.
  const Observer seen = observer;
  inner->CompleteLevel(
      levelId, rating, gameMode, achievements,
      [seen, levelId, rating, onRewards = std::move(onRewards)](std::vector<GameLevelReward> rewards) {
        // The observer goes first: LevelRun has already marked the level completed when the
        // caller's reward handling starts.
        if (seen.Completed) {
          seen.Completed(levelId, rating);
        }
        if (onRewards) {
          onRewards(std::move(rewards));
        }
      },
      [seen, levelId, onFailure = std::move(onFailure)](const std::string& error) {
        if (seen.Failed) {
          seen.Failed(levelId, error);
        }
        if (onFailure) {
          onFailure(error);
        }
      });
}

void WatchedBattleBackend::TryRestoreHP(std::function<void(bool restored)> onAnswer, Failure onFailure) {
  if (inner == nullptr) {
    if (onFailure) {
      onFailure("no battle backend");
    }
    return;
  }
  inner->TryRestoreHP(std::move(onAnswer), std::move(onFailure));
}

} // namespace Marivel::App
