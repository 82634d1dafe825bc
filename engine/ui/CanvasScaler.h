#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Decides how many screen pixels one canvas unit takes on the root canvas of its object.
// With ScaleWithScreenSize the factor follows the screen against a reference resolution, blending
// the width and height ratios logarithmically by `matchWidthOrHeight` (0 = width, 1 = height).
class CanvasScaler : public Component {
public:
  ScaleMode UiScaleMode() const { return uiScaleMode; }
  void SetUiScaleMode(ScaleMode value) { uiScaleMode = value; }
  Vector2 ReferenceResolution() const { return referenceResolution; }
  void SetReferenceResolution(Vector2 value) { referenceResolution = value; }
  float MatchWidthOrHeight() const { return matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float value) { matchWidthOrHeight = value; }
  float ScaleFactor() const { return scaleFactor; }
  void SetScaleFactor(float value) { scaleFactor = value; }

  // Screen pixels per canvas unit for a screen of this size; never zero or negative.
  float ComputeScaleFactor(Vector2 screenSize) const;

private:
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  Vector2 referenceResolution{800.0f, 600.0f};
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;
};

} // namespace engine
