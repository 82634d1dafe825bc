#pragma once

#include "battle/showtime/IShowtimeStage.h"

namespace Marivel {

// What Showtime changes on the stage, through the battle's registered camera and HUD (each
// skipped when the scene has none).
class ShowtimeStage final : public IShowtimeStage {
public:
  explicit ShowtimeStage(QTEType qteType) : qteType(qteType) {}
  QTEType LevelQTEType() const override { return qteType; }
  void RestartCameraSequence() override;
  void HideQTESlots() override;
  void ShowQTESlots() override;

private:
  QTEType qteType = QTEType::Bubble;
};

} // namespace Marivel
