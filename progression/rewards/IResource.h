#pragma once

#include "progression/common/ResourceType.h"

#include <string>

namespace Marivel {

// What a price or reward names and how much of it.
class IResource {
public:
  virtual ~IResource() = default;

  virtual ResourceType Type() const = 0;
  // The catalog item id (decimal text) for items; empty for experience and currencies.
  virtual const std::string& ItemId() const = 0;
  virtual int Amount() const = 0;
};

} // namespace Marivel
