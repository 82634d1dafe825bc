/*
 * Lays out labels and captions, rasterises them in white through SDL_ttf and draws the kept
 * textures with a tint. Draw rebuilds a label's layout only when Matches finds a change: Build
 * splits the text into words, wraps them into lines, shrinks the whole if it is too big and
 * renders the pieces. Font and FaceFor pick a word's font and fall back when a glyph or file is
 * missing. Layouts and captions carry the frame they were last drawn in, and EndFrame, once per
 * frame, lets go of stale ones. After failed is set, neither kind of text is drawn.
 */
#include "frontend/sdl/TextPainter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InlineSprites.h"
#include "frontend/sdl/SpriteCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace frontend::sdl {
namespace {

// Labels not drawn for this many frames give their textures back.
constexpr std::uint64_t KeepFrames = 300;
constexpr int MinFontPixels = 4;
constexpr int MaxFontPixels = 512;

// How a stretch of text looks. Equality decides in Build whether a word joins the piece before it,
// so a new field that changes the look has to take part in it.
struct Style {
  bool bold = false;
  bool underline = false;
  // Empty means the label's own colour, decided when drawing.
  std::optional<engine::Color> color;
  float sizeDelta = 0.0f;
  // Drawn in the fallback face (the display face lacks one of its glyphs).
  bool fallback = false;
  bool operator==(const Style&) const = default;
};

// A stretch of one line in one style, before it is rasterised. Device pixels.
struct Pending {
  std::string text;
  Style style;
  int pixels = 0;
  bool sprite = false;
  // Distance from the line's start; alignment is added when the line is placed.
  float x = 0.0f;
  float width = 0.0f;
};

// Pieces share a baseline: ascent is the highest among the fonts used, height the largest line
// skip.
struct Line {
  std::vector<Pending> pieces;
  float width = 0.0f;
  int ascent = 0;
  int height = 0;
};

bool OnlySpaces(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Share of the free space that goes before the text: a 200 pixel line in a 300 pixel box starts at
// 0, 50 or 100.
float HorizontalFactor(engine::TextAlignment alignment) {
  switch (alignment) {
  case engine::TextAlignment::Top:
  case engine::TextAlignment::Center:
  case engine::TextAlignment::Bottom: return 0.5f;
  case engine::TextAlignment::TopRight:
  case engine::TextAlignment::Right:
  case engine::TextAlignment::BottomRight: return 1.0f;
  default: return 0.0f;
  }
}

// The free space is negative when the text is too tall: 120 pixels centred in 100 start at -20 *
// 0.5 = -10, so it sticks out evenly above and below.
float VerticalFactor(engine::TextAlignment alignment) {
  switch (alignment) {
  case engine::TextAlignment::Left:
  case engine::TextAlignment::Center:
  case engine::TextAlignment::Right: return 0.5f;
  case engine::TextAlignment::BottomLeft:
  case engine::TextAlignment::Bottom:
  case engine::TextAlignment::BottomRight: return 1.0f;
  default: return 0.0f;
  }
}

SDL_Color ToSdl(engine::Color color, float alpha) {
  auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a * alpha)};
}

// The next code point of UTF-8 text at `i` (advanced past it); U+FFFD for a broken sequence.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  // Needs i inside the text. The bytes E2 82 AC, for example, start as 2, become 0x82 and end as
  // 0x20AC.
  const auto lead = static_cast<unsigned char>(text[i++]);
  int extra = 0;
  char32_t code = lead;
  if (lead >= 0xF0) {
    extra = 3;
    code = lead & 0x07;
  } else if (lead >= 0xE0) {
    extra = 2;
    code = lead & 0x0F;
  } else if (lead >= 0xC0) {
    extra = 1;
    code = lead & 0x1F;
  } else if (lead >= 0x80) {
    return 0xFFFD;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      // The offending byte is not consumed, so the next call starts with it.
      return 0xFFFD;
    }
    code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  return code;
}

// The longest start of the text of at most `bytes` bytes that does not cut a character.
std::size_t CutAtCharacter(std::string_view text, std::size_t bytes) {
  if (bytes >= text.size()) {
    return text.size();
  }
  // Steps back while the cut would fall on a continuation byte: 61 C3 A9 cut at 2 becomes 1,
  // leaving out the two-byte character whole.
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) {
    --bytes;
  }
  return bytes;
}

} // namespace

