#pragma once

#include "battle/tutorial/TutorialGameLevel.h"

#include <memory>
#include <vector>

namespace Marivel {

// The tutorial levels of the run, stored once they are downloaded. Main thread only.
class TutorialLevelsDatabase {
public:
  TutorialLevelsDatabase() = delete;

  static void SetTutorialLevels(std::vector<std::shared_ptr<TutorialGameLevel>> levels);
  static const std::vector<std::shared_ptr<TutorialGameLevel>>& Levels();
  // The first stored level with that id; null (logged) when there is none.
  static std::shared_ptr<TutorialGameLevel> GetLevelById(int id);
};

} // namespace Marivel
