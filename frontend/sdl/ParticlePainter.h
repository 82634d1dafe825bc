#pragma once

#include <SDL.h>

#include <vector>

namespace frontend::sdl {

// Draws the stage's particle effects (the dancers' glows and sparks, the Showtime burst, the foot
// flashes) as soft sparks in their start colour, circling out from where each effect stands and
// fading through its cycle. Effects inside UI canvases are not the stage's and are left out.
class ParticlePainter {
public:
  explicit ParticlePainter(SDL_Renderer* renderer);

  void DrawStage(float screenWidth, float screenHeight);

private:
  SDL_Renderer* renderer = nullptr;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

} // namespace frontend::sdl
