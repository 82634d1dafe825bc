#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Marivel::GUI::Tutorial {

// A pointer the tutorial overlay places on the object a step points at.
class Pointer : public engine::Component {
public:
  void SetGfx(engine::Image* value) { gfx = value; }
  engine::Image* Gfx() const { return gfx.Get(); }

  virtual void Show();
  virtual void Hide();
  bool IsShown() const;

  // Keeps the world position.
  void SetParent(engine::Transform* parent);
  void SetScale(float x, float y, float z);
  // Local scale (0, 0, 0): the pointer is put away.
  void ResetScale() { SetScale(0.0f, 0.0f, 0.0f); }
  // The anchored position.
  void SetOffset(float x, float y);

  engine::Transform* MyTransform() const { return gameObject()->transform(); }
  engine::RectTransform* MyRectTransform() const { return gameObject()->GetComponent<engine::RectTransform>(); }

private:
  engine::Ref<engine::Image> gfx;
};

} // namespace Marivel::GUI::Tutorial
