#pragma once

#include "foundation/tables/GameMode.h"
#include "progression/chapters/Chapter.h"
#include "progression/levels/GameLevel.h"
#include "progression/levels/GameLevelSaveData.h"

#include <memory>
#include <optional>
#include <vector>

namespace Marivel {

class PlayerAccount;

// The progression questions of the menus and the result screen, over the stored levels and the
// local player's completed levels.
class LevelsUtils {
public:
  LevelsUtils() = delete;

  // Empty when there is no local account.
  static std::vector<GameLevelSaveData> GetCompletedLevels();
  // Entries whose rating reaches the level's LetterToPass (entries of unknown levels are skipped).
  static std::vector<GameLevelSaveData> GetPassedLevels();
  static bool IsCompleted(int id);
  static std::optional<GameLevelSaveData> GetPassedLevelWithHighestRating(int id);
  static std::optional<GameLevelSaveData> GetCompletedLevelWithHighestRating(int id);
  static bool IsStoryLevelUnlocked(const GameLevel& level);
  static bool IsUnlocked(int id);
  static bool IsDanceValleyLevelUnlocked(const GameLevel& level);
  static GameMode GetGameModeByLevel(int id);
  static bool IsHeroic(int id);
  static std::shared_ptr<GameLevel> GetNextLevelInChapter(const GameLevel& level);
  // nullptr for modes other than Story and DanceValley.
  static const std::vector<Chapter>* GetChaptersByGameMode(GameMode gameMode);

private:
  static std::shared_ptr<PlayerAccount> Account();
};

} // namespace Marivel
