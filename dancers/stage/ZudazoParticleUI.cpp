/*
 * Fills its object with copies of a template and recolours their images every frame. Start finds
 * the canvas scale and calls Refill, which rebuilds the children and particlesData together;
 * LateUpdate then moves each phase back and forth between 0 and 1. The grid settings are read only
 * in Refill, so a later change to them needs another Refill or InGameReset.
 */
#include "dancers/stage/ZudazoParticleUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Marivel::AnimationTiles {

void ZudazoParticleUI::Start() {
  canvasScale = {1.0f, 1.0f, 1.0f};
  // Refill places elements in world space, so spacing given in canvas units needs the nearest
  // canvas's scale. With no canvas above, the scale stays 1.
  for (engine::GameObject* node = gameObject()->Parent(); node != nullptr; node = node->Parent()) {
    if (node->GetComponent<engine::Canvas>() != nullptr) {
      canvasScale = node->transform()->LocalScale();
      break;
    }
  }
  Refill();
}

void ZudazoParticleUI::Refill() {
  engine::GameObject* self = gameObject();
  while (self->ChildCount() > 0) {
    engine::GameObject* child = self->GetChild(0);
    // Detaching lowers ChildCount at once. Destruction can come later, and a child still attached
    // would keep this loop going and be picked up again by the scan below.
    child->SetParent(nullptr);
    engine::Object::Destroy(child);
  }
  const engine::Vector3 origin = transform()->Position();
  const engine::Vector3 angles = transform()->EulerAngles();
  for (int c = 0; c < Whidth; ++c) {
    for (int r = 0; r < Heigth; ++r) {
      engine::GameObject* element = engine::TemplateRegistry::Instantiate(FillerEllement, self);
      if (element == nullptr) {
        continue;
      }
      const engine::Vector3 position =
          origin + transform()->Left() * (FillerPositionDelay.x * static_cast<float>(c) * canvasScale.x) +
          transform()->Up() * (FillerPositionDelay.y * static_cast<float>(r) * canvasScale.y);
      element->transform()->SetPosition(position);
      element->transform()->SetEulerAngles(c % 2 == 0 ? engine::Vector3{angles.x, angles.y, angles.z + 180.0f}
                                                      : angles);
      element->transform()->SetLocalScale({FillerEllementSize.x, FillerEllementSize.y, 0.0f});
      element->SetName("EL " + std::to_string(c) + " " + std::to_string(r));
    }
  }
  particlesData.clear();
  for (int i = 0; i < self->ChildCount(); ++i) {
    if (auto* image = self->GetChild(i)->GetComponent<engine::Image>()) {
      particlesData.emplace_back(engine::Random::Range(0.0f, 1.0f), true, image);
    }
  }
}

void ZudazoParticleUI::LateUpdate() {
  const float step = engine::Time::DeltaTime() * SpeedMultipler;
  for (ZudazoParticleData& data : particlesData) {
    // A phase may overshoot by one step: 0.98 + 0.05 gives 1.03, which turns it downwards for the
    // next frame, and the clamp shows plain LerpTwo meanwhile.
    data.num += data.numSide ? step : -step;
    if (data.numSide && data.num > 1.0f) {
      data.numSide = false;
    } else if (!data.numSide && data.num < 0.0f) {
      data.numSide = true;
    }
    if (engine::Image* image = data.mat.Get()) {
      image->SetColor(engine::Color::Lerp(LerpOne, LerpTwo, std::clamp(data.num, 0.0f, 1.0f)));
    }
  }
  // Refill replaces particlesData, so it must wait until the loop over it has ended.
  if (InGameReset) {
    Refill();
    InGameReset = false;
  }
}

} // namespace Marivel::AnimationTiles
