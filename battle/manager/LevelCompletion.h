#pragma once

#include "foundation/tables/GameMode.h"
#include "foundation/tables/RatingLetters.h"
#include "platform/rx/IDisposable.h"
#include "progression/levels/GameLevelReward.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Marivel {

// One level completion on the backend ("completeLevel"). A failed call is never dropped: the
// player is told that the result is still being saved and can retry at once; choosing "later"
// (or having no dialog to ask with) retries by itself after RETRY_DELAY seconds of real time. A
// battle that ends while its result is unsaved hands the request over to the unsaved list, which
// the next battle sends again. The callbacks outlive the battle that made them: they must check
// themselves whether their battle is still there. Main thread only.
class LevelCompletion : public std::enable_shared_from_this<LevelCompletion> {
public:
  using OnRewards = std::function<void(std::vector<GameLevelReward>)>;

  static constexpr float RETRY_DELAY = 10.0f;
  static constexpr int MAX_AUTOMATIC_RETRIES = 5;
  static constexpr const char* TITLE_KEY = "LEVEL_RESULT_SAVING_TITLE";
  static constexpr const char* MESSAGE_KEY = "LEVEL_RESULT_SAVING_MESSAGE";
  static constexpr const char* RETRY_KEY = "LEVEL_RESULT_SAVING_RETRY";
  static constexpr const char* LATER_KEY = "LEVEL_RESULT_SAVING_LATER";

  LevelCompletion(int levelId, RatingLetters rating, GameMode gameMode, std::vector<int> achievements,
                  OnRewards onRewards);
  ~LevelCompletion();
  LevelCompletion(const LevelCompletion&) = delete;
  LevelCompletion& operator=(const LevelCompletion&) = delete;

  // Runs once when the backend has the result, also after the battle ended.
  void SetOnSaved(std::function<void()> action) { onSaved = std::move(action); }
  // Sends the request (again); nothing while one is on its way or once it succeeded.
  void Send();
  // The battle is gone: no more dialogs or retry timers; an unsaved result moves to the unsaved list.
  void Detach();

  bool IsSaved() const { return saved; }
  bool IsInFlight() const { return inFlight; }
  int Attempts() const { return attempts; }
  int LevelId() const { return levelId; }
  RatingLetters Rating() const { return rating; }

  // Results of ended battles that are not saved yet.
  static const std::vector<std::shared_ptr<LevelCompletion>>& Unsaved();
  // Sends every unsaved result once more.
  static void RetryUnsaved();

private:
  void OnFailed(const std::string& error);
  void AskToRetry();
  void ScheduleRetry();

  int levelId = 0;
  RatingLetters rating = RatingLetters::C;
  GameMode gameMode = GameMode::None;
  std::vector<int> achievements;
  OnRewards onRewards;
  std::function<void()> onSaved;
  bool saved = false;
  bool inFlight = false;
  bool detached = false;
  int attempts = 0;
  int automaticRetries = 0;
  platform::rx::DisposablePtr retryTimer;
};

} // namespace Marivel