TextPainter::TextPainter(SDL_Renderer* renderer_, SpriteCache& sprites_, FontFiles files_)
    : renderer(renderer_), sprites(sprites_), files(std::move(files_)) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    engine::Debug::LogError(std::string("Text cannot be drawn, SDL_ttf did not start: ") + TTF_GetError());
    failed = true;
  }
}

TextPainter::~TextPainter() {
  for (auto& [label, layout] : layouts) {
    Release(layout);
  }
  for (auto& [owner, caption] : captions) {
    if (caption.texture != nullptr) {
      SDL_DestroyTexture(caption.texture);
    }
  }
  for (auto& [key, font] : fonts) {
    if (font != nullptr) {
      TTF_CloseFont(font);
    }
  }
}

// Opens a font on first request and keeps it by clamped size, weight and face. A null is kept as
// well, so a missing file is not tried again for the same key.
TTF_Font* TextPainter::Font(int pixels, bool bold, Face face) {
  pixels = std::clamp(pixels, MinFontPixels, MaxFontPixels);
  // Once the display face could not be opened, later requests use the fallback, which is also why
  // the warning below is not repeated for each size.
  if (displayMissing) {
    face = Face::Fallback;
  }
  auto key = std::make_tuple(pixels, bold, face);
  auto found = fonts.find(key);
  if (found != fonts.end()) {
    return found->second;
  }
  const std::string& regular = face == Face::Display ? files.Regular : files.FallbackRegular;
  const std::string& boldFile = face == Face::Display ? files.Bold : files.FallbackBold;
  TTF_Font* font = TTF_OpenFont((bold ? boldFile : regular).c_str(), pixels);
  if (font == nullptr && bold) {
    // No bold face on this machine: the regular one, emboldened by SDL_ttf.
    font = TTF_OpenFont(regular.c_str(), pixels);
    if (font != nullptr) {
      TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
  }
  if (font == nullptr && face == Face::Display) {
    engine::Debug::LogWarning("The display font is missing, text is drawn in the fallback font: " + regular + " (" +
                              TTF_GetError() + ")");
    displayMissing = true;
    // Recurses once at most, as the face is no longer Display.
    return Font(pixels, bold, Face::Fallback);
  }
  if (font == nullptr) {
    engine::Debug::LogError("Text cannot be drawn, font not found: " + regular + " (" + TTF_GetError() + ")");
    // With no fallback font left, Draw and DrawCaption return at once from now on.
    failed = true;
  }
  fonts.emplace(key, font);
  return font;
}

// One missing glyph sends the whole text to the fallback, so a word is not set in two faces. Build
// asks per word, DrawCaption for the full caption.
TextPainter::Face TextPainter::FaceFor(std::string_view text, int pixels, bool bold) {
  TTF_Font* display = Font(pixels, bold, Face::Display);
  if (display == nullptr || displayMissing) {
    return Face::Fallback;
  }
  for (std::size_t i = 0; i < text.size();) {
    const char32_t code = NextCodePoint(text, i);
    if (code > 0x20 && TTF_GlyphIsProvided32(display, static_cast<Uint32>(code)) == 0) {
      return Face::Fallback;
    }
  }
  return Face::Display;
}

// Compares what Build stored, so floats can be tested for equality. The box's position and the
// label's colour are left out: pieces are placed relative to the box and tinted when drawn, so
// moving or fading a label costs no rebuild.
bool TextPainter::Matches(const Layout& layout, const engine::Text& label, float scale, const SDL_FRect& box) const {
  return layout.fontSize == label.FontSize() && layout.richText == label.RichTextEnabled() && layout.scale == scale &&
         layout.boxWidth == box.w && layout.boxHeight == box.h && layout.alignment == label.Alignment() &&
         layout.text == label.GetText();
}

void TextPainter::Release(Layout& layout) {
  for (Piece& piece : layout.pieces) {
    // Sprite pieces hold no texture here; their pictures belong to SpriteCache.
    if (piece.texture != nullptr) {
      SDL_DestroyTexture(piece.texture);
    }
  }
  layout.pieces.clear();
}

std::size_t TextPainter::PieceCount(const engine::Text& label) const {
  auto found = layouts.find(&label);
  return found != layouts.end() ? found->second.pieces.size() : 0;
}

void TextPainter::Build(Layout& layout, const engine::Text& label, float scale, const SDL_FRect& box,
                        float renderScale) {
  Release(layout);
  // Stored before any work, so a label that partly fails to render is not rebuilt every frame.
  layout.text = label.GetText();
  layout.fontSize = label.FontSize();
  layout.richText = label.RichTextEnabled();
  layout.scale = scale;
  layout.boxWidth = box.w;
  layout.boxHeight = box.h;
  layout.alignment = label.Alignment();

  const engine::RichText::Parsed& parsed = label.Parsed();
  std::string_view plain = parsed.plainText;
  if (plain.size() > MaxLaidOutBytes) {
    engine::Debug::LogWarning("Label " + label.gameObject()->GetName() + " holds " + std::to_string(plain.size()) +
                              " bytes of text, only the first " + std::to_string(MaxLaidOutBytes) + " are shown");
    plain = plain.substr(0, CutAtCharacter(plain, MaxLaidOutBytes));
  }
  // From here on lengths are in device pixels, and Draw divides by renderScale again.
  const float maxWidth = box.w * renderScale;
  const float boxWidth = box.w * renderScale;
  const float boxHeight = box.h * renderScale;
  // Slack for rounding: a glyph's overhang of a pixel or two is no overflow.
  const float slack = 2.0f * renderScale;
  // The helpers below capture this by reference, so lowering it and arranging again measures the
  // text at the smaller size.
  float fitScale = scale;

  auto pixelsOf = [&](const Style& style) {
    return std::clamp(static_cast<int>(std::lround((label.FontSize() + style.sizeDelta) * fitScale)), MinFontPixels,
                      MaxFontPixels);
  };
  auto fontOf = [&](const Style& style, int pixels) {
    return Font(pixels, style.bold, style.fallback ? Face::Fallback : Face::Display);
  };
  auto measure = [&](const std::string& text, const Style& style) {
    int w = 0;
    int h = 0;
    TTF_Font* font = fontOf(style, pixelsOf(style));
    if (font == nullptr || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) {
      return 0.0f;
    }
    return static_cast<float>(w);
  };

  std::vector<Line> lines;
  auto lineMetrics = [&](Line& line, const Style& style) {
    if (TTF_Font* font = fontOf(style, pixelsOf(style))) {
      line.ascent = std::max(line.ascent, TTF_FontAscent(font));
      line.height = std::max(line.height, TTF_FontLineSkip(font));
    }
  };
  auto newLine = [&](const Style& style) {
    // Gives the line being closed a height even when it is empty, so blank lines take up room.
    lineMetrics(lines.back(), style);
    lines.emplace_back();
  };
  // One word with the spaces before it. Joins the line's last piece when the style is the same;
  // wraps first when it would run past the box (a word alone on its line stays, however long).
  auto addWord = [&](std::string token, Style style) {
    // Set first, because the face is part of the style compared below: a word in the other face
    // starts a new piece.
    style.fallback = FaceFor(token, pixelsOf(style), style.bold) == Face::Fallback;
    Line* line = &lines.back();
    Pending* last = line->pieces.empty() ? nullptr : &line->pieces.back();
    const bool joins = last != nullptr && !last->sprite && last->style == style;
    float start = joins ? last->x : line->width;
    // A joined piece is measured as a whole, since kerning can make it differ from the sum of its
    // words.
    float width = measure(joins ? last->text + token : token, style);
    // In a 300 pixel box a piece at 0 that would grow from 250 to 310 wraps before the new word.
    // Spaces alone never wrap, which also means find_first_not_of below finds something.
    if (start + width > maxWidth && line->width > 0.0f && !OnlySpaces(token)) {
      newLine(style);
      line = &lines.back();
      token.erase(0, token.find_first_not_of(' '));
      // Makes the word start its own piece although joins is still true.
      last = nullptr;
      start = 0.0f;
      width = measure(token, style);
    }
    if (last != nullptr && joins) {
      last->text += token;
      last->width = width;
    } else {
      line->pieces.push_back({std::move(token), style, pixelsOf(style), false, start, width});
    }
    line->width = start + width;
    lineMetrics(*line, style);
  };
  auto addText = [&](std::string_view text, const Style& style) {
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '\n') {
        newLine(style);
        ++i;
        continue;
      }
      // Spaces go in front of the word they precede: "one two" gives "one" and " two".
      std::size_t end = i;
      while (end < text.size() && text[end] == ' ') {
        ++end;
      }
      while (end < text.size() && text[end] != ' ' && text[end] != '\n') {
        ++end;
      }
      addWord(std::string(text.substr(i, end - i)), style);
      i = end;
    }
  };
  // A sprite piece keeps its picture's key where a word keeps its text.
  auto addSprite = [&](const Style& style, int index) {
    const int pixels = pixelsOf(style);
    Line& line = lines.back();
    if (line.width + pixels > maxWidth && line.width > 0.0f) {
      newLine(style);
    }
    // Fetched again, since newLine may have moved the vector's elements.
    Line& target = lines.back();
    target.pieces.push_back({engine::InlineSprites::KeyOf(label.SpriteSheet(), index), style, pixels, true,
                             target.width, static_cast<float>(pixels)});
    target.width += static_cast<float>(pixels);
    lineMetrics(target, style);
  };

  // Walks the shown text run by run, cutting at inline sprites; true when it fits the box.
  auto arrange = [&] {
    // Arranging can run several times, so lines and sprites start over.
    lines.assign(1, Line{});
    std::size_t spriteIndex = 0;
    auto emit = [&](std::size_t from, std::size_t to, const Style& style) {
      // The text "ab" with a sprite at position 1 gives "a", the sprite, then "b". spriteIndex
      // runs on across calls, so a sprite is placed once.
      while (spriteIndex < parsed.sprites.size() && parsed.sprites[spriteIndex].position < to) {
        const std::size_t at = std::max(from, parsed.sprites[spriteIndex].position);
        addText(plain.substr(from, at - from), style);
        addSprite(style, parsed.sprites[spriteIndex].index);
        from = at;
        ++spriteIndex;
      }
      addText(plain.substr(from, to - from), style);
    };
    std::size_t cursor = 0;
    for (const engine::RichText::Run& run : parsed.runs) {
      const std::size_t start = std::min(run.start, plain.size());
      const std::size_t end = std::min(run.start + run.length, plain.size());
      if (start > cursor) {
        emit(cursor, start, Style{});
      }
      // Where runs overlap the earlier one wins: after 0 to 5, a run from 3 to 8 only adds 5 to 8,
      // and no text appears twice.
      if (end > std::max(start, cursor)) {
        emit(std::max(start, cursor), end, Style{run.bold, run.underline, run.color, run.sizeDelta});
      }
      cursor = std::max(cursor, end);
    }
    if (cursor < plain.size()) {
      emit(cursor, plain.size(), Style{});
    }
    // Sprites at the very end of the text (none of a text that was cut).
    while (spriteIndex < parsed.sprites.size() && parsed.sprites[spriteIndex].position <= plain.size() &&
           plain.size() == parsed.plainText.size()) {
      addSprite(Style{}, parsed.sprites[spriteIndex].index);
      ++spriteIndex;
    }
    // The last line is not closed by newLine, so it gets its height here.
    lineMetrics(lines.back(), Style{});
    float total = 0.0f;
    float widest = 0.0f;
    for (const Line& line : lines) {
      total += static_cast<float>(line.height);
      widest = std::max(widest, line.width);
    }
    // A box without width or height counts as fitting, so nothing is shrunk for it.
    return box.w <= 0.0f || box.h <= 0.0f || (total <= boxHeight + slack && widest <= boxWidth + slack);
  };

  layout.fits = arrange();
  // Too big for its box: smaller steps of the same text, down to the smallest share allowed.
  for (int step = 1; !layout.fits && fitScale > scale * MinFitShare + 1e-4f; ++step) {
    // Steps are taken from the full scale, 0.92, then 0.84, then 0.76 and so on, but not below
    // MinFitShare. If even that is too big, the last arrangement is drawn and fits stays false.
    fitScale = std::max(scale * MinFitShare, scale * (1.0f - 0.08f * static_cast<float>(step)));
    layout.fits = arrange();
  }

  float total = 0.0f;
  for (const Line& line : lines) {
    total += static_cast<float>(line.height);
  }
  float y = (boxHeight - total) * VerticalFactor(layout.alignment);
  const float hFactor = HorizontalFactor(layout.alignment);
  for (const Line& line : lines) {
    const float x0 = (boxWidth - line.width) * hFactor;
    for (const Pending& pending : line.pieces) {
      TTF_Font* font = fontOf(pending.style, pending.pixels);
      if (font == nullptr) {
        continue;
      }
      const int ascent = TTF_FontAscent(font);
      // Lines baselines up: in a line of ascent 40 a font of ascent 30 moves down by 10.
      const float top = y + static_cast<float>(line.ascent - ascent);
      if (pending.sprite) {
        // A sprite fills 80 percent of its square: 40 pixels give a 32 pixel picture with 4 pixels
        // around it.
        const float size = static_cast<float>(pending.pixels) * 0.8f;
        const float inset = (static_cast<float>(pending.pixels) - size) / 2.0f;
        layout.pieces.push_back(
            {nullptr, {x0 + pending.x + inset, top + inset, size, size}, pending.style.color, true, pending.text});
        continue;
      }
      if (pending.text.empty() || OnlySpaces(pending.text)) {
        continue;
      }
      // The font is shared through the cache, so its style is restored after rendering; the OR
      // keeps an emboldened font bold.
      const int previousStyle = TTF_GetFontStyle(font);
      TTF_SetFontStyle(font, previousStyle | (pending.style.underline ? TTF_STYLE_UNDERLINE : 0));
      // White, so that the tint chosen in Draw gives the colour itself and one texture serves any
      // colour.
      SDL_Surface* surface = TTF_RenderUTF8_Blended(font, pending.text.c_str(), SDL_Color{255, 255, 255, 255});
      TTF_SetFontStyle(font, previousStyle);
      if (surface == nullptr) {
        engine::Debug::LogWarning(std::string("A label could not be rasterised: ") + TTF_GetError());
        continue;
      }
      SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
      const SDL_FRect rect{x0 + pending.x, top, static_cast<float>(surface->w), static_cast<float>(surface->h)};
      SDL_FreeSurface(surface);
      if (texture == nullptr) {
        continue;
      }
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      layout.pieces.push_back({texture, rect, pending.style.color, false, {}});
    }
    y += static_cast<float>(line.height);
  }
}

