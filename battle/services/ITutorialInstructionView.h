#pragma once

#include "foundation/tables/EventTypes.h"
#include "foundation/tables/QTEType.h"

#include <string>

namespace Marivel {

// The tutorial battle's instruction line for the segment's event type.
class ITutorialInstructionView {
public:
  virtual ~ITutorialInstructionView() = default;
  virtual void Show(QTEType qteType, EventTypes eventType, const std::string& text) = 0;
  virtual void Hide() = 0;
};

} // namespace Marivel
