/*
 * Holds the chapters of each mode in a separate list, mapped by field name; LevelsDatabase stores
 * the whole object and picks the list by mode.
 */
#pragma once

#include "progression/chapters/Chapter.h"

#include <vector>

namespace Marivel {

// The root of the title file "Chapters".
struct ChaptersObject {
  std::vector<Chapter> StoryChapters;
  std::vector<Chapter> DanceValleyChapters;

  static constexpr auto Fields() {
    using Common::Serialization::Field;
    return std::make_tuple(Field("StoryChapters", &ChaptersObject::StoryChapters),
                           Field("DanceValleyChapters", &ChaptersObject::DanceValleyChapters));
  }
};

} // namespace Marivel
