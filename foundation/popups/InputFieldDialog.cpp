/*
 * Builds and runs a dialog with a single text field. BuildTemplate assembles the panel, field and
 * buttons and stores references to them in the view. Initialize then writes the texts, keeps the
 * two callbacks and attaches the click handlers, which hand over the field's content or report the
 * cancel.
 */
#include "foundation/popups/InputFieldDialog.h"

#include "foundation/popups/PopupLayout.h"

namespace Marivel {

void InputFieldDialog::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* view = root.AddComponent<InputFieldDialog>();
  PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  engine::GameObject& panel = *PopupLayout::Panel(root, {900.0f, 600.0f})->gameObject();
  view->titleText = PopupLayout::Label(panel, "Title", {0.0f, 230.0f}, {820.0f, 80.0f}, 54.0f);
  view->messageText = PopupLayout::Label(panel, "Message", {0.0f, 120.0f}, {820.0f, 120.0f}, 36.0f);
  // The input field sits on the same object as its background image, and its text is a child of
  // that object. The text area is 720 by 90 inside a field of 760 by 100, so 40 of width and 10 of
  // height stay free around it.
  auto* fieldImage = PopupLayout::Rect(panel, "InputField", {0.0f, -10.0f}, {760.0f, 100.0f})
                         ->gameObject()
                         ->AddComponent<engine::Image>();
  fieldImage->SetSprite("UI/InputField");
  auto* field = fieldImage->gameObject()->AddComponent<engine::InputField>();
  field->SetTargetGraphic(fieldImage);
  field->SetTextComponent(PopupLayout::Label(*fieldImage->gameObject(), "Text", {0.0f, 0.0f}, {720.0f, 90.0f}, 40.0f));
  view->inputField = field;
  // ButtonWithCaption returns the button and hands its label back through the last argument, so
  // the captions are collected here before being stored in the view.
  engine::Text* confirmCaption = nullptr;
  engine::Text* cancelCaption = nullptr;
  view->cancelButton =
      PopupLayout::ButtonWithCaption(panel, "CancelButton", {-210.0f, -210.0f}, {360.0f, 110.0f}, &cancelCaption);
  view->confirmButton =
      PopupLayout::ButtonWithCaption(panel, "ConfirmButton", {210.0f, -210.0f}, {360.0f, 110.0f}, &confirmCaption);
  view->confirmButtonText = confirmCaption;
  view->cancelButtonText = cancelCaption;
}

void InputFieldDialog::Initialize(const std::string& title, const std::string& message,
                                  const std::string& inputFieldDefaultText, int characterLimit,
                                  const std::string& confirmText, const std::string& cancelText, ConfirmAction confirm,
                                  Action cancel) {
  if (titleText) titleText->SetText(title);
  if (messageText) messageText->SetText(message);
  if (inputField) {
    inputField->SetText(inputFieldDefaultText);
    if (characterLimit > 0) {
      inputField->SetCharacterLimit(characterLimit);
    }
  }
  if (confirmButtonText) confirmButtonText->SetText(confirmText);
  if (cancelButtonText) cancelButtonText->SetText(cancelText);
  confirmAction = std::move(confirm);
  cancelAction = std::move(cancel);
  if (confirmButton) {
    confirmButton->OnClick().AddListener([this] {
      // The field is read at the moment of the click, so the callback gets the text as last
      // edited. If the field is gone, it gets an empty string.
      if (confirmAction) confirmAction(inputField ? inputField->GetText() : std::string());
      Close();
    });
  }
  if (cancelButton) {
    cancelButton->OnClick().AddListener([this] {
      if (cancelAction) cancelAction();
      Close();
    });
  }
}

} // namespace Marivel
