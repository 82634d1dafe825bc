/*
 * Renders the three lists of the player document as one line of labelled text, with a space
 * between the items of each list.
 */
#include "backend/records/FireBasePlayerData.h"

#include "foundation/extensions/CollectionExtensions.h"

namespace Marivel {

std::string FireBasePlayerData::ToString() const {
  using Common::Extensions::CollectionExtensions;
  return "Characters: " + CollectionExtensions::ToStringWithSeparator(PlayerCharacters, " ") +
         ", Personnel: " + CollectionExtensions::ToStringWithSeparator(Personnel, " ") +
         ", PendingRewards: " + CollectionExtensions::ToStringWithSeparator(PendingRewards, " ");
}

} // namespace Marivel
