#pragma once

#include "progression/chapters/ChaptersObject.h"
#include "progression/levels/GameLevel.h"

#include <memory>
#include <vector>

namespace Marivel {

// All downloaded levels and both chapter lists, stored after login. Main thread only.
class LevelsDatabase {
public:
  LevelsDatabase() = delete;

  static const std::vector<std::shared_ptr<GameLevel>>& GameLevels();
  static const std::vector<Chapter>& StoryChapters();
  static const std::vector<Chapter>& DanceValleyChapters();

  // Store and log each entry.
  static void SetLevels(std::vector<std::shared_ptr<GameLevel>> gameLevels);
  static void SetChapters(ChaptersObject chaptersObject);

  static std::shared_ptr<GameLevel> GetLevelById(int id);
  // Story or Diror Udezez; nullptr for other modes.
  static const Chapter* GetChapterById(int id, GameMode gameMode);
  // Story chapters first, regular ids before heroic ones in each.
  static const Chapter* GetChapterByLevelId(int levelId);
  // Stored levels of the chapter's regular ids, in stored order.
  static std::vector<std::shared_ptr<GameLevel>> GetAllLevelsForChapter(const Chapter& chapter);
  static std::vector<std::shared_ptr<GameLevel>> GetAllStoryLevels();
};

} // namespace Marivel
