/*
 * Derives each figure from the account's saved data anew on every call, so nothing here is cached
 * and the account is not changed.
 */
#include "menus/profile/ProfileStatistics.h"

#include "foundation/localization/CompositeFormat.h"
#include "progression/account/PlayerAccount.h"
#include "progression/chapters/LevelsDatabase.h"
#include "progression/levels/GameLevel.h"

namespace Marivel::MainMenu {

int ProfileStatistics::CompletedChapters(const PlayerAccount& account) {
  return static_cast<int>(account.CompletedChapters.size());
}

int ProfileStatistics::PassedLevels(const PlayerAccount& account) {
  int passed = 0;
  for (const GameLevelSaveData& saved : account.CompletedLevels) {
    const auto level = LevelsDatabase::GetLevelById(saved.Id);
    // The letters are compared by their numeric values, so the enum has to ascend from the worst
    // rating to the best.
    passed += level != nullptr && static_cast<int>(saved.Rating) >= static_cast<int>(level->LetterToPass) ? 1 : 0;
  }
  return passed;
}

long long ProfileStatistics::TimesDanced(const PlayerAccount& account) {
  long long total = 0;
  for (const GameLevelSaveData& saved : account.CompletedLevels) {
    // A negative amount counts as zero instead of lowering the total.
    total += saved.Amount > 0 ? saved.Amount : 0;
  }
  return total;
}

int ProfileStatistics::LevelsRated(const PlayerAccount& account, RatingLetters letter) {
  int count = 0;
  for (const GameLevelSaveData& saved : account.CompletedLevels) {
    count += saved.Rating == letter ? 1 : 0;
  }
  return count;
}

std::string ProfileStatistics::WinRate(long long played, long long won) {
  // Multiplying before the whole-number division keeps the share: 2 won of 3 gives 200 / 3 = 66,
  // while 2 / 3 first would give 0.
  const long long percent = played > 0 ? won * 100 / played : 0;
  return Localization::CompositeFormat::TryFormat("{0}%", {percent}).value_or(std::to_string(percent) + "%");
}

} // namespace Marivel::MainMenu
