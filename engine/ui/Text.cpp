/*
 * Keeps the parsed form in step with the text, the font size and the rich-text switch by parsing
 * again whenever one is set. Link lookup converts the screen point to local space, then walks the
 * parsed runs with a simple layout of its own until a character covers the point. That layout uses
 * fixed proportions of the font size, not glyph measurements.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RectTransform.h"

#include <optional>
#include <utility>

namespace engine {

void Text::SetText(std::string value) {
  text = std::move(value);
  Reparse();
}

void Text::SetFontSize(float value) {
  fontSize = value;
  // Absolute size tags are stored relative to the font size, so they must be worked out again.
  Reparse();
}

void Text::SetRichText(bool value) {
  richText = value;
  Reparse();
}

void Text::Reparse() {
  if (richText) {
    parsed = RichText::Parse(text, fontSize);
    return;
  }
  parsed = RichText::Parsed{};
  parsed.plainText = text;
  if (!text.empty()) {
    // Plain text gets one unstyled run, so readers of the runs needn't treat it separately.
    RichText::Run run;
    run.length = text.size();
    parsed.runs.push_back(run);
  }
}

int Text::FindLinkAtLocalPoint(Vector2 local) const {
  const RectTransform* rect = GetRectTransform();
  if (rect == nullptr || parsed.links.empty()) {
    return -1;
  }
  Rect area = rect->GetRect();
  float lineHeight = fontSize * 1.2f;
  float x = area.x;
  float top = area.YMax();
  std::size_t spriteCursor = 0;
  for (const RichText::Run& run : parsed.runs) {
    float size = fontSize + run.sizeDelta;
    for (std::size_t i = run.start; i < run.start + run.length; ++i) {
      // Parse records sprites in text order, so one cursor moving forward is enough.
      while (spriteCursor < parsed.sprites.size() && parsed.sprites[spriteCursor].position == i) {
        x += fontSize;
        ++spriteCursor;
      }
      char c = parsed.plainText[i];
      // Continuation bytes of a UTF-8 character take no room of their own.
      if ((static_cast<unsigned char>(c) & 0xC0u) == 0x80u) {
        continue;
      }
      // At size 20 a character is 10 wide; with a font size of 20, lines are 24 high.
      float advance = size * 0.5f;
      // The x > area.x test keeps a character wider than the area on its line instead of leaving
      // an empty line before it.
      if (c == '\n' || (x + advance > area.XMax() && x > area.x)) {
        x = area.x;
        top -= lineHeight;
        if (c == '\n') {
          continue;
        }
      }
      // One border of each box is excluded, so a point between neighbours matches just one.
      bool inside = local.x >= x && local.x < x + advance && local.y <= top && local.y > top - lineHeight;
      if (inside) {
        return run.linkIndex;
      }
      x += advance;
    }
  }
  return -1;
}

int Text::FindIntersectingLink(Vector3 screenPoint, const Camera* camera) const {
  const RectTransform* rect = GetRectTransform();
  if (rect == nullptr) {
    return -1;
  }
  std::optional<Vector2> local =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {screenPoint.x, screenPoint.y}, camera);
  return local ? FindLinkAtLocalPoint(*local) : -1;
}

} // namespace engine
