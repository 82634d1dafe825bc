#pragma once

namespace Common::Networking {

// Marks a record that travels between room members.
class INetworkModel {
public:
  virtual ~INetworkModel() = default;
};

} // namespace Common::Networking
