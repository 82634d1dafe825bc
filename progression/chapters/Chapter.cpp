/*
 * Finds a level's position within a chapter and produces the chapter's display name and log text.
 * Name is a localization key, not text to show.
 */
#include "progression/chapters/Chapter.h"

#include "foundation/extensions/CollectionExtensions.h"
#include "foundation/localization/LocalizationManager.h"

#include <algorithm>

namespace Marivel {

std::string Chapter::LocalizedName() const { return Localization::LocalizationManager::GetLocalizedString(Name); }

// Positions restart at 0 in the heroic list: with levels {10, 11} and heroic levels {20, 21}, both
// 11 and 21 give 1.
int Chapter::GetIndexOfLevel(int levelId) const {
  for (const auto* list : {&LevelsIds, &HeroicLevelsIds}) {
    const auto found = std::find(list->begin(), list->end(), levelId);
    if (found != list->end()) {
      return static_cast<int>(found - list->begin());
    }
  }
  return -1;
}

std::string Chapter::ToString() const {
  using Common::Extensions::CollectionExtensions;
  // Prices and the default-unlock flag are not part of this text.
  return "Chapter| Id: " + std::to_string(Id) + ", Name: " + Name + ", IconAddressable: " + IconAddressable +
         ", GameMode: " + Common::EnumName(GameMode) +
         ", LevelsIds: " + CollectionExtensions::ToStringWithSeparator(LevelsIds, " ") +
         ", HeroicLevelsIds: " + CollectionExtensions::ToStringWithSeparator(HeroicLevelsIds, " ");
}

} // namespace Marivel
