#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace frontend::sdl {

class SpriteCache;

// Draws the world's sprites (a club's picture behind the stage) as the main camera's orthographic
// view shows them, lowest sorting order first, behind every canvas and the dancers. Without a main camera there is
// no world to see and nothing is drawn.
class SpritePainter {
public:
  SpritePainter(SDL_Renderer* renderer, SpriteCache& sprites);

  // `missing` hears each sprite key that has no picture (its box is drawn plain instead).
  void Draw(float screenWidth, float screenHeight, const std::function<void(const std::string&)>& missing);

private:
  SDL_Renderer* renderer = nullptr;
  SpriteCache& sprites;
  std::vector<const engine::SpriteRenderer*> order;
};

} // namespace frontend::sdl
