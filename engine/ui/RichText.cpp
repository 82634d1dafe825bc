/*
 * Turns tagged text into plain text plus runs, links and sprites that refer to it by byte offset.
 * Parse scans once from left to right: text between tags goes to the append step, and a complete
 * tag goes to the apply step, which changes the current style or refuses the tag so that it is
 * shown as typed. The style state lives only for one call, and text takes whatever style is in
 * force when it is appended. Strip and Escape both lean on the rules of Parse.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Removes one pair of quotes, and only when both ends carry the same kind. A lone quote character
// is left as it is, since one character can't be both ends.
std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Accepts a whole number and nothing after it: "+4" gives 4, while "12px", an empty value and a
// number too large for int give nullopt. The plus is removed first because from_chars doesn't
// accept one.
std::optional<int> ParseInt(std::string_view value) {
  if (!value.empty() && value.front() == '+') {
    value.remove_prefix(1);
  }
  int result = 0;
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result);
  if (error != std::errc{} || end != value.data() + value.size() || value.empty()) {
    return std::nullopt;
  }
  return result;
}

// The style in force while parsing. Bold and underline count their open tags, so two opened <b>
// need two closings. The last colour and size are the ones that apply, and popping brings back the
// outer one. Links don't nest: link is an index into the parsed links, or -1 outside any.
struct State {
  int bold = 0;
  int underline = 0;
  std::vector<Color> colors;
  std::vector<float> sizes;
  int link = -1;
};

constexpr std::string_view NoParseClose = "</noparse>";

} // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
  value = Unquote(value);
  if (!value.empty() && value.front() == '#') {
    std::string_view hex = value.substr(1);
    // At most eight hex digits get through, so the value fits in 32 bits.
    if (hex.size() != 6 && hex.size() != 8) {
      return std::nullopt;
    }
    unsigned int bits = 0;
    auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
    if (error != std::errc{} || end != hex.data() + hex.size()) {
      return std::nullopt;
    }
    if (hex.size() == 6) {
      // Six digits get a full alpha byte, so both forms share one layout: FF8000 becomes FF8000FF,
      // and the shifts read 255, 128, 0 and 255, giving about 1, 0.5, 0 and 1.
      bits = (bits << 8) | 0xFFu;
    }
    auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xFFu) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
  }
  std::string name = Lower(value);
  if (name == "red") return Color{1, 0, 0, 1};
  if (name == "green") return Color{0, 1, 0, 1};
  if (name == "blue") return Color{0, 0, 1, 1};
  if (name == "white") return Color{1, 1, 1, 1};
  if (name == "black") return Color{0, 0, 0, 1};
  if (name == "yellow") return Color{1, 1, 0, 1};
  if (name == "orange") return Color{1, 0.5f, 0, 1};
  if (name == "purple") return Color{0.627f, 0.125f, 0.941f, 1};
  if (name == "grey" || name == "gray") return Color{0.5f, 0.5f, 0.5f, 1};
  if (name == "cyan") return Color{0, 1, 1, 1};
  if (name == "magenta") return Color{1, 0, 1, 1};
  return std::nullopt;
}

RichText::Parsed RichText::Parse(std::string_view text, float baseFontSize) {
  Parsed parsed;
  State state;

  // Adds shown text in the current style. It lengthens the last run when nothing in the style
  // differs, so "a<b></b>b" yields a single run of length 2; otherwise it starts a new one. Empty
  // text is dropped first, so no run has zero length.
  auto append = [&](std::string_view shown) {
    if (shown.empty()) {
      return;
    }
    Run style;
    style.bold = state.bold > 0;
    style.underline = state.underline > 0;
    if (!state.colors.empty()) {
      style.color = state.colors.back();
    }
    style.sizeDelta = state.sizes.empty() ? 0.0f : state.sizes.back();
    style.linkIndex = state.link;
    if (!parsed.runs.empty()) {
      Run& last = parsed.runs.back();
      if (last.start + last.length == parsed.plainText.size() && last.bold == style.bold &&
          last.underline == style.underline && last.color == style.color && last.sizeDelta == style.sizeDelta &&
          last.linkIndex == style.linkIndex) {
        last.length += shown.size();
        parsed.plainText.append(shown);
        // A link can span several runs, so its text is gathered piece by piece.
        if (state.link >= 0) {
          parsed.links[static_cast<std::size_t>(state.link)].text.append(shown);
        }
        return;
      }
    }
    style.start = parsed.plainText.size();
    style.length = shown.size();
    parsed.runs.push_back(style);
    parsed.plainText.append(shown);
    if (state.link >= 0) {
      parsed.links[static_cast<std::size_t>(state.link)].text.append(shown);
    }
  };

  // Returns true when the tag was markup (and has been applied).
  auto apply = [&](std::string_view tag) -> bool {
    bool closing = !tag.empty() && tag.front() == '/';
    std::string_view body = closing ? tag.substr(1) : tag;
    // Splits at the first '=', so a value may itself contain one, as in <link="a=b">.
    std::size_t equals = body.find('=');
    std::string name = Lower(body.substr(0, equals));
    std::string_view value = equals == std::string_view::npos ? std::string_view{} : body.substr(equals + 1);
    bool hasValue = equals != std::string_view::npos;

    if (closing) {
      if (hasValue) {
        return false;
      }
      if (name == "b") {
        // Stopping at zero keeps a stray closing tag from cancelling a <b> that comes later.
        state.bold = std::max(0, state.bold - 1);
      } else if (name == "u") {
        state.underline = std::max(0, state.underline - 1);
      } else if (name == "color") {
        if (!state.colors.empty()) state.colors.pop_back();
      } else if (name == "size") {
        if (!state.sizes.empty()) state.sizes.pop_back();
      } else if (name == "link") {
        if (state.link >= 0) {
          Link& link = parsed.links[static_cast<std::size_t>(state.link)];
          // The length is known only now, as everything appended since the start belongs to the
          // link.
          link.length = parsed.plainText.size() - link.start;
        }
        state.link = -1;
      } else {
        return false;
      }
      return true;
    }
    if ((name == "b" || name == "u" || name == "br") && !hasValue) {
      if (name == "b") ++state.bold;
      if (name == "u") ++state.underline;
      if (name == "br") append("\n");
      return true;
    }
    if (name == "color" && hasValue) {
      std::optional<Color> color = ParseColor(value);
      if (!color) {
        return false;
      }
      state.colors.push_back(*color);
      return true;
    }
    if (name == "size" && hasValue) {
      std::string_view raw = Unquote(value);
      std::optional<int> amount = ParseInt(raw);
      if (!amount) {
        return false;
      }
      // ParseInt loses the difference between "+4" and "4", so the sign is read from the raw text.
      // With a base of 36, <size=48> pushes 12, <size=+4> pushes 4 and <size=-4> pushes -4.
      bool relative = !raw.empty() && (raw.front() == '+' || raw.front() == '-');
      state.sizes.push_back(relative ? static_cast<float>(*amount) : static_cast<float>(*amount) - baseFontSize);
      return true;
    }
    if (name == "sprite" && hasValue) {
      std::optional<int> index = ParseInt(Unquote(value));
      if (!index || *index < 0) {
        return false;
      }
      // A sprite adds no character to the plain text. Positions are recorded in ascending order,
      // and one at the very end equals the text's size.
      parsed.sprites.push_back({*index, parsed.plainText.size()});
      return true;
    }
    if (name == "link" && hasValue) {
      // Opening a link inside another ends the outer one here, as only one index is tracked.
      if (state.link >= 0) {
        Link& open = parsed.links[static_cast<std::size_t>(state.link)];
        open.length = parsed.plainText.size() - open.start;
      }
      // The zero length is filled in when the link closes, when another opens, or at the end of
      // the text.
      parsed.links.push_back({std::string(Unquote(value)), {}, parsed.plainText.size(), 0});
      state.link = static_cast<int>(parsed.links.size()) - 1;
      return true;
    }
    return false;
  };

  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t open = text.find('<', i);
    if (open == std::string_view::npos) {
      append(text.substr(i));
      break;
    }
    append(text.substr(i, open - i));
    std::size_t close = text.find('>', open + 1);
    // A '<' that starts another tag before this one closes is plain text.
    std::size_t nextOpen = text.find('<', open + 1);
    // In "1 < 2 <b>", the first '<' is shown alone and the scan resumes just after it, so the <b>
    // is still found.
    if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close)) {
      append(text.substr(open, 1));
      i = open + 1;
      continue;
    }
    std::string_view tag = text.substr(open + 1, close - open - 1);
    // Handled before apply because the contents must be copied without looking for tags. Without a
    // closing tag, the rest of the text is literal.
    if (Lower(tag) == "noparse") {
      std::size_t end = text.find(NoParseClose, close + 1);
      std::size_t stop = end == std::string_view::npos ? text.size() : end;
      append(text.substr(close + 1, stop - close - 1));
      i = end == std::string_view::npos ? text.size() : end + NoParseClose.size();
      continue;
    }
    // A closing tag met here has no opening one, so it is dropped.
    if (Lower(tag) == "/noparse") {
      i = close + 1;
      continue;
    }
    if (!apply(tag)) {
      append(text.substr(open, close - open + 1));
    }
    i = close + 1;
  }
  // A link left open runs to the end of the text.
  if (state.link >= 0) {
    Link& link = parsed.links[static_cast<std::size_t>(state.link)];
    link.length = parsed.plainText.size() - link.start;
  }
  return parsed;
}

std::string RichText::Strip(std::string_view text) { return Parse(text).plainText; }

// Only '<' needs wrapping, since '>' means nothing without it. "<b>" becomes
// "<noparse><</noparse>b>", which Parse shows as "<b>" again. Each '<' adds 19 bytes beyond the
// reserved size.
std::string RichText::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<') {
      out += "<noparse><</noparse>";
    } else {
      out += c;
    }
  }
  return out;
}

} // namespace engine
