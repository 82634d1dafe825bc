#pragma once

#include "foundation/tables/QTEType.h"

namespace Marivel::Data::TableDatabase::Records {

// A selectable marker sprite set; it tells the family it dresses.
class IMarkerSprites {
public:
  virtual ~IMarkerSprites() = default;
  virtual QTEType GetQTEType() const = 0;

protected:
  IMarkerSprites() = default;
  IMarkerSprites(const IMarkerSprites&) = default;
  IMarkerSprites& operator=(const IMarkerSprites&) = default;
};

} // namespace Marivel::Data::TableDatabase::Records
