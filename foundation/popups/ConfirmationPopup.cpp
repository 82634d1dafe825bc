/*
 * Builds the two-button question panel and wires it up. BuildTemplate creates the labels and
 * buttons and keeps references to them in the view. Initialize then fills those labels, stores the
 * two actions and attaches the click handlers that read them.
 */
#include "foundation/popups/ConfirmationPopup.h"

#include "foundation/popups/PopupLayout.h"

namespace Marivel {

void ConfirmationPopup::BuildTemplate(engine::GameObject& root) {
  PopupLayout::Root(root);
  auto* view = root.AddComponent<ConfirmationPopup>();
  PopupLayout::Overlay(root, engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
  engine::GameObject& panel = *PopupLayout::Panel(root, {900.0f, 520.0f})->gameObject();
  view->titleText = PopupLayout::Label(panel, "Title", {0.0f, 190.0f}, {820.0f, 80.0f}, 54.0f);
  view->messageText = PopupLayout::Label(panel, "Message", {0.0f, 30.0f}, {820.0f, 220.0f}, 40.0f);
  engine::Text* yesCaption = nullptr;
  engine::Text* noCaption = nullptr;
  // The button positions lie 410 apart and each button is 380 wide, which leaves a gap of 30
  // between them.
  view->noButton = PopupLayout::ButtonWithCaption(panel, "NoButton", {-205.0f, -180.0f}, {380.0f, 110.0f}, &noCaption);
  view->yesButton =
      PopupLayout::ButtonWithCaption(panel, "YesButton", {205.0f, -180.0f}, {380.0f, 110.0f}, &yesCaption);
  view->yesButtonText = yesCaption;
  view->noButtonText = noCaption;
}

void ConfirmationPopup::Initialize(const std::string& title, const std::string& message, const std::string& yesText,
                                   const std::string& noText, Action yes, Action no) {
  if (titleText) titleText->SetText(title);
  if (messageText) messageText->SetText(message);
  if (yesButtonText) yesButtonText->SetText(yesText);
  if (noButtonText) noButtonText->SetText(noText);
  yesAction = std::move(yes);
  noAction = std::move(no);
  if (yesButton) {
    // The action runs before Close is called. An empty action is skipped, so the button then only
    // closes the popup.
    yesButton->OnClick().AddListener([this] {
      if (yesAction) yesAction();
      Close();
    });
  }
  if (noButton) {
    noButton->OnClick().AddListener([this] {
      if (noAction) noAction();
      Close();
    });
  }
}

} // namespace Marivel
