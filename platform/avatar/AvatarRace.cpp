/*
 * Holds the body proportions by race name in one shared list that starts with two built-in races.
 * Find looks a race up, Register replaces the one of that name or appends a new one, and Reset
 * restores the two built-ins.
 */
#include "platform/avatar/AvatarRace.h"

#include "engine/core/StaticResets.h"

#include <deque>

namespace platform::avatar {
namespace {

AvatarRace Female() {
  AvatarRace race;
  race.name = "HumanFemale";
  race.hipHalfWidth = 0.11f;
  race.spineLength = 0.15f;
  race.chestLength = 0.24f;
  race.shoulderHalfWidth = 0.16f;
  race.neckLength = 0.08f;
  race.headRadius = 0.11f;
  race.upperArmLength = 0.27f;
  race.lowerArmLength = 0.24f;
  race.handLength = 0.08f;
  race.upperLegLength = 0.44f;
  race.lowerLegLength = 0.41f;
  race.build = 0.82f;
  return race;
}

// Sets the name only; the proportions are the defaults of AvatarRace.
AvatarRace Male() {
  AvatarRace race;
  race.name = "HumanMale";
  return race;
}

// A deque, because appending to it leaves existing elements in place: a pointer from Find survives
// a later Register, which a vector would not promise.
std::deque<AvatarRace>& Races() {
  static std::deque<AvatarRace> races{Female(), Male()};
  return races;
}

} // namespace

const AvatarRace* AvatarRaces::Find(std::string_view name) {
  for (const AvatarRace& race : Races()) {
    if (race.name == name) {
      return &race;
    }
  }
  return nullptr;
}

void AvatarRaces::Register(AvatarRace race) {
  for (AvatarRace& existing : Races()) {
    if (existing.name == race.name) {
      // Overwritten in place, so pointers already handed out see the new proportions.
      existing = std::move(race);
      return;
    }
  }
  Races().push_back(std::move(race));
}

// Pointers from Find must not be used past this point, as the whole list is assigned anew.
void AvatarRaces::Reset() { Races() = {Female(), Male()}; }

} // namespace platform::avatar

namespace platform::avatar {
namespace {
[[maybe_unused]] const bool RACES_RESET = engine::StaticResets::Register("AvatarRaces", &AvatarRaces::Reset);
} // namespace
} // namespace platform::avatar
