/*
 * Holds one colour for each corner of a gradient, white unless set, with equality comparing all
 * four.
 */
#pragma once

#include "engine/math/Color.h"

namespace engine {

// Four corner colours a label's glyphs are tinted with.
struct VertexGradient {
  Color topLeft = Color::White();
  Color topRight = Color::White();
  Color bottomLeft = Color::White();
  Color bottomRight = Color::White();

  constexpr VertexGradient() = default;
  // Explicit, so a plain Color does not silently turn into a gradient.
  constexpr explicit VertexGradient(Color all) : topLeft(all), topRight(all), bottomLeft(all), bottomRight(all) {}
  // Takes the top row first, left before right.
  constexpr VertexGradient(Color tl, Color tr, Color bl, Color br)
      : topLeft(tl), topRight(tr), bottomLeft(bl), bottomRight(br) {}
  constexpr bool operator==(const VertexGradient&) const = default;
};

} // namespace engine
