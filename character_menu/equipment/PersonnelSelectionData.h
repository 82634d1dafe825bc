#pragma once

#include "progression/common/PersonnelType.h"

#include <memory>

namespace Marivel {

class Character;

// The slot the staff selection dialog fills: the dancer and the slot's type.
struct PersonnelSelectionData {
  std::shared_ptr<Marivel::Character> Character;
  PersonnelType Type = PersonnelType::Agent;
};

} // namespace Marivel
