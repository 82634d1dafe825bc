#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace Marivel::AnimationTiles {

// A grid of UI elements whose colours pulse between two colours, each from its own random phase:
// Whidth columns by Heigth rows, spaced by FillerPositionDelay, every even column upside down.
class ZudazoParticleUI : public engine::Component {
public:
  struct ZudazoParticleData {
    ZudazoParticleData(float num_, bool numSide_, engine::Image* mat_) : num(num_), numSide(numSide_), mat(mat_) {}
    float num;
    bool numSide;
    engine::Ref<engine::Image> mat;
  };

  engine::Color LerpOne = engine::Color::Red();
  engine::Color LerpTwo = engine::Color::Green();
  float SpeedMultipler = 0.0f;
  // The template (by its registered name) of one element.
  std::string FillerEllement;
  engine::Vector2 FillerPositionDelay{0.91f, 1.63f};
  engine::Vector2 FillerEllementSize{1.0f, 1.0f};
  std::int32_t Whidth = 0;
  std::int32_t Heigth = 0;
  bool InGameReset = false;

  void Refill();
  const std::vector<ZudazoParticleData>& ParticlesData() const { return particlesData; }

protected:
  void Start() override;
  void LateUpdate() override;

private:
  std::vector<ZudazoParticleData> particlesData;
  engine::Vector3 canvasScale{1.0f, 1.0f, 1.0f};
};

} // namespace Marivel::AnimationTiles
