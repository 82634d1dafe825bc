#pragma once

#include "foundation/networking/INetworkingManager.h"

#include <memory>

namespace Common::Networking {

// Registered under INetworkingManager. It does not own the networking (a scene component that
// survives scene loads): it watches the networking's life token and answers null once it is gone.
class NetworkingManager final : public INetworkingManager {
public:
  NetworkingManager(INetworking* networking, std::weak_ptr<const int> networkingLife);

  INetworking* Networking() const override;
  std::type_index ItemType() const override { return typeid(NetworkingManager); }
  void Dispose() override {}

private:
  INetworking* networking = nullptr;
  std::weak_ptr<const int> networkingLife;
};

} // namespace Common::Networking
