#pragma once

#include "battle/rating/EventResult.h"

#include <string>
#include <utility>
#include <vector>

namespace Marivel {

// The per-battle state of one dancer, written by the battle rules and read by its dance
// controller and the HUD.
class CharacterModel {
public:
  explicit CharacterModel(std::string playerId) : PlayerId(std::move(playerId)) {}

  // Appends a finished pass to the dancer's history.
  void CashResult(const EventResult& result) { results.push_back(result); }
  // True when the last 3 of at least 4 results all failed, outside Showtime.
  bool CheckForMisses() const;
  const std::vector<EventResult>& Results() const { return results; }

  std::string PlayerId;
  int ComboLevel = 0;
  int PerfectBuffCount = 0;
  int MissBuffCount = 0;
  bool UpgradeToPerfectIsActive = false;
  bool NotMissIsActive = false;
  bool HPShieldIsActive = false;
  float ComboMultiplier = 1.0f;
  float FinalScoreMultiplier = 1.0f;
  int ShowtimeProgress = 0;
  bool ShowtimeIsActive = false;
  bool ShowtimeWasActive = false;
  // The dance fragment the controller plays: its index (-1 idle), length and time spent in it.
  int CurrentAnimationFragment = -1;
  float CurrentFragmentLength = 0.0f;
  float CurrentFragmentTime = 0.0f;
  float CurrentFragmentProgress() const {
    return CurrentFragmentLength > 0.0f ? CurrentFragmentTime / CurrentFragmentLength : 0.0f;
  }

private:
  std::vector<EventResult> results;
};

} // namespace Marivel
