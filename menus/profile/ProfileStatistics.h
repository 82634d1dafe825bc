#pragma once

#include "foundation/tables/RatingLetters.h"

#include <string>

namespace Marivel {
class PlayerAccount;
}

namespace Marivel::MainMenu {

// The numbers the profile's statistics pages show, read from the account.
class ProfileStatistics {
public:
  ProfileStatistics() = delete;

  static int CompletedChapters(const PlayerAccount& account);
  // Completed levels whose saved rating reaches the level's letter to pass (a level the database
  // does not know counts as not passed).
  static int PassedLevels(const PlayerAccount& account);
  // The sum of the saved records' Amount: how many times the player finished the story levels.
  static long long TimesDanced(const PlayerAccount& account);
  static int LevelsRated(const PlayerAccount& account, RatingLetters letter);
  // "{0}%" with the whole-number share of won matches; "0%" when none was played.
  static std::string WinRate(long long played, long long won);
};

} // namespace Marivel::MainMenu
