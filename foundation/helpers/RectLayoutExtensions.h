#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Marivel {

// Size and pivot changes of UI rectangles that keep what the player sees in place.
class RectLayoutExtensions {
public:
  RectLayoutExtensions() = delete;

  static engine::Vector2 GetSize(const engine::RectTransform& rect) { return rect.Size(); }
  static float GetWidth(const engine::RectTransform& rect) { return rect.Width(); }
  static float GetHeight(const engine::RectTransform& rect) { return rect.Height(); }
  // Moves the offsets so the pivot point stays put.
  static void SetSize(engine::RectTransform& rect, engine::Vector2 newSize);
  static void SetWidth(engine::RectTransform& rect, float width) { SetSize(rect, {width, rect.Height()}); }
  static void SetHeight(engine::RectTransform& rect, float height) { SetSize(rect, {rect.Width(), height}); }
  // Changes the pivot and shifts the local position so the rectangle stays where it was on screen.
  static void SetPivot(engine::RectTransform& rect, engine::Vector2 newPivot);
};

} // namespace Marivel
