#pragma once

#include "foundation/tables/QTEType.h"

namespace Marivel {

// What Showtime changes on the stage beyond the dancers: the battle camera and the HUD's slot
// row. The battle scene fills it in from its camera director and HUD.
class IShowtimeStage {
public:
  virtual ~IShowtimeStage() = default;
  virtual QTEType LevelQTEType() const = 0;
  virtual void RestartCameraSequence() = 0;
  virtual void HideQTESlots() = 0;
  virtual void ShowQTESlots() = 0;
};

} // namespace Marivel
