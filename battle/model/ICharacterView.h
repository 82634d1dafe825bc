#pragma once

#include "engine/math/Color.h"

namespace engine {
class GameObject;
}

namespace Marivel {

// What the battle set-up uses of one dancer's view on the stage. The dancers layer implements it.
class ICharacterView {
public:
  virtual ~ICharacterView() = default;

  // First set-up of the view.
  virtual void Init() = 0;
  // Builds the avatar with all its updates (the installer asks for it a second after set-up).
  virtual void BuildAvatar() = 0;
  virtual void SetSkinColorTint(engine::Color color) = 0;
  // The view's scene object, placed at the player's stage anchor; null once destroyed.
  virtual engine::GameObject* ViewObject() = 0;
};

} // namespace Marivel
