/*
 * Flattens a sticker message into a hashtable under the shared keys: both the player id and the
 * asset key are text.
 */
#include "multiplayer/protocol/RemoteStickerData.h"

#include "multiplayer/protocol/NetworkParameters.h"

namespace Marivel {

platform::photon::realtime::Hashtable RemoteStickerData::ToNetworkHashtable() const {
  platform::photon::realtime::Hashtable table;
  table.Set(Key(NetworkParameters::PlayerId), PlayerId);
  table.Set(Key(NetworkParameters::StickerAddressable), StickerAddressable);
  return table;
}

} // namespace Marivel
