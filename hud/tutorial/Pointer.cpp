/*
 * Shows, hides, parents, scales and offsets a tutorial pointer by acting on its own game object
 * and transforms.
 */
#include "hud/tutorial/Pointer.h"

#include "engine/core/GameObject.h"

namespace Marivel::GUI::Tutorial {

void Pointer::Show() { gameObject()->SetActive(true); }

void Pointer::Hide() { gameObject()->SetActive(false); }

bool Pointer::IsShown() const { return gameObject()->ActiveSelf(); }

void Pointer::SetParent(engine::Transform* parent) {
  // A null parent is handed on as a null object instead of being dereferenced.
  gameObject()->SetParent(parent != nullptr ? parent->gameObject() : nullptr, engine::WorldPositionStays::Yes);
}

void Pointer::SetScale(float x, float y, float z) { MyTransform()->SetLocalScale(engine::Vector3(x, y, z)); }

void Pointer::SetOffset(float x, float y) {
  // An object without a RectTransform ignores the offset.
  if (engine::RectTransform* rect = MyRectTransform()) {
    rect->SetAnchoredPosition(engine::Vector2(x, y));
  }
}

} // namespace Marivel::GUI::Tutorial
