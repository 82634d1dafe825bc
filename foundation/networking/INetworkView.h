#pragma once

#include <string>

namespace Common::Networking {

// An object whose state is synchronised as text.
class INetworkView {
public:
  virtual ~INetworkView() = default;
  virtual const std::string& NetworkId() const = 0;
  virtual bool ControlledLocally() const = 0;
  virtual void Init(const std::string& networkId, bool controlledLocally) = 0;
  virtual std::string OnSendSynchronization() = 0;
  virtual void OnReceivedSynchronization(const std::string& data) = 0;
};

} // namespace Common::Networking
