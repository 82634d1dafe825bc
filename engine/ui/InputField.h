#pragma once

#include "engine/core/Object.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <string_view>

namespace engine {

enum class InputContentType {
  Standard,
  Autocorrected,
  IntegerNumber,
  DecimalNumber,
  Alphanumeric,
  Name,
  EmailAddress,
  Password,
  Pin
};

// A text entry. Text set by code or typed passes the content type's character check and the
// character limit (counted in characters, only when above 0); a change raises OnValueChanged,
// finishing the edit raises OnEndEdit. A click focuses the field and opens nothing headless;
// the front end (or a test) types through TypeText.
class InputField : public Selectable, public IPointerClickHandler {
public:
  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);
  void SetTextWithoutNotify(std::string_view value);
  int CharacterLimit() const { return characterLimit; }
  // Values of 0 or less mean no limit; the current text is cut to a new positive limit.
  void SetCharacterLimit(int value);
  InputContentType ContentType() const { return contentType; }
  void SetContentType(InputContentType value) { contentType = value; }
  Text* TextComponent() const { return textComponent.Get(); }
  void SetTextComponent(Text* label);
  Text* Placeholder() const { return placeholder.Get(); }
  void SetPlaceholder(Text* label) { placeholder = label; }
  bool IsFocused() const { return focused; }

  void ActivateInputField();
  // Ends the edit and raises OnEndEdit with the text.
  void DeactivateInputField();
  // Appends typed characters as a player would (each checked; the limit applies).
  void TypeText(std::string_view typed);

  UIEvent<const std::string&>& OnValueChanged() { return onValueChanged; }
  UIEvent<const std::string&>& OnEndEdit() { return onEndEdit; }

  void OnPointerClick(PointerEventData& eventData) override;

private:
  void Set(std::string_view value, bool notify);
  // Applies the character check and the limit to a whole new text.
  std::string Validate(std::string_view value) const;
  bool Accepts(const std::string& soFar, char32_t c) const;
  void UpdateLabel();

  std::string text;
  int characterLimit = 0;
  InputContentType contentType = InputContentType::Standard;
  Ref<Text> textComponent;
  Ref<Text> placeholder;
  bool focused = false;
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;
};

} // namespace engine
