/*
 * Resizes or re-pivots a UI rectangle and corrects its offsets or local position in the same call,
 * so nothing else appears to move.
 */
#include "foundation/helpers/RectLayoutExtensions.h"

#include "engine/math/Vector3.h"

namespace Marivel {

using engine::Vector2;
using engine::Vector3;

void RectLayoutExtensions::SetSize(engine::RectTransform& rect, Vector2 newSize) {
  Vector2 delta = newSize - rect.Size();
  Vector2 pivot = rect.Pivot();
  // The growth is split by the pivot: with pivot.x 0.25 and 100 more width, the left edge moves 25
  // left and the right edge 75 right.
  rect.SetOffsetMin(rect.OffsetMin() - Vector2{delta.x * pivot.x, delta.y * pivot.y});
  rect.SetOffsetMax(rect.OffsetMax() + Vector2{delta.x * (1.0f - pivot.x), delta.y * (1.0f - pivot.y)});
}

void RectLayoutExtensions::SetPivot(engine::RectTransform& rect, Vector2 newPivot) {
  Vector2 oldPivot = rect.Pivot();
  Vector2 size = rect.Size();
  Vector3 scale = rect.LocalScale();
  Vector3 d{(oldPivot.x - newPivot.x) * size.x * scale.x, (oldPivot.y - newPivot.y) * size.y * scale.y, 0.0f};
  d = rect.Rotation() * d;
  // The editor-style pivot write keeps the anchored position; the subtraction then moves it back.
  Vector3 before = rect.LocalPosition();
  rect.SetPivot(newPivot);
  rect.SetLocalPosition(before - d);
}

} // namespace Marivel
