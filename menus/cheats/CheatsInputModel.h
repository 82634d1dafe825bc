#pragma once

#include "foundation/common/EnumNames.h"
#include "foundation/common/Event.h"
#include "progression/common/ResourceType.h"

#include <string>

namespace Marivel {

// One balance row of the cheats panel.
struct CheatsInputModel {
  int InitialValue = 0;
  std::string Name;
  ResourceType Type = ResourceType::None;
  std::string ImageAddressable;
  // The currency's code ("HC") and the amount typed.
  Common::Event<const std::string&, int> OnRefreshButtonClickedEvent;

  void Refresh(int value) { OnRefreshButtonClickedEvent.Invoke(std::string(Common::EnumName(Type)), value); }
};

} // namespace Marivel
