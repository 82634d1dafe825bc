/*
 * Each flash is built as two colour tweens that both write through SetEmissionColor, so every step
 * of the fade also repaints the tile's graphic.
 */
#include "dancers/stage/EmissionTile.h"

#include "engine/ui/Graphic.h"
#include "platform/tween/Tweens.h"

namespace Marivel::AnimationTiles {
namespace {
// How much of the glow colour an unlit tile still shows.
constexpr float UNLIT = 0.12f;
} // namespace

void EmissionTile::SetEmissionColor(engine::Color value) {
  emission = value;
  if (engine::Graphic* graphic = Material()) {
    // The emission is averaged to one brightness: black gives 0.12, mid grey (0.5) gives 0.12 +
    // 0.88 * 0.5 = 0.56, white gives 1. Alpha stays that of the glow colour.
    const float lit = UNLIT + (1.0f - UNLIT) * (value.r + value.g + value.b) / 3.0f;
    graphic->SetColor({glowColor.r * lit, glowColor.g * lit, glowColor.b * lit, glowColor.a});
  }
}

void EmissionTile::BuildSequence() {
  SetEmissionColor(engine::Color::Black());
  using platform::tween::Tweens;
  auto get = [this] { return emission; };
  auto set = [this](engine::Color value) { SetEmissionColor(value); };
  sequence->Append(Tweens::To<engine::Color>(get, set, engine::Color::White(), animationTime * fadeInFadeOutRatio));
  sequence->Append(
      Tweens::To<engine::Color>(get, set, engine::Color::Black(), animationTime * (1.0f - fadeInFadeOutRatio)));
}

} // namespace Marivel::AnimationTiles
