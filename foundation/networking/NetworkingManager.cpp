/*
 * Pairs a plain pointer with a weak life token, so that the pointer is handed out only while the
 * token lives.
 */
#include "foundation/networking/NetworkingManager.h"

#include <utility>

namespace Common::Networking {

NetworkingManager::NetworkingManager(INetworking* target, std::weak_ptr<const int> targetLife)
    : networking(target), networkingLife(std::move(targetLife)) {}

INetworking* NetworkingManager::Networking() const { return networkingLife.expired() ? nullptr : networking; }

} // namespace Common::Networking
