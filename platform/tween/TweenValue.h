/*
 * Supplies the arithmetic behind Tweener<T>, with the overload picked at compile time from T.
 * Interpolate turns eased progress into a value, and Add turns a relative offset into an absolute
 * one; Tweener uses both, so a new value type needs both.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cmath>

namespace platform::tween {

// The value types a Tweener<T> can animate: interpolation (unclamped, so eases may overshoot)
// and addition for relative tweens. Ints round to the nearest whole number.
struct TweenValue {
  static float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
  static double Interpolate(double a, double b, float t) { return a + (b - a) * t; }
  static int Interpolate(int a, int b, float t) {
    // Works in double because b - a can exceed the int range. Halves round away from zero: from 0
    // to 5 at 0.5 gives 2.5, so 3.
    return static_cast<int>(std::lround(static_cast<double>(a) + (static_cast<double>(b) - a) * t));
  }
  static engine::Vector2 Interpolate(engine::Vector2 a, engine::Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static engine::Vector3 Interpolate(engine::Vector3 a, engine::Vector3 b, float t) { return a + (b - a) * t; }
  static engine::Color Interpolate(engine::Color a, engine::Color b, float t) { return engine::Color::Lerp(a, b, t); }

  static float Add(float a, float b) { return a + b; }
  static double Add(double a, double b) { return a + b; }
  static int Add(int a, int b) { return a + b; }
  static engine::Vector2 Add(engine::Vector2 a, engine::Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  static engine::Vector3 Add(engine::Vector3 a, engine::Vector3 b) { return a + b; }
  // Alpha is added as well, so a relative colour keeps its start alpha only with an alpha offset
  // of 0.
  static engine::Color Add(engine::Color a, engine::Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
};

} // namespace platform::tween
