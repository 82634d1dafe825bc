/*
 * The contract DialogManager works through to stack a dialog's canvas and close it without knowing
 * its class.
 */
#pragma once

#include "foundation/common/Event.h"

namespace engine {
class Canvas;
}

namespace Marivel {

class IDialog {
public:
  virtual ~IDialog() = default;
  virtual Common::Event<>& OnDialogClosedEvent() = 0;
  virtual engine::Canvas* Canvas() const = 0;
  virtual bool ForceCurrentCanvasOrder() const = 0;
  virtual void Close() = 0;
};

} // namespace Marivel
