#pragma once

#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/VertexGradient.h"

#include <string>

namespace engine {

class Camera;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A text label. With rich text on (the default) the text is parsed once per change into what is
// shown and its styles, links and inline sprites. Headless, glyphs are laid out on a simple grid
// (advance 0.5 × font size, line height 1.2 × font size, sprites one font size wide, top-left
// first) — enough to find the link under a pointer.
class Text : public Graphic {
public:
  const std::string& GetText() const { return text; }
  void SetText(std::string value);
  float FontSize() const { return fontSize; }
  void SetFontSize(float value);
  bool RichTextEnabled() const { return richText; }
  void SetRichText(bool value);
  // The inline-sprite sheet its <sprite=N> are drawn from (see InlineSprites); empty: the shared one.
  const std::string& SpriteSheet() const { return spriteSheet; }
  void SetSpriteSheet(std::string value) { spriteSheet = std::move(value); }
  TextAlignment Alignment() const { return alignment; }
  void SetAlignment(TextAlignment value) { alignment = value; }
  bool EnableVertexGradient() const { return enableVertexGradient; }
  void SetEnableVertexGradient(bool value) { enableVertexGradient = value; }
  const VertexGradient& ColorGradient() const { return colorGradient; }
  void SetColorGradient(VertexGradient value) { colorGradient = value; }

  // What the label shows: the text with its tags removed.
  const std::string& ShownText() const { return parsed.plainText; }
  const RichText::Parsed& Parsed() const { return parsed; }

  // Index into Parsed().links of the link under a screen point, or -1. `camera` is the canvas's
  // camera (nullptr for an overlay canvas).
  int FindIntersectingLink(Vector3 screenPoint, const Camera* camera) const;
  // The same for a point in the label's local space (origin at the pivot).
  int FindLinkAtLocalPoint(Vector2 local) const;

private:
  void Reparse();

  std::string text;
  float fontSize = 36.0f;
  bool richText = true;
  std::string spriteSheet;
  TextAlignment alignment = TextAlignment::TopLeft;
  bool enableVertexGradient = false;
  VertexGradient colorGradient{};
  RichText::Parsed parsed{};
};

} // namespace engine
