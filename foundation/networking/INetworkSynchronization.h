#pragma once

namespace Common::Networking {

class INetworkView;

// Collects network views and synchronises them together.
class INetworkSynchronization {
public:
  virtual ~INetworkSynchronization() = default;
  virtual void RegisterListener(INetworkView* view) = 0;
  virtual void DeregisterListener(INetworkView* view) = 0;
  virtual void Synchronize() = 0;
};

} // namespace Common::Networking
