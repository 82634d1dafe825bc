/*
 * Lets the markers read their canvas through the HUD, which each call looks up again, so a HUD
 * destroyed in between is noticed at the next question.
 */
#include "hud/battle/HudMarkerCanvas.h"

#include "engine/render/Screen.h"
#include "hud/battle/BattleUIManager.h"

namespace Marivel::GUI {

HudMarkerCanvas::HudMarkerCanvas(BattleUIManager& owner) : hud(&owner) {}

engine::Vector2 HudMarkerCanvas::ScreenSize() const {
  // Without a QTE canvas (the HUD answers a zero size) the markers lay out on the screen itself.
  const BattleUIManager* owner = hud.Get();
  const engine::Vector2 size = owner != nullptr ? owner->ScreenSize() : engine::Vector2{};
  // The fallback applies only when both components are zero; a size with one zero side passes
  // through unchanged.
  return size.x != 0.0f || size.y != 0.0f ? size : engine::Screen::Size();
}

engine::Vector2 HudMarkerCanvas::CanvasScale() const {
  const BattleUIManager* owner = hud.Get();
  // Without a HUD the scale is one, so multiplying or dividing by it changes nothing.
  return owner != nullptr ? owner->CanvasScale() : engine::Vector2{1.0f, 1.0f};
}

engine::Transform* HudMarkerCanvas::ReactionTextTransform() const {
  const BattleUIManager* owner = hud.Get();
  return owner != nullptr ? owner->ReactionTextTransform() : nullptr;
}

const Marivel::LiveSettings* HudMarkerCanvas::GetLiveSettings() const {
  const BattleUIManager* owner = hud.Get();
  return owner != nullptr ? owner->LiveSettings() : nullptr;
}

// Once the HUD is gone this is false for any HUD.
bool HudMarkerCanvas::Serves(const BattleUIManager& other) const { return hud.Get() == &other; }

} // namespace Marivel::GUI
