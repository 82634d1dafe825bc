#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace engine {

enum class GradientMode { Blend, Fixed };

// A colour ramp over 0..1: colour keys and alpha keys, each at a time. Evaluate blends between
// the neighbouring keys (or, in Fixed mode, takes the next key), holding the end keys beyond them.
class Gradient {
public:
  struct ColorKey {
    Color color = Color::White();
    float time = 0.0f;
  };
  struct AlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
  };

  Gradient() = default;
  Gradient(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);

  // Keys are kept sorted by time.
  void SetKeys(std::vector<ColorKey> colors, std::vector<AlphaKey> alphas);
  const std::vector<ColorKey>& ColorKeys() const { return colorKeys; }
  const std::vector<AlphaKey>& AlphaKeys() const { return alphaKeys; }
  GradientMode Mode() const { return mode; }
  void SetMode(GradientMode value) { mode = value; }

  Color Evaluate(float time) const;

private:
  std::vector<ColorKey> colorKeys{{Color::White(), 0.0f}, {Color::White(), 1.0f}};
  std::vector<AlphaKey> alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};
  GradientMode mode = GradientMode::Blend;
};

} // namespace engine
