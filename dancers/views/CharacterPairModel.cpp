/*
 * Renders one player's pair as a single line of text, leaving an absent dancer's place empty
 * rather than following a null pointer.
 */
#include "dancers/views/CharacterPairModel.h"

#include "progression/dancers/Character.h"

namespace Marivel::Dancers {

std::string CharacterPairModel::ToString() const {
  return "PlayerPlayFabId: " + PlayerPlayFabId + ", Male: " + (Male != nullptr ? Male->ToString() : std::string()) +
         ", Female: " + (Female != nullptr ? Female->ToString() : std::string());
}

} // namespace Marivel::Dancers
