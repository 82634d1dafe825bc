/*
 * Answers a toe's contact with another collider by moving one randomly chosen effect to the toe
 * and switching it on, after switching off the whole set.
 */
#include "dancers/effects/FloorTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/BoxCollider.h"
#include "foundation/extensions/CollectionExtensions.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Marivel::Dancers::Effects {

void FloorTrigger::OnTriggerEnter(engine::BoxCollider& other) {
  std::string name = other.gameObject()->GetName();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  // The test runs on the lower-cased copy, so names such as StageEnd and Bend are both ignored.
  if (name.find("end") != std::string::npos || collisionEffects.empty()) {
    return;
  }
  for (const auto& effect : collisionEffects) {
    if (effect) {
      effect->gameObject()->SetActive(false);
    }
  }
  // The pick may be a destroyed effect, and then nothing flashes for this contact.
  engine::Transform* chosen = Common::Extensions::CollectionExtensions::Random(collisionEffects).Get();
  if (chosen == nullptr) {
    return;
  }
  chosen->SetPosition(transform()->Position());
  // Switching it on again restarts it.
  chosen->gameObject()->SetActive(true);
}

} // namespace Marivel::Dancers::Effects
