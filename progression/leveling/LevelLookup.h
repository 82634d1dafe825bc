#pragma once

#include "engine/core/Debug.h"

#include <string>
#include <vector>

namespace Marivel {

// Level lookups over leveling rows (anything with Id and RequiredExperience).
class LevelLookup {
public:
  LevelLookup() = delete;

  // The Id of the row closest at or below the experience: among rows requiring at most x, the
  // smallest x − RequiredExperience, the earlier row on a tie. Experience below every row (bad
  // data) answers the row with the lowest requirement, and no rows at all answer level 1; both
  // are logged, so a model never reads a level that does not exist.
  template <typename Row>
  static int GetClosestLevelAtOrBelow(const std::vector<Row>& rows, int experience, const std::string& where) {
    const Row* best = nullptr;
    const Row* lowest = nullptr;
    for (const Row& row : rows) {
      if (row.RequiredExperience <= experience &&
          (best == nullptr || static_cast<long long>(experience) - row.RequiredExperience <
                                  static_cast<long long>(experience) - best->RequiredExperience)) {
        best = &row;
      }
      if (lowest == nullptr || row.RequiredExperience < lowest->RequiredExperience) {
        lowest = &row;
      }
    }
    if (best != nullptr) {
      return best->Id;
    }
    if (lowest != nullptr) {
      engine::Debug::LogWarning(where + ": experience " + std::to_string(experience) +
                                " is below every row; answering the lowest row " + std::to_string(lowest->Id));
      return lowest->Id;
    }
    engine::Debug::LogError(where + ": no leveling rows; answering level 1");
    return 1;
  }

  // The first row with the id; nullptr when none.
  template <typename Row>
  static const Row* FindRow(const std::vector<Row>& rows, int id) {
    for (const Row& row : rows) {
      if (row.Id == id) {
        return &row;
      }
    }
    return nullptr;
  }
};

} // namespace Marivel
