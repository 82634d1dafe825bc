/*
 * Holds the levels and chapters in one function-local store and answers lookups by scanning it.
 * SetLevels and SetChapters each replace their own half, in either order, and log what was stored.
 * Levels are handed out as shared pointers, but chapters as plain pointers into the store, which
 * must not be kept across SetChapters or a reset.
 */
#include "progression/chapters/LevelsDatabase.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"

#include <algorithm>

namespace Marivel {

namespace {

struct Store {
  std::vector<std::shared_ptr<GameLevel>> levels;
  ChaptersObject chapters;
};

// Registers the reset once, on first access; it empties the store in place.
Store& Stored() {
  static Store store;
  static const bool registered = engine::StaticResets::Register("LevelsDatabase", [] { store = Store{}; });
  (void)registered;
  return store;
}

const Chapter* FirstWithId(const std::vector<Chapter>& chapters, int id) {
  const auto found = std::find_if(chapters.begin(), chapters.end(), [id](const Chapter& c) { return c.Id == id; });
  // Points at the element inside the given vector, so it is valid only as long as that vector is
  // unchanged.
  return found != chapters.end() ? &*found : nullptr;
}

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

} // namespace

const std::vector<std::shared_ptr<GameLevel>>& LevelsDatabase::GameLevels() { return Stored().levels; }
const std::vector<Chapter>& LevelsDatabase::StoryChapters() { return Stored().chapters.StoryChapters; }
const std::vector<Chapter>& LevelsDatabase::DanceValleyChapters() { return Stored().chapters.DanceValleyChapters; }

void LevelsDatabase::SetLevels(std::vector<std::shared_ptr<GameLevel>> gameLevels) {
  Stored().levels = std::move(gameLevels);
  for (const auto& level : Stored().levels) {
    // Null levels stay in the list, so each scan here checks for them, and users of GameLevels()
    // must do the same.
    if (level != nullptr) {
      engine::Debug::Log(level->ToString());
    }
  }
}

void LevelsDatabase::SetChapters(ChaptersObject chaptersObject) {
  Stored().chapters = std::move(chaptersObject);
  for (const auto* list : {&Stored().chapters.StoryChapters, &Stored().chapters.DanceValleyChapters}) {
    for (const auto& chapter : *list) {
      engine::Debug::Log(chapter.ToString());
    }
  }
}

std::shared_ptr<GameLevel> LevelsDatabase::GetLevelById(int id) {
  for (const auto& level : Stored().levels) {
    if (level != nullptr && level->Id == id) {
      return level;
    }
  }
  return nullptr;
}

// Ids are searched only within the mode's own list, so a story and a DanceValley chapter may share
// an id. Other modes have no chapters here.
const Chapter* LevelsDatabase::GetChapterById(int id, GameMode gameMode) {
  switch (gameMode) {
  case GameMode::Story: return FirstWithId(StoryChapters(), id);
  case GameMode::DanceValley: return FirstWithId(DanceValleyChapters(), id);
  default: return nullptr;
  }
}

// Story chapters are searched first and win if a level id is listed in both modes; heroic levels
// count as well.
const Chapter* LevelsDatabase::GetChapterByLevelId(int levelId) {
  for (const auto* list : {&StoryChapters(), &DanceValleyChapters()}) {
    for (const auto& chapter : *list) {
      if (Contains(chapter.LevelsIds, levelId) || Contains(chapter.HeroicLevelsIds, levelId)) {
        return &chapter;
      }
    }
  }
  return nullptr;
}

// Results follow the stored level order, not the chapter's: ids {3, 1} over stored levels 1, 2, 3
// give 1, 3. A position here may therefore differ from GetIndexOfLevel. Heroic levels are left
// out, and ids without a stored level are skipped.
std::vector<std::shared_ptr<GameLevel>> LevelsDatabase::GetAllLevelsForChapter(const Chapter& chapter) {
  std::vector<std::shared_ptr<GameLevel>> result;
  for (const auto& level : Stored().levels) {
    if (level != nullptr && Contains(chapter.LevelsIds, level->Id)) {
      result.push_back(level);
    }
  }
  return result;
}

// Goes chapter by chapter, so a level listed in two story chapters appears twice.
std::vector<std::shared_ptr<GameLevel>> LevelsDatabase::GetAllStoryLevels() {
  std::vector<std::shared_ptr<GameLevel>> result;
  for (const auto& chapter : StoryChapters()) {
    const auto levels = GetAllLevelsForChapter(chapter);
    result.insert(result.end(), levels.begin(), levels.end());
  }
  return result;
}

} // namespace Marivel
