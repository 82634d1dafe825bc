#pragma once

#include "foundation/common/IDisposable.h"

#include <typeindex>

namespace Common::Container {

// Every service kept in the ContainerManager. ItemType names the service's own class; the
// registry never reads it (services are keyed by the type they were registered under).
class IContainerItem : public Common::IDisposable {
public:
  virtual std::type_index ItemType() const = 0;
};

} // namespace Common::Container
