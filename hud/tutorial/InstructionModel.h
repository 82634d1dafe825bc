#pragma once

#include "foundation/tables/EventTypes.h"
#include "foundation/tables/QTEType.h"

#include <string>
#include <utility>

namespace Marivel::GUI {

// What the tutorial battle's hint line shows: the marker kind of a family and the localization key
// of its hint (a text that is no key shows as it stands).
struct InstructionModel {
  InstructionModel(Marivel::QTEType qteType, EventTypes eventType, std::string instructionMessage)
      : QTEType(qteType), EventType(eventType), InstructionMessage(std::move(instructionMessage)) {}

  Marivel::QTEType QTEType;
  EventTypes EventType;
  std::string InstructionMessage;
};

} // namespace Marivel::GUI
