/*
 * Holds the downloaded tutorial levels in one function-local list, replaced as a whole by
 * SetTutorialLevels and searched by id. Callers share ownership of a level they looked up, so it
 * survives a later replacement.
 */
#include "battle/tutorial/TutorialLevelsDatabase.h"

#include "engine/core/Debug.h"
#include "engine/core/StaticResets.h"

namespace Marivel {
namespace {

std::vector<std::shared_ptr<TutorialGameLevel>>& Storage() {
  static std::vector<std::shared_ptr<TutorialGameLevel>> levels;
  // Registered once, on first use, so that a static reset empties the list between runs.
  static const bool registered = engine::StaticResets::Register("TutorialLevelsDatabase", [] { levels.clear(); });
  (void)registered;
  return levels;
}

} // namespace

void TutorialLevelsDatabase::SetTutorialLevels(std::vector<std::shared_ptr<TutorialGameLevel>> levels) {
  // Null entries go first, because the logging below and GetLevelById dereference every element
  // unchecked.
  std::erase(levels, nullptr);
  for (const auto& level : levels) {
    engine::Debug::Log("[TutorialLevelsDatabase] SetTutorialLevels " + level->ToString());
  }
  Storage() = std::move(levels);
}

const std::vector<std::shared_ptr<TutorialGameLevel>>& TutorialLevelsDatabase::Levels() { return Storage(); }

std::shared_ptr<TutorialGameLevel> TutorialLevelsDatabase::GetLevelById(int id) {
  for (const auto& level : Storage()) {
    if (level->Id == id) {
      return level;
    }
  }
  engine::Debug::LogWarning("[TutorialLevelsDatabase] No tutorial level with id " + std::to_string(id));
  return nullptr;
}

} // namespace Marivel
