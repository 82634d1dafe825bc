#include "frontend/sdl/TextPainter.h"

#include "engine/core/Debug.h"
#include "frontend/sdl/SpriteCache.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace frontend::sdl {
namespace {

// Labels not drawn for this many frames give their textures back.
constexpr std::uint64_t KeepFrames = 300;
constexpr int MinFontPixels = 4;
constexpr int MaxFontPixels = 512;

struct Style {
  bool bold = false;
  bool underline = false;
  std::optional<engine::Color> color;
  float sizeDelta = 0.0f;
  bool operator==(const Style&) const = default;
};

// A stretch of one line in one style, before it is rasterised. Device pixels.
struct Pending {
  std::string text;
  Style style;
  int pixels = 0;
  bool sprite = false;
  float x = 0.0f;
  float width = 0.0f;
};

struct Line {
  std::vector<Pending> pieces;
  float width = 0.0f;
  int ascent = 0;
  int height = 0;
};

bool OnlySpaces(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

float HorizontalFactor(engine::TextAlignment alignment) {
  switch (alignment) {
  case engine::TextAlignment::Top:
  case engine::TextAlignment::Center:
  case engine::TextAlignment::Bottom:
    return 0.5f;
  case engine::TextAlignment::TopRight:
  case engine::TextAlignment::Right:
  case engine::TextAlignment::BottomRight:
    return 1.0f;
  default:
    return 0.0f;
  }
}

float VerticalFactor(engine::TextAlignment alignment) {
  switch (alignment) {
  case engine::TextAlignment::Left:
  case engine::TextAlignment::Center:
  case engine::TextAlignment::Right:
    return 0.5f;
  case engine::TextAlignment::BottomLeft:
  case engine::TextAlignment::Bottom:
  case engine::TextAlignment::BottomRight:
    return 1.0f;
  default:
    return 0.0f;
  }
}

SDL_Color ToSdl(engine::Color color, float alpha) {
  auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a * alpha)};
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
  for (auto& [key, font] : fonts) {
    if (font != nullptr) {
      TTF_CloseFont(font);
    }
  }
}

