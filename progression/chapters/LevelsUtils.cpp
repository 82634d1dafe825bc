/*
 * Answers progression questions by combining the local account's completed levels with the levels
 * and chapters in LevelsDatabase. No result is kept here, so answers are worked out anew on each
 * call. Passed levels are the completed entries filtered by rating, and IsCompleted and the story
 * unlock test build on that filter. Dance Valley unlocking looks at chapter ids on the account
 * instead. LevelsDatabase has to be filled before the level and chapter answers mean anything.
 */
#include "progression/chapters/LevelsUtils.h"

#include "engine/core/Debug.h"
#include "progression/account/LocalAccount.h"
#include "progression/account/PlayerAccount.h"
#include "progression/chapters/LevelsDatabase.h"

#include <algorithm>

namespace Marivel {

std::shared_ptr<PlayerAccount> LevelsUtils::Account() { return LocalAccount::Get(); }

std::vector<GameLevelSaveData> LevelsUtils::GetCompletedLevels() {
  const auto account = Account();
  return account != nullptr ? account->CompletedLevels : std::vector<GameLevelSaveData>{};
}

std::vector<GameLevelSaveData> LevelsUtils::GetPassedLevels() {
  std::vector<GameLevelSaveData> passed;
  for (const auto& entry : GetCompletedLevels()) {
    const auto level = LevelsDatabase::GetLevelById(entry.Id);
    if (level == nullptr) {
      engine::Debug::LogWarning("LevelsUtils: completed level " + std::to_string(entry.Id) +
                                " is not among the levels");
      continue;
    }
    // The bar is inclusive and belongs to the level, so the same rating can pass one level and
    // fail another.
    if (entry.Rating >= level->LetterToPass) {
      passed.push_back(entry);
    }
  }
  return passed;
}

// Looks among passed entries, so a level finished with a rating below its LetterToPass still
// counts as not completed.
bool LevelsUtils::IsCompleted(int id) { return GetPassedLevelWithHighestRating(id).has_value(); }

std::optional<GameLevelSaveData> LevelsUtils::GetPassedLevelWithHighestRating(int id) {
  for (const auto& entry : GetPassedLevels()) {
    if (entry.Id == id) {
      return entry;
    }
  }
  return std::nullopt;
}

std::optional<GameLevelSaveData> LevelsUtils::GetCompletedLevelWithHighestRating(int id) {
  for (const auto& entry : GetCompletedLevels()) {
    if (entry.Id == id) {
      return entry;
    }
  }
  return std::nullopt;
}

bool LevelsUtils::IsStoryLevelUnlocked(const GameLevel& level) {
  const Chapter* chapter = LevelsDatabase::GetChapterByLevelId(level.Id);
  if (chapter == nullptr) {
    engine::Debug::LogWarning("LevelsUtils: level " + std::to_string(level.Id) + " is in no chapter");
    return false;
  }
  // A heroic level takes its position in the heroic list and tests the regular level before it.
  const int position = chapter->GetIndexOfLevel(level.Id);
  // The first level of a list has no predecessor to pass, so it is open from the start.
  if (position <= 0) {
    return true;
  }
  const auto previousIndex = static_cast<std::size_t>(position - 1);
  // Needed because a heroic position indexes the regular list: with three regular ids, heroic
  // position 4 gives previousIndex 3, which is past the end.
  if (previousIndex >= chapter->LevelsIds.size()) {
    engine::Debug::LogWarning("LevelsUtils: heroic level " + std::to_string(level.Id) +
                              " has no regular level before it");
    return false;
  }
  const int previousId = chapter->LevelsIds[previousIndex];
  // GetPassedLevels skips levels the database lacks, so IsCompleted could not become true for this
  // one. Answering true keeps an absent level from blocking those after it.
  if (LevelsDatabase::GetLevelById(previousId) == nullptr) {
    return true;
  }
  return IsCompleted(previousId);
}

bool LevelsUtils::IsUnlocked(int id) {
  const auto level = LevelsDatabase::GetLevelById(id);
  return level != nullptr && IsStoryLevelUnlocked(*level);
}

bool LevelsUtils::IsDanceValleyLevelUnlocked(const GameLevel& level) {
  const Chapter* chapter = LevelsDatabase::GetChapterByLevelId(level.Id);
  if (chapter == nullptr) {
    return false;
  }
  // Access is granted per chapter, not per level: either the chapter is open to everyone or its id
  // is on the account's unlocked list.
  if (chapter->IsUnlockedByDefault) {
    return true;
  }
  const auto account = Account();
  return account != nullptr &&
         std::find(account->UnlockedDanceValleyChapters.begin(), account->UnlockedDanceValleyChapters.end(),
                   chapter->Id) != account->UnlockedDanceValleyChapters.end();
}

GameMode LevelsUtils::GetGameModeByLevel(int id) {
  const Chapter* chapter = LevelsDatabase::GetChapterByLevelId(id);
  return chapter != nullptr ? chapter->GameMode : GameMode::None;
}

bool LevelsUtils::IsHeroic(int id) {
  const Chapter* chapter = LevelsDatabase::GetChapterByLevelId(id);
  return chapter != nullptr && std::find(chapter->HeroicLevelsIds.begin(), chapter->HeroicLevelsIds.end(), id) !=
                                   chapter->HeroicLevelsIds.end();
}

// Stays within one list of one chapter: the last regular level leads neither to the heroic levels
// nor to the next chapter, but gives nullptr. An id found in both lists is treated as regular.
// With regular ids 5, 8, 9, level 8 gives level 9 and level 9 gives nullptr.
std::shared_ptr<GameLevel> LevelsUtils::GetNextLevelInChapter(const GameLevel& level) {
  const Chapter* chapter = LevelsDatabase::GetChapterByLevelId(level.Id);
  if (chapter == nullptr) {
    return nullptr;
  }
  const bool regular =
      std::find(chapter->LevelsIds.begin(), chapter->LevelsIds.end(), level.Id) != chapter->LevelsIds.end();
  const auto& list = regular ? chapter->LevelsIds : chapter->HeroicLevelsIds;
  const auto found = std::find(list.begin(), list.end(), level.Id);
  if (found == list.end() || found + 1 == list.end()) {
    return nullptr;
  }
  return LevelsDatabase::GetLevelById(*(found + 1));
}

const std::vector<Chapter>* LevelsUtils::GetChaptersByGameMode(GameMode gameMode) {
  switch (gameMode) {
  case GameMode::Story: return &LevelsDatabase::StoryChapters();
  case GameMode::DanceValley: return &LevelsDatabase::DanceValleyChapters();
  default: return nullptr;
  }
}

} // namespace Marivel
