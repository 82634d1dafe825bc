#pragma once

#include "platform/photon/realtime/Hashtable.h"

#include <string>

namespace Marivel {

// The payload of "sticker": the sender and the asset key of the sticker picture.
class RemoteStickerData {
public:
  RemoteStickerData(std::string playerId, std::string stickerAddressable)
      : PlayerId(std::move(playerId)), StickerAddressable(std::move(stickerAddressable)) {}

  std::string PlayerId;
  std::string StickerAddressable;

  // "PlayerId", "StickerAddressable".
  platform::photon::realtime::Hashtable ToNetworkHashtable() const;
};

} // namespace Marivel
