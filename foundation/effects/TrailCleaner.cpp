/*
 * Empties the trail on enabling; an unset renderer is skipped silently.
 */
#include "foundation/effects/TrailCleaner.h"

namespace Common::Effects {

void TrailCleaner::OnEnable() {
  if (trailRenderer) {
    trailRenderer->Clear();
  }
}

} // namespace Common::Effects
