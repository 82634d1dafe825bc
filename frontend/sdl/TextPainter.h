#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace frontend::sdl {

class SpriteCache;

struct FontFiles {
  std::string Regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string Bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// Draws labels with SDL2_ttf: the rich-text runs (bold, underline, colour, size), inline sprites
// as small discs, word wrap at the rectangle's width and the label's alignment. A label is laid
// out and rasterised again only when its text, size, box or scale change; otherwise a frame draws
// the cached pieces and allocates nothing. Glyphs are rasterised at the device's resolution, so
// text stays sharp when the window is larger than the reference resolution.
class TextPainter {
public:
  TextPainter(SDL_Renderer* renderer, SpriteCache& sprites, FontFiles files);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // `box` is the label's rectangle in logical pixels; `unitsToPixels` logical pixels per canvas
  // unit; `renderScale` device pixels per logical pixel; `alpha` the canvas groups' alpha.
  void Draw(const engine::Text& label, const SDL_FRect& box, float unitsToPixels, float renderScale, engine::Color color,
            float alpha);
  // Frees the pieces of labels that have not been drawn for a while (destroyed or hidden).
  void EndFrame();
  bool HasFont() const { return !failed; }

private:
  struct Piece {
    SDL_Texture* texture = nullptr;
    // Device pixels from the box's top-left corner.
    SDL_FRect rect{};
    std::optional<engine::Color> color;
    bool sprite = false;
  };
  struct Layout {
    std::string text;
    float fontSize = 0.0f;
    bool richText = true;
    float scale = 0.0f;
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    engine::TextAlignment alignment = engine::TextAlignment::TopLeft;
    std::vector<Piece> pieces;
    std::uint64_t lastDrawn = 0;
  };

  bool Matches(const Layout& layout, const engine::Text& label, float scale, const SDL_FRect& box) const;
  void Build(Layout& layout, const engine::Text& label, float scale, const SDL_FRect& box, float renderScale);
  static void Release(Layout& layout);
  TTF_Font* Font(int pixels, bool bold);

  SDL_Renderer* renderer = nullptr;
  SpriteCache& sprites;
  FontFiles files;
  bool failed = false;
  std::uint64_t frame = 0;
  std::map<std::pair<int, bool>, TTF_Font*> fonts;
  std::unordered_map<const engine::Text*, Layout> layouts;
};

} // namespace frontend::sdl
