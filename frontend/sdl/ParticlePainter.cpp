/*
 * Draws each living particle system outside the UI as a ring of eight small diamonds. Nothing is
 * remembered per spark: position, size and fade are worked out anew from the system's own time.
 * All systems add to the same vertex and index buffers, which go to SDL in one untextured call.
 */
#include "frontend/sdl/ParticlePainter.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "frontend/sdl/AvatarPainter.h"

#include <algorithm>
#include <cmath>

namespace frontend::sdl {
namespace {

constexpr int SPARKS = 8;
constexpr float TWO_PI = 6.2831853f;
// Metres: how far the sparks circle out over one cycle, and their size.
constexpr float INNER_RADIUS = 0.12f;
constexpr float OUTER_RADIUS = 0.45f;
constexpr float SPARK_SIZE = 0.045f;
// Seconds of one ring's travel outward.
constexpr float RING_SECONDS = 0.8f;

Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

} // namespace

ParticlePainter::ParticlePainter(SDL_Renderer* renderer_) : renderer(renderer_) {}

void ParticlePainter::DrawStage(float screenWidth, float screenHeight) {
  vertices.clear();
  indices.clear();
  engine::ParticleSystem::VisitAll([&](const engine::ParticleSystem& system) {
    if (!system.IsAlive(engine::WithChildren::No) || !system.IsActiveAndEnabled() ||
        system.gameObject()->GetComponentInParent<engine::Canvas>() != nullptr) {
      return;
    }
    const engine::Vector3 at = system.transform()->Position();
    const AvatarPainter::Placement place = AvatarPainter::StagePoint(at.x, at.y, at.z, screenWidth, screenHeight);
    // Runs from 0 up to 1 and starts over: at 2.0 seconds the remainder is 0.4, so phase is 0.5,
    // the radius 0.285 metres before scaling, and the alpha half.
    const float phase = std::fmod(system.GetTime(), RING_SECONDS) / RING_SECONDS;
    const float radius = (INNER_RADIUS + (OUTER_RADIUS - INNER_RADIUS) * phase) * place.scale;
    const float size = SPARK_SIZE * place.scale;
    const engine::Color color = system.Main().startColor;
    // Brightest as they leave, gone at the ring's edge; dimmer once emission has ended.
    const float alpha = color.a * (1.0f - phase) * (system.IsEmitting() ? 1.0f : 0.5f);
    const SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(alpha)};
    for (int i = 0; i < SPARKS; ++i) {
      // Sparks stand 45 degrees apart, and the ring turns by up to half that gap during a cycle.
      const float angle = TWO_PI * (static_cast<float>(i) + phase * 0.5f) / static_cast<float>(SPARKS);
      const float x = place.x + std::cos(angle) * radius;
      const float y = place.y + std::sin(angle) * radius;
      // Indices count from the start of the shared buffer, so each diamond adds its own offset.
      const int first = static_cast<int>(vertices.size());
      vertices.push_back({{x, y - size}, tint, {0, 0}});
      vertices.push_back({{x + size, y}, tint, {0, 0}});
      vertices.push_back({{x, y + size}, tint, {0, 0}});
      vertices.push_back({{x - size, y}, tint, {0, 0}});
      // Two triangles that share the diagonal from top to bottom.
      for (int corner : {0, 1, 2, 0, 2, 3}) {
        indices.push_back(first + corner);
      }
    }
  });
  if (!indices.empty()) {
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
  }
}

} // namespace frontend::sdl
