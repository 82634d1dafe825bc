/*
 * Holds the text of an entry field and filters what goes into it. SetText, SetTextWithoutNotify,
 * SetCharacterLimit and TypeText all go through Set, which validates the whole candidate text,
 * stores it if it differs, refreshes the label and then may raise the change event. Validation
 * works on decoded UTF-8 characters, while the stored text keeps the original bytes. Focus is a
 * separate flag, and ending the edit raises its own event.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <string_view>
#include <utility>

namespace engine {
namespace {

// Splits UTF-8 into characters; a malformed byte counts as one character of its own.
template <typename F>
void ForEachCharacter(std::string_view s, F&& visit) {
  std::size_t i = 0;
  while (i < s.size()) {
    auto lead = static_cast<unsigned char>(s[i]);
    std::size_t length = lead < 0x80u           ? 1
                         : (lead >> 5) == 0x6u  ? 2
                         : (lead >> 4) == 0xEu  ? 3
                         : (lead >> 3) == 0x1Eu ? 4
                                                : 1;
    // A sequence cut off by the end of the text is taken one byte at a time, so nothing is read
    // past the end.
    if (i + length > s.size()) {
      length = 1;
    }
    char32_t code = length == 1 ? lead : 0;
    if (length > 1) {
      // The mask strips the length bits from the lead byte, and each following byte adds six bits.
      // For C3 A9 the mask is 0xFF >> 3 = 0x1F, giving 3, then (3 << 6) | 0x29 = 0xE9.
      code = lead & (0xFFu >> (length + 1));
      for (std::size_t k = 1; k < length; ++k) {
        code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
      }
    }
    visit(s.substr(i, length), code);
    i += length;
  }
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// Letters beyond ASCII (Cyrillic and the like) count as letters for names.
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || c >= 0xC0u; }

} // namespace

bool InputField::Accepts(const std::string& soFar, char32_t c) const {
  switch (contentType) {
  case InputContentType::Standard:
  case InputContentType::Autocorrected:
  case InputContentType::Password: return c != U'\0' && c != U'\n' && c != U'\t' && c != U'\r';
  // soFar holds only accepted characters, so a minus must come first in the result, not in the
  // input: "a-5" becomes "-5" and "1-2" becomes "12".
  case InputContentType::IntegerNumber: return IsDigit(c) || (c == U'-' && soFar.empty());
  case InputContentType::DecimalNumber:
    // Dot and comma share one allowance: "1.5,2" becomes "1.52".
    return IsDigit(c) || (c == U'-' && soFar.empty()) ||
           ((c == U'.' || c == U',') && soFar.find('.') == std::string::npos && soFar.find(',') == std::string::npos);
  case InputContentType::Pin: return IsDigit(c);
  case InputContentType::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c);
  case InputContentType::Name: return IsLetter(c) || c == U' ' || c == U'\'' || c == U'-';
  case InputContentType::EmailAddress:
    return IsDigit(c) || IsAsciiLetter(c) ||
           std::u32string_view(U"@.!#$%&'*+-/=?^_`{|}~").find(c) != std::u32string_view::npos;
  }
  return false;
}

std::string InputField::Validate(std::string_view value) const {
  std::string result;
  int count = 0;
  ForEachCharacter(value, [&](std::string_view bytes, char32_t code) {
    // Only accepted characters use up the limit: with a limit of 3, an integer field turns
    // "a1b2c3d4" into "123".
    if (characterLimit > 0 && count >= characterLimit) {
      return;
    }
    if (Accepts(result, code)) {
      result.append(bytes);
      ++count;
    }
  });
  return result;
}

void InputField::Set(std::string_view value, bool notify) {
  std::string checked = Validate(value);
  // Compares after validation, so typing only rejected characters raises no event.
  if (checked == text) {
    return;
  }
  // Stored before the event, so a listener that calls GetText sees the new value.
  text = std::move(checked);
  UpdateLabel();
  if (notify) {
    onValueChanged.Invoke(text);
  }
}

void InputField::SetText(std::string_view value) { Set(value, true); }
void InputField::SetTextWithoutNotify(std::string_view value) { Set(value, false); }

void InputField::SetCharacterLimit(int value) {
  characterLimit = value > 0 ? value : 0;
  // Running the current text through Set cuts it to the new limit, and the event is raised only if
  // something was cut.
  Set(text, true);
}

void InputField::SetTextComponent(Text* label) {
  textComponent = label;
  UpdateLabel();
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent.Get()) {
    std::string shown = text;
    if (contentType == InputContentType::Password || contentType == InputContentType::Pin) {
      int count = 0;
      // Counts characters rather than bytes, so a two-byte letter shows one star.
      ForEachCharacter(text, [&count](std::string_view, char32_t) { ++count; });
      shown.assign(static_cast<std::size_t>(count), '*');
    }
    // Typed text is shown as typed, never as markup.
    label->SetText(RichText::Escape(shown));
  }
  if (Text* hint = placeholder.Get()) {
    hint->SetEnabled(text.empty());
  }
}

void InputField::ActivateInputField() {
  if (IsInteractable()) {
    focused = true;
  }
}

void InputField::DeactivateInputField() {
  if (!focused) {
    return;
  }
  // Cleared before the event, so a listener that deactivates the field again does not raise it
  // twice.
  focused = false;
  onEndEdit.Invoke(text);
}

void InputField::TypeText(std::string_view typed) {
  if (!IsInteractable()) {
    return;
  }
  std::string combined = text;
  combined.append(typed);
  // The whole text is checked again because the minus and separator rules depend on what comes
  // before.
  Set(combined, true);
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) { ActivateInputField(); }

} // namespace engine
