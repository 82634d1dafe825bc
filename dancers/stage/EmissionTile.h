#pragma once

#include "dancers/stage/AnimationTile.h"
#include "engine/math/Color.h"

namespace Marivel::AnimationTiles {

// A tile that glows: its emission goes from black up to white and back down, a share
// (fadeInFadeOutRatio) of the flash up and the rest down. The graphic shows its glow colour
// scaled by the emission over a dim base.
class EmissionTile : public AnimationTile {
public:
  static constexpr const char* EMISSION_COLOR_NAME = "_EmissionColor";

  void SetFadeInFadeOutRatio(float value) { fadeInFadeOutRatio = value; }
  void SetGlowColor(engine::Color value) {
    glowColor = value;
    SetEmissionColor(emission);
  }
  engine::Color EmissionColor() const { return emission; }
  void SetEmissionColor(engine::Color value);

protected:
  void BuildSequence() override;

private:
  float fadeInFadeOutRatio = 0.33f;
  engine::Color glowColor = engine::Color::White();
  engine::Color emission = engine::Color::Black();
};

} // namespace Marivel::AnimationTiles