void TextPainter::Draw(const engine::Text& label, const SDL_FRect& box, float unitsToPixels, float renderScale,
                       engine::Color color, float alpha) {
  if (failed || label.ShownText().empty() || renderScale <= 0.0f) {
    return;
  }
  const float scale = unitsToPixels * renderScale;
  Layout& layout = layouts[&label];
  if (!Matches(layout, label, scale, box)) {
    Build(layout, label, scale, box, renderScale);
  }
  layout.lastDrawn = frame;
  // Kept with the layout, so the overflow is reported on each draw and not only after a rebuild.
  if (!layout.fits) {
    overflows.push_back({label.gameObject()->GetName(), label.ShownText().substr(0, 200)});
  }
  for (const Piece& piece : layout.pieces) {
    // A colour from the text replaces the label's, yet still fades with it: a label alpha of 0.5
    // halves a red word too. In the label's own colour that alpha is already contained.
    const SDL_Color tint = ToSdl(piece.color.value_or(color), alpha * (piece.color ? color.a : 1.0f));
    // From device pixels back to the units of the box: 300 at a render scale of 1.5 become 200.
    const SDL_FRect dst{box.x + piece.rect.x / renderScale, box.y + piece.rect.y / renderScale,
                        piece.rect.w / renderScale, piece.rect.h / renderScale};
    SDL_Texture* texture = piece.sprite ? SpriteOf(piece) : piece.texture;
    if (texture == nullptr) {
      continue;
    }
    if (label.EnableVertexGradient() && !piece.color && !piece.sprite) {
      // The label's corner colours over each piece, top to bottom and left to right, like glyphs.
      const engine::VertexGradient& g = label.ColorGradient();
      auto corner = [&](engine::Color c) {
        return ToSdl(engine::Color{c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a}, alpha);
      };
      const std::array<SDL_Vertex, 4> quad{
          SDL_Vertex{{dst.x, dst.y}, corner(g.topLeft), {0.0f, 0.0f}},
          SDL_Vertex{{dst.x + dst.w, dst.y}, corner(g.topRight), {1.0f, 0.0f}},
          SDL_Vertex{{dst.x + dst.w, dst.y + dst.h}, corner(g.bottomRight), {1.0f, 1.0f}},
          SDL_Vertex{{dst.x, dst.y + dst.h}, corner(g.bottomLeft), {0.0f, 1.0f}}};
      constexpr std::array<int, 6> order{0, 1, 2, 0, 2, 3};
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
      SDL_RenderGeometry(renderer, texture, quad.data(), 4, order.data(), 6);
      continue;
    }
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyF(renderer, texture, nullptr, &dst);
    if (piece.sprite && texture == sprites.Shape()) {
      // The shape is shared with the images, which tint it through vertex colours.
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
    }
  }
}

