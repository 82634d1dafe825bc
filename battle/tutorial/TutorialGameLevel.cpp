/*
 * Finds a segment by linear scan; the returned pointer leads into EventsTutorialData and is
 * invalidated when that vector reallocates.
 */
#include "battle/tutorial/TutorialGameLevel.h"

namespace Marivel {

const EventTutorialData* TutorialGameLevel::FindEntry(EventTypes eventType) const {
  for (const EventTutorialData& entry : EventsTutorialData) {
    if (entry.EventType == eventType) {
      return &entry;
    }
  }
  return nullptr;
}

} // namespace Marivel
