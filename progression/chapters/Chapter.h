#pragma once

#include "foundation/serialization/JsonField.h"
#include "foundation/tables/GameMode.h"
#include "progression/rewards/PlayFabPrice.h"

#include <string>
#include <tuple>
#include <vector>

namespace Marivel {

// A group of levels of one mode (title file "Chapters").
class Chapter {
public:
  int Id = 0;
  std::string Name;
  std::string IconAddressable;
  bool IsUnlockedByDefault = false;
  Marivel::GameMode GameMode = Marivel::GameMode::Story;
  std::vector<PlayFabPrice> Prices;
  std::vector<int> LevelsIds;
  std::vector<int> HeroicLevelsIds;

  // The localized chapter name.
  std::string LocalizedName() const;
  // Position in LevelsIds, else in HeroicLevelsIds, else -1.
  int GetIndexOfLevel(int levelId) const;
  int GetIndexOfPreviousLevel(int levelId) const { return GetIndexOfLevel(levelId) - 1; }

  // "Chapter| Id: {0}, Name: {1}, IconAddressable: {2}, GameMode: {0}, LevelsIds: {1}, HeroicLevelsIds: {2}"
  std::string ToString() const;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(
        Field("Id", &Chapter::Id), Field("Name", &Chapter::Name), Field("IconAddressable", &Chapter::IconAddressable),
        Field("IsUnlockedByDefault", &Chapter::IsUnlockedByDefault), Field("GameMode", &Chapter::GameMode),
        Field("Prices", &Chapter::Prices), Field("LevelsIds", &Chapter::LevelsIds),
        Field("HeroicLevelsIds", &Chapter::HeroicLevelsIds));
  }
};

} // namespace Marivel