// Falls back to the shared shape and notes the key once, however often it is drawn. An empty key
// is listed under a fixed text.
SDL_Texture* TextPainter::SpriteOf(const Piece& piece) {
  if (SDL_Texture* texture = sprites.Find(piece.spriteKey)) {
    return texture;
  }
  const std::string key = piece.spriteKey.empty() ? std::string("<sprite> with no picture") : piece.spriteKey;
  if (std::find(missingSprites.begin(), missingSprites.end(), key) == missingSprites.end()) {
    missingSprites.push_back(key);
  }
  return sprites.Shape();
}

void TextPainter::DrawCaption(const void* owner, const std::string& text, SDL_FPoint centre, float pixels,
                              float renderScale, engine::Color color) {
  if (failed || text.empty() || renderScale <= 0.0f || pixels <= 0.0f) {
    return;
  }
  const int size = static_cast<int>(std::lround(pixels * renderScale));
  Caption& caption = captions[owner];
  // Colour is not part of the check, as it is applied as a tint. The size compared is in device
  // pixels, so a new render scale that changes it renders the text again.
  if (caption.texture == nullptr || caption.text != text || caption.pixels != size) {
    if (caption.texture != nullptr) {
      SDL_DestroyTexture(caption.texture);
      caption.texture = nullptr;
    }
    caption.text = text;
    caption.pixels = size;
    TTF_Font* font = Font(size, true, FaceFor(text, size, true));
    SDL_Surface* surface =
        font != nullptr ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
    if (surface == nullptr) {
      return;
    }
    caption.texture = SDL_CreateTextureFromSurface(renderer, surface);
    caption.width = static_cast<float>(surface->w) / renderScale;
    caption.height = static_cast<float>(surface->h) / renderScale;
    SDL_FreeSurface(surface);
    if (caption.texture == nullptr) {
      return;
    }
    SDL_SetTextureBlendMode(caption.texture, SDL_BLENDMODE_BLEND);
  }
  caption.lastDrawn = frame;
  const SDL_FRect box{std::round(centre.x - caption.width / 2.0f), std::round(centre.y - caption.height / 2.0f),
                      caption.width, caption.height};
  // A dark rim first, then the text.
  const float rim = std::max(1.0f, pixels * 0.08f);
  // The rim fades with the text: its alpha is 0.85 of the colour's.
  const SDL_Color shade = ToSdl(engine::Color{0.04f, 0.0f, 0.08f, 1.0f}, 0.85f * color.a);
  SDL_SetTextureColorMod(caption.texture, shade.r, shade.g, shade.b);
  SDL_SetTextureAlphaMod(caption.texture, shade.a);
  // Five copies of the same texture: left, right, up, down and lower right, which makes the rim
  // heavier on that side.
  for (const SDL_FPoint step : {SDL_FPoint{-rim, 0.0f}, SDL_FPoint{rim, 0.0f}, SDL_FPoint{0.0f, -rim},
                                SDL_FPoint{0.0f, rim}, SDL_FPoint{rim, rim}}) {
    const SDL_FRect at{box.x + step.x, box.y + step.y, box.w, box.h};
    SDL_RenderCopyF(renderer, caption.texture, nullptr, &at);
  }
  const SDL_Color tint = ToSdl(color, 1.0f);
  SDL_SetTextureColorMod(caption.texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(caption.texture, tint.a);
  SDL_RenderCopyF(renderer, caption.texture, nullptr, &box);
}

void TextPainter::EndFrame() {
  ++frame;
  // Sweeping every 60th frame means an unused entry goes 301 to 360 frames after its last draw.
  if (frame % 60 != 0) {
    return;
  }
  for (auto it = captions.begin(); it != captions.end();) {
    if (frame - it->second.lastDrawn > KeepFrames) {
      if (it->second.texture != nullptr) {
        SDL_DestroyTexture(it->second.texture);
      }
      it = captions.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = layouts.begin(); it != layouts.end();) {
    if (frame - it->second.lastDrawn > KeepFrames) {
      // Must come before the erase, which drops the last pointers to the textures.
      Release(it->second);
      it = layouts.erase(it);
    } else {
      ++it;
    }
  }
}

} // namespace frontend::sdl
