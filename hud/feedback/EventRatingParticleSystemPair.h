#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/tables/EventRating.h"

namespace Marivel::GUI {

// One effect copy of a feedback view and the rating it plays for.
struct EventRatingParticleSystemPair {
  EventRatingParticleSystemPair(engine::GameObject* copy, EventRating rating) : value(copy), key(rating) {}

  engine::Ref<engine::GameObject> value;
  EventRating key = EventRating::Miss;
};

} // namespace Marivel::GUI
