#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

// The trail behind a moving object, as points for the front end to draw. While emitting, the
// object's world position is added whenever it has moved `minVertexDistance` from the last
// point; a point lives `time` seconds of scaled time.
class TrailRenderer : public Component {
public:
  TrailRenderer();
  ~TrailRenderer() override;

  float Time() const { return lifetime; }
  void SetTime(float seconds) { lifetime = seconds; }
  float MinVertexDistance() const { return minVertexDistance; }
  void SetMinVertexDistance(float value) { minVertexDistance = value; }
  bool Emitting() const { return emitting; }
  void SetEmitting(bool value) { emitting = value; }

  void Clear() { points.clear(); }
  void AddPosition(Vector3 position);
  int PositionCount() const { return static_cast<int>(points.size()); }
  // Oldest first; the origin (and an error) for a bad index.
  Vector3 GetPosition(int index) const;

  // Ages the points by `seconds` and records the object's position (called by the frame hook).
  void Advance(float seconds);

private:
  struct Point {
    Vector3 position{};
    float age = 0.0f;
  };

  std::vector<Point> points;
  float lifetime = 5.0f;
  float minVertexDistance = 0.1f;
  bool emitting = true;
};

} // namespace engine
