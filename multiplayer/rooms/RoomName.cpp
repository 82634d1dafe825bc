/*
 * Measures, checks and cleans UTF-8 room names. The three public functions share ForEachCodePoint,
 * so they agree on what one character is; IsAcceptable refuses a name with bad content, while
 * ForDisplay drops that content and keeps the rest.
 */
#include "multiplayer/rooms/RoomName.h"

#include "engine/ui/RichText.h"

namespace Marivel::Multiplayer {

namespace {

// Walks UTF-8 code points; an invalid sequence is reported as one code point of value -1 per byte.
template <typename F>
void ForEachCodePoint(std::string_view text, F visit) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // Refuses a sequence cut off by the end of the text, which also keeps the reads below in
    // bounds.
    bool valid = length > 0 && i + length <= text.size();
    char32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next >> 6) == 0x2;
      // For 0xC3 0xA9 the lead leaves 0x03, which shifted and joined with 0x29 gives 0xE9.
      code = (code << 6) | (next & 0x3F);
    }
    if (!valid) {
      visit(std::string_view(), -1);
      // Skips one byte only, so 0xC3 0x41 reports -1 and then still reads 0x41.
      ++i;
      continue;
    }
    visit(text.substr(i, length), static_cast<long>(code));
    i += length;
  }
}

bool IsControl(long code) { return code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0); }

} // namespace

int RoomName::Length(std::string_view name) {
  int count = 0;
  ForEachCodePoint(name, [&count](std::string_view, long) { ++count; });
  return count;
}

bool RoomName::IsAcceptable(std::string_view name) {
  bool clean = true;
  ForEachCodePoint(name, [&clean](std::string_view, long code) { clean = clean && code >= 0 && !IsControl(code); });
  return clean && Length(name) <= MAX_LENGTH;
}

std::string RoomName::ForDisplay(std::string_view name) {
  std::string kept;
  int count = 0;
  ForEachCodePoint(name, [&](std::string_view bytes, long code) {
    if (code < 0 || IsControl(code) || count >= MAX_LENGTH) {
      return;
    }
    kept.append(bytes);
    ++count;
  });
  // Escaping comes last, so what it adds does not count towards the limit.
  return engine::RichText::Escape(kept);
}

} // namespace Marivel::Multiplayer
