#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <vector>

namespace engine {

class Canvas;
class RectTransform;

// Something drawn in a UI rectangle. Enabled graphics on active objects with `raycastTarget`
// set are what the event system hit-tests.
class Graphic : public Component {
public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  bool RaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool value) { raycastTarget = value; }

  RectTransform* GetRectTransform() const;
  // The nearest canvas above (or on) the graphic's object.
  Canvas* GetCanvas() const;

  static const std::vector<Graphic*>& AllGraphics() { return graphics; }
  static void ResetRegistry() { graphics.clear(); }

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Color color = Color::White();
  bool raycastTarget = true;

  static inline std::vector<Graphic*> graphics{};
};

} // namespace engine