TTF_Font* TextPainter::Font(int pixels, bool bold) {
  pixels = std::clamp(pixels, MinFontPixels, MaxFontPixels);
  auto key = std::make_pair(pixels, bold);
  auto found = fonts.find(key);
  if (found != fonts.end()) {
    return found->second;
  }
  TTF_Font* font = TTF_OpenFont((bold ? files.Bold : files.Regular).c_str(), pixels);
  if (font == nullptr && bold) {
    // No bold face on this machine: the regular one, emboldened by SDL_ttf.
    font = TTF_OpenFont(files.Regular.c_str(), pixels);
    if (font != nullptr) {
      TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
  }
  if (font == nullptr) {
    engine::Debug::LogError("Text cannot be drawn, font not found: " + files.Regular + " (" + TTF_GetError() + ")");
    failed = true;
  }
  fonts.emplace(key, font);
  return font;
}

bool TextPainter::Matches(const Layout& layout, const engine::Text& label, float scale, const SDL_FRect& box) const {
  return layout.text == label.GetText() && layout.fontSize == label.FontSize() &&
         layout.richText == label.RichTextEnabled() && layout.scale == scale && layout.boxWidth == box.w &&
         layout.boxHeight == box.h && layout.alignment == label.Alignment();
}

void TextPainter::Release(Layout& layout) {
  for (Piece& piece : layout.pieces) {
    if (piece.texture != nullptr) {
      SDL_DestroyTexture(piece.texture);
    }
  }
  layout.pieces.clear();
}

void TextPainter::Build(Layout& layout, const engine::Text& label, float scale, const SDL_FRect& box,
                        float renderScale) {
  Release(layout);
  layout.text = label.GetText();
  layout.fontSize = label.FontSize();
  layout.richText = label.RichTextEnabled();
  layout.scale = scale;
  layout.boxWidth = box.w;
  layout.boxHeight = box.h;
  layout.alignment = label.Alignment();

  const engine::RichText::Parsed& parsed = label.Parsed();
  const float maxWidth = box.w * renderScale;
  auto pixelsOf = [&](const Style& style) {
    return std::clamp(static_cast<int>(std::lround((label.FontSize() + style.sizeDelta) * scale)), MinFontPixels,
                      MaxFontPixels);
  };
  auto measure = [&](const std::string& text, const Style& style) {
    int w = 0;
    int h = 0;
    TTF_Font* font = Font(pixelsOf(style), style.bold);
    if (font == nullptr || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) {
      return 0.0f;
    }
    return static_cast<float>(w);
  };

  std::vector<Line> lines(1);
  auto lineMetrics = [&](Line& line, const Style& style) {
    if (TTF_Font* font = Font(pixelsOf(style), style.bold)) {
      line.ascent = std::max(line.ascent, TTF_FontAscent(font));
      line.height = std::max(line.height, TTF_FontLineSkip(font));
    }
  };
  auto newLine = [&](const Style& style) {
    lineMetrics(lines.back(), style);
    lines.emplace_back();
  };
  // One word with the spaces before it. Joins the line's last piece when the style is the same;
  // wraps first when it would run past the box (a word alone on its line stays, however long).
  auto addWord = [&](std::string token, const Style& style) {
    Line* line = &lines.back();
    Pending* last = line->pieces.empty() ? nullptr : &line->pieces.back();
    const bool joins = last != nullptr && !last->sprite && last->style == style;
    float start = joins ? last->x : line->width;
    float width = measure(joins ? last->text + token : token, style);
    if (start + width > maxWidth && line->width > 0.0f && !OnlySpaces(token)) {
      newLine(style);
      line = &lines.back();
      token.erase(0, token.find_first_not_of(' '));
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
  auto addSprite = [&](const Style& style) {
    const int pixels = pixelsOf(style);
    Line& line = lines.back();
    if (line.width + pixels > maxWidth && line.width > 0.0f) {
      newLine(style);
    }
    Line& target = lines.back();
    target.pieces.push_back({{}, style, pixels, true, target.width, static_cast<float>(pixels)});
    target.width += static_cast<float>(pixels);
    lineMetrics(target, style);
  };

  // Walk the shown text run by run, cutting at inline sprites.
  const std::string& plain = parsed.plainText;
  std::size_t spriteIndex = 0;
  auto emit = [&](std::size_t from, std::size_t to, const Style& style) {
    while (spriteIndex < parsed.sprites.size() && parsed.sprites[spriteIndex].position < to) {
      const std::size_t at = std::max(from, parsed.sprites[spriteIndex].position);
      addText(std::string_view(plain).substr(from, at - from), style);
      addSprite(style);
      from = at;
      ++spriteIndex;
    }
    addText(std::string_view(plain).substr(from, to - from), style);
  };
  std::size_t cursor = 0;
  for (const engine::RichText::Run& run : parsed.runs) {
    const std::size_t start = std::min(run.start, plain.size());
    const std::size_t end = std::min(run.start + run.length, plain.size());
    if (start > cursor) {
      emit(cursor, start, Style{});
    }
    if (end > std::max(start, cursor)) {
      emit(std::max(start, cursor), end, Style{run.bold, run.underline, run.color, run.sizeDelta});
    }
    cursor = std::max(cursor, end);
  }
  if (cursor < plain.size()) {
    emit(cursor, plain.size(), Style{});
  }
  while (spriteIndex < parsed.sprites.size()) {
    addSprite(Style{});
    ++spriteIndex;
  }
  lineMetrics(lines.back(), Style{});

  float total = 0.0f;
  for (const Line& line : lines) {
    total += static_cast<float>(line.height);
  }
  const float boxWidth = box.w * renderScale;
  const float boxHeight = box.h * renderScale;
  float y = (boxHeight - total) * VerticalFactor(layout.alignment);
  const float hFactor = HorizontalFactor(layout.alignment);
  for (const Line& line : lines) {
    const float x0 = (boxWidth - line.width) * hFactor;
    for (const Pending& pending : line.pieces) {
      TTF_Font* font = Font(pending.pixels, pending.style.bold);
      if (font == nullptr) {
        continue;
      }
      const int ascent = TTF_FontAscent(font);
      const float top = y + static_cast<float>(line.ascent - ascent);
      if (pending.sprite) {
        const float size = static_cast<float>(pending.pixels) * 0.8f;
        const float inset = (static_cast<float>(pending.pixels) - size) / 2.0f;
        layout.pieces.push_back(
            {nullptr, {x0 + pending.x + inset, top + inset, size, size}, pending.style.color, true});
        continue;
      }
      if (pending.text.empty() || OnlySpaces(pending.text)) {
        continue;
      }
      const int previousStyle = TTF_GetFontStyle(font);
      TTF_SetFontStyle(font, previousStyle | (pending.style.underline ? TTF_STYLE_UNDERLINE : 0));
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
      layout.pieces.push_back({texture, rect, pending.style.color, false});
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
  for (const Piece& piece : layout.pieces) {
    const SDL_Color tint = ToSdl(piece.color.value_or(color), alpha * (piece.color ? color.a : 1.0f));
    const SDL_FRect dst{box.x + piece.rect.x / renderScale, box.y + piece.rect.y / renderScale,
                        piece.rect.w / renderScale, piece.rect.h / renderScale};
    SDL_Texture* texture = piece.sprite ? sprites.Shape() : piece.texture;
    if (texture == nullptr) {
      continue;
    }
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_RenderCopyF(renderer, texture, nullptr, &dst);
    if (piece.sprite) {
      // The shape is shared with the images, which tint it through vertex colours.
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
    }
  }
}

void TextPainter::EndFrame() {
  ++frame;
  if (frame % 60 != 0) {
    return;
  }
  for (auto it = layouts.begin(); it != layouts.end();) {
    if (frame - it->second.lastDrawn > KeepFrames) {
      Release(it->second);
      it = layouts.erase(it);
    } else {
      ++it;
    }
  }
}

} // namespace frontend::sdl
