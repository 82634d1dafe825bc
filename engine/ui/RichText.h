#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The rich-text subset our labels understand:
//   <b>…</b>, <u>…</u>, <color=#RRGGBB|#RRGGBBAA|name>…</color>, <size=N|+N|-N>…</size>,
//   <sprite=N>, <br>, <link="id">…</link> (or <link=id>), <noparse>…</noparse>.
// Anything else in angle brackets is not markup and stays in the text as typed. Tags nest as a
// stack per kind; a closing tag without an opening one is dropped.
class RichText {
public:
  // A stretch of shown text with one style. Offsets are byte offsets into `plainText`.
  struct Run {
    std::size_t start = 0;
    std::size_t length = 0;
    bool bold = false;
    bool underline = false;
    std::optional<Color> color;
    // Added to the label's font size (absolute sizes are turned into a delta).
    float sizeDelta = 0.0f;
    int linkIndex = -1;
  };
  struct Link {
    std::string id;
    std::string text;
    std::size_t start = 0;
    std::size_t length = 0;
  };
  struct InlineSprite {
    int index = 0;
    // Where it stands in `plainText` (before the character at this offset).
    std::size_t position = 0;
  };
  struct Parsed {
    std::string plainText;
    std::vector<Run> runs;
    std::vector<Link> links;
    std::vector<InlineSprite> sprites;
  };

  // `baseFontSize` turns <size=N> into a delta against the label's size.
  static Parsed Parse(std::string_view text, float baseFontSize = 36.0f);
  // The text as shown, tags removed.
  static std::string Strip(std::string_view text);
  // Makes outside text (player names, chat) show literally: no tag in it takes effect.
  static std::string Escape(std::string_view text);
  // "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black, yellow, orange,
  // purple, grey/gray, cyan, magenta); nullopt otherwise.
  static std::optional<Color> ParseColor(std::string_view value);
};

} // namespace engine
