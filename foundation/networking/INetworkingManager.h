#pragma once

#include "foundation/container/IContainerItem.h"

namespace Common::Networking {

class INetworking;

// The registry's way to the networking layer.
class INetworkingManager : public Common::Container::IContainerItem {
public:
  // Null once the networking it was made with is gone.
  virtual INetworking* Networking() const = 0;
};

} // namespace Common::Networking
