#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace frontend::sdl {

class SpriteCache;

// The game's display face, and the face that draws what it has no glyph for (a word with such a
// character is drawn in the fallback face as a whole).
struct FontFiles {
  std::string Regular = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
  std::string Bold = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
  std::string FallbackRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string FallbackBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// A label drawn in the last frame whose text did not fit its rectangle, even at the smallest
// size it may shrink to.
struct TextOverflow {
  std::string label;
  std::string text;
};

// Draws labels with SDL2_ttf: the rich-text runs (bold, underline, colour, size), inline sprites
// as small discs, word wrap at the rectangle's width and the label's alignment. Text that does not
// fit its rectangle is drawn smaller, down to `MinFitShare` of its size; what still does not fit
// is reported. A label is laid out and rasterised again only when its text, size, box or scale
// change; otherwise a frame draws the cached pieces and allocates nothing. Text longer than
// `MaxLaidOutBytes` is cut there (one warning), so a runaway text costs one bounded layout.
// Glyphs are rasterised at the device's resolution, so text stays sharp when the window is larger
// than the reference resolution.
class TextPainter {
public:
  TextPainter(SDL_Renderer* renderer, SpriteCache& sprites, FontFiles files);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // `box` is the label's rectangle in logical pixels; `unitsToPixels` logical pixels per canvas
  // unit; `renderScale` device pixels per logical pixel; `alpha` the canvas groups' alpha.
  void Draw(const engine::Text& label, const SDL_FRect& box, float unitsToPixels, float renderScale,
            engine::Color color, float alpha);
  // One line of plain bold text centred on `centre` (logical pixels), `pixels` high, outlined in
  // dark so it reads over a lit stage (a name above a dancer). `owner` keys its cached texture.
  void DrawCaption(const void* owner, const std::string& text, SDL_FPoint centre, float pixels, float renderScale,
                   engine::Color color);
  // Starts a frame's report of labels that do not fit.
  void BeginFrame() {
    overflows.clear();
    missingSprites.clear();
  }
  // Frees the pieces of labels that have not been drawn for a while (destroyed or hidden).
  void EndFrame();
  bool HasFont() const { return !failed; }
  // Labels of the last frame whose text did not fit their rectangle.
  const std::vector<TextOverflow>& Overflows() const { return overflows; }
  // Inline pictures of this frame drawn as the plain shape: their keys have no art.
  const std::vector<std::string>& MissingSprites() const { return missingSprites; }
  // Textures the label's current layout is drawn from (for tests: bounded, however long the text).
  std::size_t PieceCount(const engine::Text& label) const;

  static constexpr std::size_t MaxLaidOutBytes = 8192;
  static constexpr float MinFitShare = 0.6f;

private:
  struct Piece {
    SDL_Texture* texture = nullptr;
    // Device pixels from the box's top-left corner.
    SDL_FRect rect{};
    std::optional<engine::Color> color;
    bool sprite = false;
    // The inline picture's key (empty when its index names none).
    std::string spriteKey;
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
    bool fits = true;
    std::uint64_t lastDrawn = 0;
  };
  enum class Face { Display, Fallback };
  struct Caption {
    std::string text;
    int pixels = 0;
    SDL_Texture* texture = nullptr;
    float width = 0.0f;
    float height = 0.0f;
    std::uint64_t lastDrawn = 0;
  };

  bool Matches(const Layout& layout, const engine::Text& label, float scale, const SDL_FRect& box) const;
  void Build(Layout& layout, const engine::Text& label, float scale, const SDL_FRect& box, float renderScale);
  static void Release(Layout& layout);
  // The picture of an inline sprite, or the plain shape (noted as missing art).
  SDL_Texture* SpriteOf(const Piece& piece);
  TTF_Font* Font(int pixels, bool bold, Face face);
  // The face that has every glyph of the UTF-8 text.
  Face FaceFor(std::string_view text, int pixels, bool bold);

  SDL_Renderer* renderer = nullptr;
  SpriteCache& sprites;
  FontFiles files;
  bool failed = false;
  std::uint64_t frame = 0;
  bool displayMissing = false;
  std::map<std::tuple<int, bool, Face>, TTF_Font*> fonts;
  std::unordered_map<const engine::Text*, Layout> layouts;
  std::unordered_map<const void*, Caption> captions;
  std::vector<TextOverflow> overflows;
  std::vector<std::string> missingSprites;
};

} // namespace frontend::sdl
