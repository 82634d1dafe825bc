#pragma once

#include "foundation/tables/GameMode.h"
#include "progression/experience/LevelingUpDataBaseExperienceModel.h"

#include <functional>

namespace Marivel {

// The player's level over "PlayersLevelsTable". A level change is broadcast as LevelUp, and
// crossing the unlock level of Diror Udezez or multiplayer is reported to analytics.
class PlayerExperienceModel : public LevelingUpDataBaseExperienceModel {
public:
  // The player level that unlocks a mode; -1 when unknown.
  using ModeUnlockLevelReader = std::function<int(GameMode)>;

  PlayerExperienceModel() = default;
  PlayerExperienceModel(int level, int experience) : LevelingUpDataBaseExperienceModel(level, experience) {}

  std::unique_ptr<BaseExperienceModel> Clone() const override { return std::make_unique<PlayerExperienceModel>(*this); }
  std::vector<BaseLevelingUpData> GetRecords() const override;
  int GetNextLevelExperience() const override;
  int GetCurrentLevelExperience() const override;
  void OnExperienceAdded(const BaseLevelingUpData& row) override;
  void SetLevel(int level) override;
  int GetLevelByExperience(int experience) const override;

  // By default the mode-unlock table of the table database; tests and tools replace it.
  static void SetModeUnlockLevelReader(ModeUnlockLevelReader reader);

private:
  static int ModeUnlockLevel(GameMode mode);
};

} // namespace Marivel
