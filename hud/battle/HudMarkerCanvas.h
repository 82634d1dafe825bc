#pragma once

#include "engine/core/Object.h"
#include "hud/markers/IMarkerCanvas.h"

namespace Marivel::GUI {

class BattleUIManager;

// The battle HUD as its markers and rating feedback read it: the QTE canvas, the anchor every
// rating word is shown at and the HUD's appearance settings. The HUD registers one when it is set
// up. It only borrows the HUD; once the HUD is gone it answers as the screen without a HUD would.
class HudMarkerCanvas : public QTEMarkers::IMarkerCanvas {
public:
  explicit HudMarkerCanvas(BattleUIManager& hud);

  engine::Vector2 ScreenSize() const override;
  engine::Vector2 CanvasScale() const override;
  engine::Transform* ReactionTextTransform() const override;
  const Marivel::LiveSettings* GetLiveSettings() const override;

  // True when this canvas answers for that HUD.
  bool Serves(const BattleUIManager& other) const;

private:
  engine::Ref<BattleUIManager> hud;
};

} // namespace Marivel::GUI
